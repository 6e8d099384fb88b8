// Fuzz target for the script's text handling: the expression parser and
// evaluator (with variables of every type, user functions and unit numbers), the
// token readers, the number parsers, the scanners, splitting and the matchers.
// The first input byte chooses flags, table and separators; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "script/convert.h"
#include "script/expression.h"
#include "script/lexer.h"
#include "script/match.h"
#include "script/numbers.h"
#include "script/operators.h"
#include "script/scan.h"
#include "script/separators.h"
#include "script/split.h"
#include "vocabulary/mqsc.h"

namespace {

// Registered in LLVMFuzzerInitialize, and returned by the function finder for the two-letter name
// "fn", so that calls to fn reach userFunction.
ExpOperator gUserFunction{"fn", 20, 8, EXP_OP_USER, nullptr, -1, 0, 0, EXP_NONE};
// The field finder returns this for any name beginning with "TIME"; its flags are set once in
// LLVMFuzzerInitialize.
MqscField gSeconds{};  // an attribute counted in seconds

// Hashes exactly `length` bytes, so no terminating NUL is needed. Bytes are taken as unsigned and
// the sum may wrap. For "ab": 0*31+97 = 97, then 97*31+98 = 3105, and 3105 % 9 = 0 gives
// INT64_MIN.
unsigned nameHash(const char* name, int64_t length) {
  unsigned h = 0;
  for (int64_t i = 0; i < length; i++) h = h * 31 + static_cast<unsigned char>(name[i]);
  return h;
}

// Every kind of value, chosen by the name: numbers, strings, lists, not set, an
// attribute missing from the reply (as a value or as a failure) and an error.
int lookup(ExpContext* ctx, Lexeme*, Lexeme* variable, Lexeme* result) {
  static const char* items[] = {"SYSTEM.DEF", "APP.*", ""};
  static const int lengths[] = {10, 5, 0};
  // A name always maps to the same case, so one text gives each variable a fixed kind. Remainder 8
  // is the only one that falls to default.
  switch (nameHash(variable->pointer, variable->value.length) % 9) {
    case 0: lexSetInt(result, INT64_MIN); return 1;
    case 1: lexSetDbl(result, -0.0); return 1;
    case 2: lexSetString(result, "SYSTEM.ADMIN", 12); return 1;
    case 3: lexSetString(result, nullptr, 0); return 1;
    case 4: return expSetList(result, items, lengths, 3) ? 1 : expError(ctx, 0, "no memory");
    case 5: lexSetNotSet(result); return 1;
    // The absent flag with a not-set value stands for a missing attribute taken as a value. Case 7
    // is the same attribute taken as a failure.
    case 6: ctx->absent = 1; lexSetNotSet(result); return 1;
    case 7: ctx->absent = 1; return expError(ctx, 0, "missing");
    default: return expError(ctx, 0, "Variable '%s' is not defined", variable->pointer);
  }
}

// Counts lexemes up to the first LEX_NOTSET, so the parameter array must end with one. The result
// is the number of parameters.
int userFunction(ExpContext*, Lexeme*, Lexeme* parameters, Lexeme* result) {
  int64_t n = 0;
  for (Lexeme* p = parameters; p->type != LEX_NOTSET; p++) n++;
  lexSetInt(result, n);
  return 1;
}

// Called with the high nibble of mode, so only bits 4 and 5 of the input's first byte pick the
// pair.
void setSeparators(uint8_t choice) {
  static const char pairs[][2] = {{'.', ','}, {',', '.'}, {'.', 0}, {'.', '\''}};
  prsDecimalSep = pairs[choice % 4][0];
  prsThousandsSep = pairs[choice % 4][1];
}

void expression(const char* text, int length, uint8_t mode) {
  // Keeps only the flag bits present in mode. Bit 6 picks the operator table, bit 7 the display
  // argument, and bit 0 the compare argument.
  uint32_t flags = mode & (EXP_COPY_STRINGS | EXP_CASE_SENSITIVE | EXP_AT_NAMES | EXP_CACHED | EXP_NO_CHECK |
                           EXP_SORT_KEY);
  const ExpOperator* table = (mode & 0x40) ? Operators : StatementOperators;
  char* error = nullptr;
  ExpUserContext user{};
  ExpContext* ctx =
      expParseExpression(text, length, 7, flags, table, lookup, userFunction, &user, &error);
  // The error text is freed before ctx is checked, so it goes whether or not parsing succeeded.
  CSFreeMem(error);
  if (!ctx) return;
  // Evaluating the same parsed expression twice exercises reuse of its state, including any cache
  // kept with EXP_CACHED.
  for (int i = 0; i < 2; i++) {
    Lexeme result;
    if (expEvaluateExpression(ctx, &result)) {
      char* shown = expGetLexAsString(ctx, &result, (mode & 0x80) ? -1 : 3);
      CSFreeMem(shown);
      Lexeme copy;
      if (expCopyLex(&result, &copy)) expReleaseLex(&copy, 0);
      expCompareLex(ctx, &result, &result, mode & 1);
      expReleaseLex(&result, 0);
    }
  }
  expDeleteExpression(&ctx);
}

void tokens(const std::string& text, int flags) {
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  const char* start;
  int length;
  // Traps when a token is empty or lies outside the text.
  while (getlexd(&cursor, end, flags, &start, &length) == 0) {
    if (start < text.data() || start + length > end || length <= 0) __builtin_trap();
  }
  char buffer[17];
  // The second reader takes no end pointer, so it gets the NUL-terminated c_str(); its 17-byte
  // buffer allows 16 characters.
  cursor = text.c_str();
  while (getlex(&cursor, flags & 1, 16, buffer, flags & 2) == 0) {
  }
}

void numbers(const std::string& text) {
  char message[PRS_MESSAGE_SIZE];
  const char* cursor = text.data();
  int64_t i;
  prsParseNumberAsInt(message, &cursor, text.data() + text.size(), &i);
  cursor = text.data();
  double d = 0;
  if (prsParseNumberAsReal(message, &cursor, text.data() + text.size(), &d) == 0) {
    char out[PRS_NUMBER_TEXT_SIZE];
    // The precision runs from -5 to 34. For example, a 3-byte text gives -2.
    prsGetRealAsString(d, out, static_cast<int>(text.size() % 40) - 5);
    prsInt64AsString(i, out);
  }
  int n = static_cast<int>(text.size());
  prsIsValidNumber(text.data(), n);
}

void scanners(const std::string& text) {
  const char* s = text.data();
  const char* e = s + text.size();
  prsFindNextChar(s, e, ',');
  prsFindCommandEnd(s, e);
  prsFindNextListElem(s, e);
  // One byte more than the text, so the trap after prsCopyList catches a copy that writes past
  // that.
  std::string out(text.size() + 1, '\0');
  char* to = out.data();
  prsCopyList(s, e, &to);
  if (to > out.data() + text.size()) __builtin_trap();
  // The bracket scanners start from e - 1, which would lie before s for an empty text.
  if (!text.empty()) {
    prsFindClosingBracket(s, e - 1);
    prsFindLastOpenBracket(s, e - 1);
    prsFindPrevOpenBracket(e - 1, s);
    prsBracketNestLevel(e - 1, s);
  }
  PrsSplitContext split{};
  // Built from c_str(), so the split text stops at the first embedded NUL; maxWidth runs from 0 to
  // 12.
  std::string terminated = text.c_str();
  split.text = terminated.c_str();
  split.separator = ',';
  split.indentChar = '(';
  split.maxWidth = static_cast<int>(text.size() % 13);
  prsSplitLength(&split);
  int length;
  while (patNextListItem(&s, e, &length)) {
  }
}

void matchers(const std::string& text) {
  // For a 5-byte text, half is 2: the first 2 bytes are matched against the last 3, then the other
  // way round.
  size_t half = text.size() / 2;
  int n = static_cast<int>(half);
  Match(text.data(), n, text.data() + half, static_cast<int>(text.size() - half));
  Matchi(text.data() + half, static_cast<int>(text.size() - half), text.data(), n);
  std::string format = text.substr(0, half).c_str();
  std::string value = text.substr(half).c_str();
  patMatchFormat(format.c_str(), value.c_str(), "xX", text.size() & 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  expInitOperator(&gUserFunction);
  gSeconds.flags = 0x8;
  expSetFunctionFinder([](const ExpUserContext*, const char* name, int length) -> ExpOperator* {
    return length == 2 && std::memcmp(name, "fn", 2) == 0 ? &gUserFunction : nullptr;
  });
  expSetFieldFinder([](ExpContext*, const char* name, int length) -> const MqscField* {
    return length >= 4 && std::memcmp(name, "TIME", 4) == 0 ? &gSeconds : nullptr;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  uint8_t mode = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  setSeparators(static_cast<uint8_t>(mode >> 4));
  // The text in a buffer of its own size, so that reading past it is caught.
  char* exact = static_cast<char*>(CSGetMem(text.size() ? text.size() : 1, "FUZZ"));
  std::memcpy(exact, text.data(), text.size());
  expression(exact, static_cast<int>(text.size()), mode);
  CSFreeMem(exact);
  tokens(text, mode & 7);
  numbers(text);
  scanners(text);
  matchers(text);
  // The cache is cleared only for mode 0xFF, so cached state normally carries over from one input
  // to the next.
  if (mode == 0xFF) expClearCache();
  return 0;
}
