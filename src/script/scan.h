// Depth-aware scanners over a (start, end) window: the next separator outside
// quotes and brackets, list copying, and bracket matching for the command line.
#pragma once

// The first ch outside quotes at parenthesis and bracket depth 0, or null.  A null
// end, or start not below end, finds nothing.
const char* prsFindNextChar(const char* start, const char* end, char ch);
// The first ";" outside quotes and parentheses, or null.
const char* prsFindCommandEnd(const char* start, const char* end);
// The first "," outside quotes, parentheses and brackets, or null.
const char* prsFindNextListElem(const char* start, const char* end);
// Copies the comma-separated elements of the window to *out, each trimmed, joined
// by single commas, and advances *out past them (no terminator is written).
void prsCopyList(const char* start, const char* end, char** out);

// The ")" closing the "(" just before afterOpen (quotes are not considered), or
// null when there is none up to and including last.
const char* prsFindClosingBracket(const char* afterOpen, const char* last);
// The outermost "(" of [start, last] that is still open at last, or null.
const char* prsFindLastOpenBracket(const char* start, const char* last);
// Scanning [first, from] backwards: the outermost "(" not closed within it, or null.
const char* prsFindPrevOpenBracket(const char* from, const char* first);
// Scanning [first, from] backwards: the count of "(" less the count of ")".
int prsBracketNestLevel(const char* from, const char* first);
