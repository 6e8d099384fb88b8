// The variables of =WHERE and =SORT expressions: attribute values of the reply
// object being filtered, attribute value names, and script variables.
#pragma once

#include "script/expression.h"

struct MqtFilter;

// The variable-lookup callback of filter expressions; user.spare is the filter
// record.  In check mode the name is validated against the command's
// attributes (and, while the command is being prepared, added to the
// attributes it asks for); otherwise it is read from the current reply object.
int cslVariableLookup(ExpContext* e, Lexeme* contextItem, Lexeme* variable, Lexeme* result);
// Splits an attribute text at the commas outside quotes and brackets into a
// LIST value, each element without surrounding blanks; 0 when storage is short.
int cslParseList(const char* text, int length, Lexeme* result);
// Parses a =WHERE (sortKey 0) or =SORT expression of the filter record (text,
// command), its positions counted from base; 1, or 0 with the message in
// *error (a CSGetMem text, or null when the evaluator gave none).
int mqtParseFilterExpression(MqtFilter* filter, int base, int sortKey, int caseSensitive,
                             char** error);
