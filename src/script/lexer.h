// Token readers shared by every parser of the program: getlexd, which finds tokens
// in place within a (start, end) window, and the older copying reader getlex.
#pragma once
#include <cstddef>
#include <cstdint>

// getlexd flags.
constexpr int LEX_STAR_IN_WORD = 1;    // "*" is not a delimiter (generic names: ABC*)
constexpr int LEX_EQUALS_IN_WORD = 2;  // "=" is not a delimiter
constexpr int LEX_NUMBERS = 4;         // a token starting with a digit is read as a number

// Non-zero when ch ends a word, honouring LEX_STAR_IN_WORD and LEX_EQUALS_IN_WORD.
int isDelimeter(char ch, int flags);

// Finds the next token in [*cursor, end) (a NUL also ends the text): 0 with
// tokenStart/tokenLength pointing into the text and *cursor just after it, or 1
// when no token is left (tokenStart null, tokenLength 0).
int getlexd(const char** cursor, const char* end, int flags, const char** tokenStart,
            int* tokenLength);

// Copies the next token of the NUL-terminated text at *cursor into buffer (at most
// maxLength characters and a terminator): 0, or 1 at the end (buffer empty).
// Quotes are removed from quoted tokens; upper non-zero upper-cases the others;
// noStar non-zero keeps "*" inside words.  ";" and "#" start comments.
int getlex(const char** cursor, int noStar, int maxLength, char* buffer, int upper);

// The first non-blank character of [start, end); length receives the length
// without leading and trailing blanks (space, newline, carriage return, tab).
const char* prsTrim(const char* start, const char* end, int* length);
const char* prsTrimSizet(const char* start, const char* end, int64_t* length);
