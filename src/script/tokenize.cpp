// Tokenizing an expression: each token read by getlexd becomes a Lexeme of the
// input stream: an operator, a user function, a string, a constant, a variable or
// a number.
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "script/expinternal.h"
#include "script/lexer.h"
#include "script/numbers.h"
#include "script/varnames.h"

namespace {

// These tests use only ASCII ranges, so they do not depend on the locale.
inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Callers check each character with isHexDigit before converting it.
inline int hexValue(char c) {
  return isDigit(c) ? c - '0' : (c >= 'a' ? c - 'a' + 10 : c - 'A' + 10);
}

// Tokens longer than this are never looked up as user functions.
constexpr int kMaxFunctionName = 31;
// Constant names longer than this are reported as unrecognised without a lookup.
constexpr int kMaxConstantName = 64;

// What one token of the text is, with where it stands.
struct Token {
  const char* text;
  int length;
  int position;  // in messages: the context's base plus the offset
};

// NUL counts as an end, so a word operator at the very end of the text still matches.
bool isBlankOrEnd(char c) { return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Letters, digits, "." and "_" after a letter, "_" or (flag 4) "@".
bool isValidName(const ExpContext* ctx, const Token& t) {
  // The first character must be a letter or _, or @ only under EXP_AT_NAMES; later characters may
  // also be digits, . or _, and any other character means the token is not a name.
  char first = t.text[0];
  if (!isLetter(first) && first != '_' && !(first == '@' && (ctx->flags & EXP_AT_NAMES))) return false;
  for (int i = 1; i < t.length; i++) {
    char c = t.text[i];
    if (!isLetter(c) && !isDigit(c) && c != '.' && c != '_') return false;
  }
  return true;
}

int makeString(ExpContext* ctx, Lexeme* item, const Token& t) {
  // The token holds both quotes, so it must be at least two characters long and end with the quote
  // it opened with. For 'ab', a length of 4 leaves 2 characters of text.
  if (t.length < 2 || t.text[t.length - 1] != t.text[0])
    return expError(ctx, 0, "Quote missing from string");
  int length = t.length - 2;
  if (length == 0) {
    lexSetString(item, nullptr, 0);
    return 1;
  }
  // Without EXP_COPY_STRINGS the string is a view into the expression text, which must then
  // outlive the lexeme; with the flag, the text is copied and marked LEX_EPSTR.
  if (!(ctx->flags & EXP_COPY_STRINGS)) {
    lexSetString(item, t.text + 1, length);
    return 1;
  }
  char* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + 1, "VAR2"));
  if (!copy) return expError(ctx, 0, "Can not allocate %d bytes", length + 1);
  std::memcpy(copy, t.text + 1, static_cast<size_t>(length));
  copy[length] = '\0';
  lexSetString(item, copy, length, LEX_EPSTR);
  return 1;
}

// CONST.name: the program's own constants first, then IBM MQ's.
int makeConstant(ExpContext* ctx, Lexeme* item, const Token& t) {
  // The six characters of CONST. are skipped, and the rest of the name is NUL-terminated in a
  // local buffer for the lookup.
  const char* name = t.text + 6;
  int length = t.length - 6;
  if (length == 0) return expError(ctx, 0, "No constant name provided");
  char buffer[kMaxConstantName + 1];
  int64_t value = 0;
  if (length <= kMaxConstantName) {
    std::memcpy(buffer, name, static_cast<size_t>(length));
    buffer[length] = '\0';
    if (expConstantValue(buffer, &value)) {
      lexSetInt(item, value);
      return 1;
    }
  }
  return expError(ctx, length, "Unrecognised constant '%.*s'.", length, name);
}

// The ".long" or ".short" suffix of an indicator attribute, if the name has one.
LexQualifier suffixOf(const Token& t, int* baseLength) {
  *baseLength = t.length;
  // Only the last dot counts, and only a suffix of long or short in any case. For abc.short the
  // dot is at 3, the suffix length is 5 and the base length becomes 3; any other name keeps its
  // full length.
  const char* dot = nullptr;
  for (int i = t.length - 1; i >= 0 && !dot; i--)
    if (t.text[i] == '.') dot = t.text + i;
  if (!dot) return LEX_QUAL_NONE;
  int suffixLength = static_cast<int>(t.text + t.length - dot - 1);
  LexQualifier q = LEX_QUAL_NONE;
  if (suffixLength == 4 && memicmp(dot + 1, "long", 4) == 0) q = LEX_QUAL_LONG;
  if (suffixLength == 5 && memicmp(dot + 1, "short", 5) == 0) q = LEX_QUAL_SHORT;
  if (q != LEX_QUAL_NONE) *baseLength = static_cast<int>(dot - t.text);
  return q;
}

int makeVariable(ExpContext* ctx, Lexeme* item, const Token& t) {
  // A leading _ is kept for system variables, so an unknown _ name is an error rather than a user
  // variable.
  if (t.text[0] == '_' && !expIsSystemVariable(t.text, t.length))
    return expError(ctx, t.length, "Unrecognised system variable '%.*s' at position %d", t.length,
                    t.text, t.position);
  int length;
  LexQualifier qualifier = suffixOf(t, &length);
  bool indicator = expIsIndicator(t.text, length);
  // A suffix is allowed only on an indicator, and an indicator without a suffix is given the short
  // qualifier.
  if (qualifier != LEX_QUAL_NONE && !indicator)
    return expError(ctx, length, "'%.*s' is not an indicator at position %d", length, t.text,
                    t.position);
  // The name, without any suffix, is always copied into its own memory.
  char* name = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + 1, "VARNAME"));
  if (!name) return expError(ctx, 0, "Can not allocate %d bytes", length + 1);
  std::memcpy(name, t.text, static_cast<size_t>(length));
  name[length] = '\0';
  item->type = LEX_VAR;
  item->pointer = name;
  item->value.length = length;
  item->qualifier = indicator && qualifier == LEX_QUAL_NONE ? LEX_QUAL_SHORT : qualifier;
  // ctx->field keeps the field of the latest variable that has one; a variable without a field
  // leaves it as it was.
  item->field = expFindField(ctx, name, length);
  if (item->field) ctx->field = item->field;
  return 1;
}

int invalidHex(ExpContext* ctx, const Token& t) {
  return expError(ctx, t.length, "Invalid hex number '%.*s' at position %d", t.length, t.text,
                  t.position);
}

// 0x followed by digits (INT), or by a quoted run of digit pairs (a byte string).
int makeHex(ExpContext* ctx, Lexeme* item, const Token& t) {
  const char* digits = t.text + 2;
  int n = t.length - 2;
  // The quoted form needs both quotes and an even number of digits between them. The unquoted form
  // takes 1 to 16 digits, since 16 hex digits fill 64 bits.
  bool quoted = n >= 1 && digits[0] == '\'';
  if (quoted) {
    if (n < 2 || digits[n - 1] != '\'' || (n - 2) % 2 != 0) return invalidHex(ctx, t);
    digits++;
    n -= 2;
  } else if (n < 1 || n > 16) {
    return invalidHex(ctx, t);
  }
  for (int i = 0; i < n; i++)
    if (!isHexDigit(digits[i])) return invalidHex(ctx, t);
  if (!quoted) {
    uint64_t v = 0;
    // Each digit shifts in four more bits: for 0x1F, the 1 gives 1, then 1 * 16 + 15 gives 31.
    for (int i = 0; i < n; i++) v = (v << 4) | static_cast<uint64_t>(hexValue(digits[i]));
    lexSetInt(item, static_cast<int64_t>(v));
    return 1;
  }
  if (n == 0) {
    lexSetString(item, nullptr, 0);
    return 1;
  }
  // Each pair of digits makes one byte, so four quoted digits give two bytes; 0x'' gives an empty
  // string without allocating.
  char* bytes = static_cast<char*>(CSGetMem(static_cast<size_t>(n / 2) + 1, "HEXSTR"));
  if (!bytes) return expError(ctx, 0, "Can not allocate %d bytes", n / 2 + 1);
  for (int i = 0; i < n / 2; i++)
    bytes[i] = static_cast<char>(hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]));
  bytes[n / 2] = '\0';
  lexSetString(item, bytes, n / 2, LEX_EPSTR);
  return 1;
}

// Number errors report only the position, with no token length.
int numberError(ExpContext* ctx, const char* message, const Token& t) {
  return expError(ctx, 0, "%s at position %d", message, t.position);
}

int makeNumber(ExpContext* ctx, Lexeme* item, const Token& t) {
  char message[PRS_MESSAGE_SIZE] = "";
  const char* cursor = t.text;
  // Text that is a valid integer is parsed as an INT, and every other number becomes a double.
  if (prsIsValidInt(t.text, t.length)) {
    int64_t v;
    if (prsParseNumberAsInt(message, &cursor, t.text + t.length, &v)) return numberError(ctx, message, t);
    lexSetInt(item, v);
    return 1;
  }
  double d;
  if (prsParseNumberAsReal(message, &cursor, t.text + t.length, &d)) return numberError(ctx, message, t);
  lexSetDbl(item, d);
  return 1;
}

// A number with a unit (10MB, 5s) after an attribute that has units.
int makeUnitNumber(ExpContext* ctx, Lexeme* item, const Token& t, int* handled) {
  char message[PRS_MESSAGE_SIZE] = "";
  int64_t v;
  // expUnitValue returns below 0 when the text is not a unit number, 0 with the value, or 1 with a
  // message. Only 1 fails; the not-handled case still returns 1, so makeValue can go on and report
  // the token.
  int status = expUnitValue(ctx, t.text, t.length, &v, message);
  *handled = status >= 0;
  if (status == 0) lexSetInt(item, v);
  if (status == 1) return numberError(ctx, message, t);
  return 1;
}

int makeValue(ExpContext* ctx, Lexeme* item, const Token& t) {
  // The order matters: CONST.x would also pass as a name, and hex tokens start with a digit, so
  // they never pass as names.
  char first = t.text[0];
  if (first == '"' || first == '\'') return makeString(ctx, item, t);
  if (t.length >= 6 && memicmp(t.text, "CONST.", 6) == 0) return makeConstant(ctx, item, t);
  if (isValidName(ctx, t)) return makeVariable(ctx, item, t);
  if (t.length >= 2 && first == '0' && (t.text[1] == 'x' || t.text[1] == 'X')) return makeHex(ctx, item, t);
  if (prsIsValidNumber(t.text, t.length)) return makeNumber(ctx, item, t);
  int handled = 0;
  if (!makeUnitNumber(ctx, item, t, &handled)) return 0;
  if (handled) return 1;
  return expError(ctx, t.length, "Unrecognised token '%.*s' at position %d", t.length, t.text,
                  t.position);
}

// One token: an operator, a user-defined function, or a value.  Operators are
// matched against the text itself, so that the token reader's single "|" and "&"
// still make "||" and "&&", and "%2" gives "%" and then 2.
int expCreateLex(ExpContext* ctx, Lexeme* item, const Token& t, const char* end, const char** cursor) {
  // Operators are matched against all the text up to the end, not just the token, and the cursor
  // is set to just after the operator, so the token reader resumes there.
  int rest = static_cast<int>(end - t.text);
  if (const ExpOperator* op = expFindOperator(ctx->operators, t.text, rest, end, false)) {
    *cursor = t.text + expNameLength(op);
    item->type = LEX_OP;
    item->value.op = op;
    return 1;
  }
  ExpFunctionFinder finder = expFunctionFinder();
  // User functions are looked up only when a finder is set and the token is at most 31 characters;
  // in that case the cursor stays where the token reader left it.
  if (finder && t.length <= kMaxFunctionName) {
    if (const ExpOperator* fn = finder(&ctx->user, t.text, t.length)) {
      item->type = LEX_OP;
      item->value.op = fn;
      return 1;
    }
  }
  return makeValue(ctx, item, t);
}

}  // namespace

int expNameLength(const ExpOperator* op) {
  // A zero nameLength means the length is taken from the name itself.
  return op->nameLength ? op->nameLength : static_cast<int>(std::strlen(op->name));
}

const ExpOperator* expFindOperator(const ExpOperator* table, const char* token, int length,
                                   const char* end, bool skipBinary) {
  // The first entry in table order whose name starts the text wins, so a longer name that shares a
  // prefix with a shorter one must come before it.
  for (const ExpOperator* op = table; op->name; op++) {
    if (skipBinary && (op->flags & EXP_OP_BINARY)) continue;
    int n = expNameLength(op);
    if (n > length || memicmp(op->name, token, static_cast<size_t>(n)) != 0) continue;
    // A word operator matches only when followed by a blank, the end, (, +, - or !, so a name that
    // merely begins with the operator's word is not taken as it.
    if (op->flags & EXP_OP_WORD) {
      char after = token + n < end ? token[n] : '\0';
      if (!isBlankOrEnd(after) && after != '(' && after != '+' && after != '-' && after != '!') continue;
    }
    return op;
  }
  return nullptr;
}

int expTokenize(ExpContext* ctx, const char* text, int length) {
  const char* cursor = text;
  const char* end = text + length;
  Token t;
  bool any = false;
  // getlexd returns 0 for each token it reads, and every token gets a zeroed lexeme.
  while (getlexd(&cursor, end, LEX_NUMBERS, &t.text, &t.length) == 0) {
    any = true;
    auto* item = static_cast<Lexeme*>(CSGetMem(sizeof(Lexeme), "LEX"));
    if (!item) return expError(ctx, 0, "Can not allocate %d bytes", static_cast<int>(sizeof(Lexeme)));
    *item = {};
    // The stored position is the offset within this text; messages add the context's base to it.
    item->position = static_cast<uint16_t>(t.text - text);
    t.position = ctx->positionBase + item->position;
    // The lexeme is appended before it is built, so it is already on the input list when building
    // fails.
    expAppend(&ctx->inputHead, &ctx->inputTail, item);
    if (!expCreateLex(ctx, item, t, end, &cursor)) return 0;
  }
  // Text that yields no token at all is an error.
  if (!any) return expError(ctx, 0, "No expression given");
  return 1;
}
