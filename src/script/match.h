// Wildcard and value-shape matching over counted text; nothing allocates.
#pragma once

// 1 when the whole text matches the whole pattern: "*" any run (also none), "?"
// exactly one character, anything else itself.  Matchi compares upper-cased.
int Match(const char* text, int textLength, const char* pattern, int patternLength);
int Matchi(const char* text, int textLength, const char* pattern, int patternLength);

// 1 when text has the shape of format: ":", "-" and "." stand for themselves, "N"
// for one or more digits, "n" for one digit, any other format character for any
// one character when it is in wildcards.  With exact the text must end there too.
int patMatchFormat(const char* format, const char* text, const char* wildcards, int exact);
// The first of the null-terminated formats that text matches exactly, or null.
const char* patMatchFormats(const char* const* formats, const char* text);

// The next comma-separated item of [*cursor, end) without surrounding blanks and
// line ends (its length in *length), or null when only separators remain; *cursor
// is left at the comma after the item.
const char* patNextListItem(const char** cursor, const char* end, int* length);
