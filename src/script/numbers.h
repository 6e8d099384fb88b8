// Number reading, validity tests and number formatting, all driven by the decimal
// and thousands separators in force (script/separators.h).  Nothing here allocates.
#pragma once
#include <cstddef>
#include <cstdint>

// Caller buffer for the error text of the parsers below.
constexpr int PRS_MESSAGE_SIZE = 100;
// Room that prsInt64AsString and prsGetRealAsString may fill, terminator included:
// the largest double has 309 integer digits, 103 separators, a sign, a decimal
// separator and at most PRS_MAX_DECIMALS decimals.
constexpr int PRS_MAX_DECIMALS = 30;
constexpr int PRS_NUMBER_TEXT_SIZE = 460;

// Reads an optionally negative number with thousands separators from
// [*cursor, end); 0 with the value, or 1 with the reason in message.  *cursor is
// left at the first character not consumed.  The integer form stops at the
// decimal separator.
int prsParseNumberAsInt(char* message, const char** cursor, const char* end, int64_t* value);
int prsParseNumberAsReal(char* message, const char** cursor, const char* end, double* value);

// 0 when a thousands separator at offset position, with the previous one at
// previousSeparator (-1 when none), is correctly spaced; the end of the integer
// part is checked the same way, as if a separator stood there.  Else 1 and
// "Thousands separator('%c') seems misplaced" in message.
int prsCheckSeparatorSpacing(char* message, int previousSeparator, int position);

// Shape tests (1/0): digits and thousands separators (at most 18 characters
// after an optional "-"); digits with exactly one decimal separator; either.
int prsIsValidInt(const char* text, int length);
int prsIsValidDouble(const char* text, int length);
int prsIsValidNumber(const char* text, int length);

// Inserts the thousands separator (when not 0) every three digits of the integer
// part of the number in text, in place; text must have room for them.
void prsAddSeparators(char* text);
// Decimal text of value with separators; out holds PRS_NUMBER_TEXT_SIZE bytes.
void prsInt64AsString(int64_t value, char* out);
// Fixed-point text with decimals places (at most PRS_MAX_DECIMALS), or with a
// negative decimals two places less their trailing zeros; the decimal separator
// in force, then thousands separators.  out holds PRS_NUMBER_TEXT_SIZE bytes.
void prsGetRealAsString(double value, char* out, int decimals);
