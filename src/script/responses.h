// The responses a foreach loop walks: attribute values read by name from the
// current response, and the response as one line (_lastresp).
#pragma once
#include <cstdint>

#include "script/lexeme.h"

struct CslConsole;
struct MqscCommand;

// The attribute of that name in the current foreach response: INT or DBL for a
// number (except attributes that always hold text), else a string; an empty
// string when the attribute or the response is missing.  The qualifier of the
// variable picks the short or long value of an indicator pair.  0 only when
// storage is short.
int cmdResponseAttribute(CslConsole* ctx, const Lexeme* variable, const char* name, int length,
                         Lexeme* result);
// The command a foreach command text names (for the attribute tables of its
// responses), or null when it is not known.
const MqscCommand* cmdResponseCommand(CslConsole* ctx, const char* text);
// The enumeration rule inside foreach: when the context item is an attribute of
// the current response whose values have names and the variable is a bare name
// that is one of them, the variable becomes that name as the response shows it
// (STR).  1 when it applied.
int cmdResponseEnumeration(CslConsole* ctx, const Lexeme* contextItem, const Lexeme* variable,
                           Lexeme* result);
// 1 when a response text holds at least one attribute: a keyword with a value in
// brackets.
int cmdResponseHasAttributes(const char* text, int length);
// The current foreach response as one line (a new text, tag "LASTRESP"), or null
// when there is none.
char* cslGetLastResponse(CslConsole* ctx);
