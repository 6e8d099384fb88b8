// Keywords of an MQSC command text and their bracketed values, as the program's
// own clauses (=WHERE(...), =ADD(...)) and the command's attributes are read.
#pragma once
#include <cstdint>

struct CslConsole;

// Flags of mqtFindKeyword and GetAttrValue.
constexpr int MQT_KW_REPORT = 1;       // value errors are error lines under the request
constexpr int MQT_KW_EXPRESSION = 2;   // the value is an expression: strings anywhere
constexpr int MQT_KW_OPEN_END = 4;     // a missing ")" is accepted: the value runs to the end
constexpr int MQT_KW_KEEP_BLANKS = 8;  // blanks round the value are kept
constexpr int MQT_KW_ALONE = 16;       // the keyword stands alone (no value)

// Bracket depth and quote state of a left-to-right scan over a command text.
struct MqtTextScan {
  int depth = 0;
  char quote = 0;
  // Steps over the character at p; a doubled quote inside a string is one quote.
  const char* step(const char* p, const char* end);
  bool outside() const { return depth == 0 && !quote; }
};

// One clause found in a command text.
struct MqtClause {
  const char* clause;  // from the keyword to its ")", null when absent
  int clauseLength;
  const char* value;   // the value inside the brackets
  int valueLength;
  int quoted;          // the value was one quoted string (quotes removed)
};

// Finds keyword (case-insensitive) at the start of the text or after a blank or
// line end, outside brackets and quotes, followed (after blanks) by a bracketed
// value, or standing alone with MQT_KW_ALONE.  1 found or absent (out->clause
// null), 0 when its value is in error (reported with MQT_KW_REPORT).
// length < 0: NUL-terminated.
int mqtFindKeyword(CslConsole* ctx, uint32_t request, int flags, const char* text, int length,
                   const char* keyword, MqtClause* out);
// As mqtFindKeyword; for a flag keyword of the table AttrNegs (SHARE, HARDENBO,
// TRIGGER, ENFORCE) the keyword alone and then its opposite are looked for:
// *opposite tells which one was found.
int mqtFindKeywordEx(CslConsole* ctx, uint32_t request, int flags, const char* text, int length,
                     const char* keyword, MqtClause* out, int* opposite);
// The value of keyword (keywordLength bytes) whose "(" is at open, in the text
// that ends at end: *value and *length the value, *valueEnd the closing ")" (or
// end with MQT_KW_OPEN_END), *quoted set when one quoted string was the value.
// 1, or 0 on an error (reported with MQT_KW_REPORT).
int GetAttrValue(CslConsole* ctx, uint32_t request, int flags, const char* keyword,
                 int keywordLength, const char* open, const char* end, const char** value,
                 int* length, const char** valueEnd, int* quoted);
// The next keyword with a bracketed value at bracket depth 0 from *cursor:
// keyword, its length and its "(", or null at the end; *cursor moves past "(".
const char* mqtNextValueKeyword(const char** cursor, const char* end, int* keywordLength,
                                const char** open);
