// Conversions between value types and the common ordering of values.
#pragma once
#include <cstdint>

#include "script/expression.h"

// INT as is; DBL truncated towards zero (NaN gives the smallest 32-bit integer,
// values beyond the 64-bit range the nearest end of it); a string its length; a
// LIST the sum of its item lengths; anything else 0.
int64_t expGetLexAsInt(const Lexeme* item);
// The same, as a double (a DBL as is).
double expGetLexAsDouble(const Lexeme* item);
// A new NUL-terminated text (tag "LAS", free with CSFreeMem): INT in decimal, DBL
// with decimals places (negative: up to two), strings copied, a LIST as its items
// joined by ",", not set "<Not Set>", others "Unknown lexeme type 0x%X".  Null
// (with the message in ctx when there is one) when memory runs out.
char* expGetLexAsString(ExpContext* ctx, const Lexeme* item, int decimals);
// The integer value is not 0.
int expGetLexAsBool(const Lexeme* item);

// Negative, 0 or positive.  Not set (or null) sorts first; numbers compare
// numerically; strings by bytes when exact, else in dictionary order (A, a, B, b);
// other pairs as integers.
int expCompareLex(ExpContext* ctx, const Lexeme* a, const Lexeme* b, int exact);

// Brings two operands of different base types to one: with a LIST both become INT,
// INT with DBL both DBL, a string with a number that kind of number holding the
// string's length.  Converted values go to the scratch items and *left / *right
// are pointed at them.
void expCoerceParms(ExpContext* ctx, Lexeme* scratchLeft, Lexeme* scratchRight, Lexeme** left,
                    Lexeme** right);
