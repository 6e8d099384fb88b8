// Attribute values in the text of a reply: KEYWORD(value) pieces found by name.
#pragma once

// The value of the attribute name (exact case) in a reply text: the name at the
// start of the text or after a blank or line end, directly followed by "(";
// the value runs to the matching ")" (a quoted value to the ")" after its
// closing quote; else quotes respected where they pair up, else plain bracket
// counting, else to the end of the text), without surrounding blanks.  A name
// inside the value of another item does not count.  0 when the text has no
// such attribute.
int mqtFindAttrText(const char* text, int length, const char* name, int nameLength,
                    const char** value, int* valueLength);
// Drops trailing blanks, then one leading and one trailing quote.
void mqtUnquoteValue(const char** value, int* length);
