// Helpers shared by the built-in function handlers: parameter counting, type
// checks and results that own their text.
#pragma once
#include <cstddef>
#include <cstdint>

#include "script/expression.h"

// Longest string a function makes (and line that print or FGETS handle).
constexpr int32_t FN_MAX_STRING = 16 * 1024 * 1024;

// The number of items of a parameter array (ended by an item of type 0, so for
// functions taking any number of parameters a not-set value ends the list).
int fnCount(const Lexeme* parameters);
// Fails with "Function %s takes %d to %d parameters" (or "%d or %d") when the
// count is outside [least, most]; 1 when it is inside.
int fnCheckCount(ExpContext* ctx, const ExpOperator* op, int count, int least, int most);

// Functions that reach outside the program (files, other programs, sleeping,
// the keyboard) run only in expressions of a console's scripts; 1 when there is
// one, else 0 after expError.
int fnNeedsConsole(ExpContext* ctx, const ExpOperator* op);

// A string parameter's text (never null) and length.
inline const char* fnText(const Lexeme* l) { return l->pointer ? l->pointer : ""; }

// Gives the result a new owned copy of text (PSTR, NUL-terminated, tag "FNSTR");
// 0 after expError when memory is short.
int fnSetText(ExpContext* ctx, Lexeme* result, const char* text, size_t length);
// Gives the result an owned buffer of length bytes (and a terminator) to fill;
// null after expError when memory is short.
char* fnNewText(ExpContext* ctx, Lexeme* result, size_t length);
// An empty string result (STR without storage); 1.
int fnSetEmpty(Lexeme* result);
// A not-set result; 1.
int fnSetNotSet(Lexeme* result);
// An INT result; 1.
int fnSetInt(Lexeme* result, int64_t value);
// An optionally signed run of decimal digits that fits in 64 bits.
bool fnParseInteger(const char* text, int length, int64_t* value);
// 1 when all length bytes are decimal digits.
bool fnAllDigits(const char* text, int length);

// Any value as a new text (tag "LAS", free with CSFreeMem): numbers with the given
// decimals; null after expError when memory is short.
char* fnAsText(ExpContext* ctx, const Lexeme* value, int decimals);
