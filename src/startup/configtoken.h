// Tokens of the configuration file: items key=value separated by blanks; values
// that are not plain letters and digits are quoted, "~" escaping '"' and '~'.
#pragma once
#include <cstddef>
#include <cstdio>

// Reads the next token at *cursor into token (at most size - 1 bytes kept) and
// advances the cursor.  1 with a token, 0 at the end of the line, -1 when a
// quoted token has no closing quote (the rest of the line is consumed).
int cslGetToken(const char** cursor, char* token, size_t size);
// Writes key=value followed by the terminator (' ' or '\n'); the value is
// quoted unless it is plain.
void WriteKV(FILE* file, const char* key, const char* value, char terminator);
