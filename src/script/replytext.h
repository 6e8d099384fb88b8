// Attribute values in the text of replies, read as runmqsc writes them:
// KEYWORD(value) items, a value that does not read back plainly (brackets that
// do not pair up, a leading quote) in quotes with inner quotes doubled.
#pragma once

// The ")" that ends the value opened by the "(" at open: after the closing
// quote of a quoted value; otherwise the first ")" outside quotes that pair up,
// else by bracket counting; end when nothing closes it.
const char* prsReplyValueEnd(const char* open, const char* end);
// The ")" after the closing quote of a quoted value opened at open (blanks
// allowed around the quoted text), or null when the value is not quoted.
const char* prsReplyQuotedValueEnd(const char* open, const char* end);
// The value of the attribute name in the text: the name at the start of the text
// or after a blank or line end, directly followed by "(", and not inside the
// value of another item.  The value is trimmed of blanks (quotes are kept).
// Case-insensitive when ignoreCase is set.  0 when there is no such attribute.
int prsReplyFindAttr(const char* text, int length, const char* name, int nameLength,
                     int ignoreCase, const char** value, int* valueLength);
// 1 when the value is quoted (same quote first and last, at least two
// characters); then *inner and *innerLength give the text between the quotes
// and *doubled tells whether it holds doubled quotes to be read as one.
int prsReplyQuoted(const char* value, int length, const char** inner, int* innerLength,
                   int* doubled);
// Copies the inner text of a quoted value to out, doubled quotes read as one;
// the length written (out has room for innerLength characters).
int prsReplyUndouble(const char* inner, int innerLength, char quote, char* out);
