// Helpers shared by the built-in function handlers.
#include "script/fn_util.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "script/convert.h"

int fnCount(const Lexeme* parameters) {
  int n = 0;
  while (parameters && parameters[n].type != LEX_NOTSET) n++;
  return n;
}

int fnCheckCount(ExpContext* ctx, const ExpOperator* op, int count, int least, int most) {
  if (count >= least && count <= most) return 1;
  // "or" for two adjacent counts and "to" otherwise: least 1, most 2 gives "takes 1 or 2
  // parameters", least 0, most 3 gives "takes 0 to 3".
  return expError(ctx, 0, "Function %s takes %d %s %d parameters", op->name, least,
                  most == least + 1 ? "or" : "to", most);
}

int fnNeedsConsole(ExpContext* ctx, const ExpOperator* op) {
  if (ctx->user.console) return 1;
  return expError(ctx, 0, "Function %s() can only be used in scripts", op->name);
}

char* fnNewText(ExpContext* ctx, Lexeme* result, size_t length) {
  // One extra byte for the terminator; result becomes a LEX_PSTR over the bytes before the caller
  // fills them, and on failure result is untouched.
  char* text = static_cast<char*>(CSGetMem(length + 1, "FNSTR"));
  if (!text) {
    expError(ctx, 0, "Can not allocate %lld bytes", static_cast<long long>(length + 1));
    return nullptr;
  }
  text[length] = '\0';
  lexSetString(result, text, static_cast<int64_t>(length), LEX_PSTR);
  return text;
}

int fnSetText(ExpContext* ctx, Lexeme* result, const char* text, size_t length) {
  char* copy = fnNewText(ctx, result, length);
  if (!copy) return 0;
  // A length of 0 still yields an allocated one-byte empty string.
  if (length) std::memcpy(copy, text, length);
  return 1;
}

int fnSetEmpty(Lexeme* result) {
  lexSetString(result, nullptr, 0, LEX_STR);
  return 1;
}

int fnSetNotSet(Lexeme* result) {
  lexSetNotSet(result);
  return 1;
}

int fnSetInt(Lexeme* result, int64_t value) {
  lexSetInt(result, value);
  return 1;
}

char* fnAsText(ExpContext* ctx, const Lexeme* value, int decimals) {
  return expGetLexAsString(ctx, value, decimals);
}

bool fnAllDigits(const char* text, int length) {
  for (int i = 0; i < length; i++)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool fnParseInteger(const char* text, int length, int64_t* value) {
  // sign is 1 for a leading '-' or '+', so "" and a lone "-" fail through sign == length, while
  // "+42" parses to 42.
  int sign = (length > 0 && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (sign == length || !fnAllDigits(text + sign, length - sign)) return false;
  // The copy ends at length, so strtoll cannot read past the item.
  std::string digits(text, static_cast<size_t>(length));
  // errno is reset so ERANGE afterwards comes from this call; a value beyond the 64-bit range
  // returns false.
  errno = 0;
  *value = std::strtoll(digits.c_str(), nullptr, 10);
  return errno != ERANGE;
}
