// Attribute values of foreach responses, and the one-line form of a response.
#include "script/responses.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/text.h"
#include "script/lexer.h"
#include "script/replytext.h"
#include "script/scan.h"
#include "startup/console.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

// The longest value that makeNumber will read as a number; any longer value, even if it is all
// digits, stays a string.
constexpr int kLongestNumber = 29;

// Attributes whose values are text even when they look like numbers.
const char* const kTextAttributes[] = {
    "DESCR",    "SCYEXIT",  "SCYDATA",  "MSGEXIT",  "MSGDATA",   "SENDEXIT", "SENDDATA",
    "RCVEXIT",  "RCVDATA",  "MREXIT",   "MRDATA",   "CLUSTER",   "CLUSNL",   "AUTHINFO",
    "AUTHREC",  "AUTHSERV", "CHANNEL",  "CHSSTATUS", "CLUSQMGR", "COMMINFO", "LISTENER",
    "LSSTATUS", "NAMELIST", "POLICY",   "PROCESS",  "QUEUE",     "QMNAME",   "TOPIC",
    "VERSION",  nullptr,
};

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// This is a linear, case-insensitive search of the null-terminated table, and the lengths must
// match exactly. For example, "descr" with length 5 matches DESCR, but a name that is only a
// prefix, such as "QUEUES" against QUEUE, does not.
bool isTextAttribute(const char* name, int length) {
  for (const char* const* a = kTextAttributes; *a; a++)
    if (static_cast<int>(std::strlen(*a)) == length && memicmp(*a, name, static_cast<size_t>(length)) == 0)
      return true;
  return false;
}

// The value of the attribute in the text: a keyword at the start or after a
// blank or line end, directly followed by "(", outside other values.
bool findAttribute(const char* text, int length, const char* name, int nameLength,
                   const char** value, int* valueLength) {
  // Passes ignoreCase as 1, so the attribute is matched by name whatever case the script uses.
  return prsReplyFindAttr(text, length, name, nameLength, 1, value, valueLength) != 0;
}

// An optionally signed run of digits becomes INT; with one decimal point, DBL.
bool makeNumber(const char* text, int length, Lexeme* result) {
  // Only a value that starts with a digit or "-" is tried. "+5", ".5" and values longer than
  // kLongestNumber stay text.
  if (length < 1 || length > kLongestNumber || !(isDigit(text[0]) || text[0] == '-')) return false;
  int digits = 0, points = 0;
  // Counting starts after a leading minus. A lone "-" has no digits and is rejected. "1.2.3" has
  // two points and is rejected. "12." gives DBL 12.0.
  for (int i = text[0] == '-' ? 1 : 0; i < length; i++) {
    if (isDigit(text[i])) digits++;
    else if (text[i] == '.') points++;
    else return false;
  }
  if (digits == 0 || points > 1) return false;
  // The value is not NUL-terminated inside the response text, so strtod and strtoll get a
  // terminated copy.
  std::string copy(text, static_cast<size_t>(length));
  if (points) lexSetDbl(result, std::strtod(copy.c_str(), nullptr));
  else lexSetInt(result, std::strtoll(copy.c_str(), nullptr, 10));
  return true;
}

// A copy of the value; in a list spread over lines the blanks and line ends
// round its commas are dropped.
int copyValue(const char* text, int length, Lexeme* result) {
  // An empty value becomes an empty string without any allocation.
  if (length == 0) {
    lexSetString(result, nullptr, 0);
    return 1;
  }
  // The result can only shrink, so length plus 1 for the terminator is enough.
  auto* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + 1, "ATTRVAL"));
  if (!copy) return 0;
  // Commas are compacted only when the value spans lines. "A ,\n  B" becomes "A,B", while the
  // one-line "A , B" is copied unchanged.
  bool multiLine = std::memchr(text, '\n', static_cast<size_t>(length)) != nullptr;
  int n = 0;
  for (int i = 0; i < length; i++) {
    char c = text[i];
    if (multiLine && c == ',') {
      while (n > 0 && isSpace(copy[n - 1])) n--;
      copy[n++] = c;
      while (i + 1 < length && isSpace(text[i + 1])) i++;
      continue;
    }
    copy[n++] = c;
  }
  copy[n] = '\0';
  lexSetString(result, copy, n, LEX_PSTR);
  return 1;
}

// A quoted value without its quotes, doubled quotes read as one.
int copyQuoted(char quote, const char* inner, int innerLength, Lexeme* result) {
  // Undoubling never lengthens the text, so innerLength plus 1 covers the terminator.
  auto* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(innerLength) + 1, "ATTRVAL"));
  if (!copy) return 0;
  // The quote argument is the value's first character, which the caller passes as *value.
  int n = prsReplyUndouble(inner, innerLength, quote, copy);
  copy[n] = '\0';
  lexSetString(result, copy, n, LEX_PSTR);
  return 1;
}

// The short (before the comma) or long part of an indicator pair.
const char* indicatorPart(const char* value, int* length, uint16_t qualifier) {
  // With no comma, the whole value and its length are left unchanged. Otherwise LEX_QUAL_LONG
  // takes the trimmed text after the first comma and any other qualifier takes the text before it;
  // for example, "A , B" gives "A" or "B".
  const char* comma = static_cast<const char*>(std::memchr(value, ',', static_cast<size_t>(*length)));
  if (!comma) return value;
  if (qualifier == LEX_QUAL_LONG) return prsTrim(comma + 1, value + *length, length);
  return prsTrim(value, comma, length);
}

// The next keyword of a response and its bracketed value (null when it has
// none); false at the end of the text.
bool nextKeyword(const char** cursor, const char* end, const char** keyword, int* keywordLength,
                 const char** value, const char** valueStop) {
  // A keyword ends at a blank or "(". If a blank separates a keyword from its "(", the next call
  // starts at the "(" and returns a keyword of length 0 that carries the value.
  const char* p = *cursor;
  while (p < end && isSpace(*p)) p++;
  if (p >= end) return false;
  *keyword = p;
  while (p < end && !isSpace(*p) && *p != '(') p++;
  *keywordLength = static_cast<int>(p - *keyword);
  *value = nullptr;
  if (p < end && *p == '(') {
    const char* close = prsReplyValueEnd(p, end);
    // If nothing closes the value, it runs to the end of the text and the cursor is left at end,
    // so the next call returns false.
    if (close == end) close = nullptr;
    *value = p + 1;
    *valueStop = close ? close : end;
    p = close ? close + 1 : end;
  }
  *cursor = p;
  return true;
}

// The start of the attributes: after a leading AMQ message line, or after a CSQ
// message number and the word that follows it.
const char* skipMessage(const char* text, const char* end) {
  // An AMQ reply loses its whole first line. A CSQ reply loses its first two blank-separated words
  // along with the blanks after them.
  if (end - text >= 3 && std::memcmp(text, "AMQ", 3) == 0) {
    const char* nl = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
    return nl ? nl + 1 : end;
  }
  if (end - text >= 3 && std::memcmp(text, "CSQ", 3) == 0) {
    const char* p = text;
    for (int words = 0; words < 2; words++) {
      while (p < end && !isSpace(*p)) p++;
      while (p < end && isSpace(*p)) p++;
    }
    return p;
  }
  return text;
}

// An empty or blank value is written as a single space, giving "KEY( )". DESCR is copied as it
// stands after trimming. Other values pass through prsCopyList, which trims each element outside
// quotes and brackets and joins the elements with single commas. The output is never longer than
// the input, so length plus 1 bytes of room is enough.
void appendValue(std::string& out, const char* keyword, int keywordLength, const char* value,
                 const char* stop) {
  int length = 0;
  const char* trimmed = prsTrim(value, stop, &length);
  if (length == 0) {
    out += ' ';
  } else if (keywordLength == 5 && memicmp(keyword, "DESCR", 5) == 0) {
    out.append(trimmed, static_cast<size_t>(length));
  } else {
    std::string list(static_cast<size_t>(length) + 1, '\0');
    char* to = list.data();
    prsCopyList(trimmed, trimmed + length, &to);
    out.append(list.data(), static_cast<size_t>(to - list.data()));
  }
}

}  // namespace

int cmdResponseAttribute(CslConsole* ctx, const Lexeme* variable, const char* name, int length,
                         Lexeme* result) {
  const CmdResponse* response = ctx->script.response;
  // The result is set to an empty string first, so every early return of 1 yields an empty string.
  lexSetString(result, nullptr, 0);
  if (!response) return 1;
  // QSGQM is taken from the response record rather than searched for in the text.
  if (length == 5 && memicmp(name, "QSGQM", 5) == 0)
    return copyValue(response->qsgqm, static_cast<int>(std::strlen(response->qsgqm)), result);
  const char* value = nullptr;
  int valueLength = 0;
  if (!findAttribute(response->text, response->length, name, length, &value, &valueLength)) return 1;
  if (variable->qualifier != LEX_QUAL_NONE) value = indicatorPart(value, &valueLength, variable->qualifier);
  // A listed text attribute skips the number test, so a value that looks like digits still comes
  // back as a string.
  if (!isTextAttribute(name, length) && makeNumber(value, valueLength, result)) return 1;
  const char* inner;
  int innerLength, doubled;
  // A quoted value loses its quotes and has its doubled quotes undoubled. Anything else is copied
  // raw, with only the multi-line comma compaction applied.
  if (prsReplyQuoted(value, valueLength, &inner, &innerLength, &doubled)) return copyQuoted(*value, inner, innerLength, result);
  return copyValue(value, valueLength, result);
}

const MqscCommand* cmdResponseCommand(CslConsole* ctx, const char* text) {
  const char* end = text + std::strlen(text);
  const char* cursor = text;
  const char* first = nullptr;
  const char* second = nullptr;
  int firstLength = 0, secondLength = 0;
  // Reads the first two words of the command text, with "*" allowed inside a word; the second word
  // may be missing.
  getlexd(&cursor, end, LEX_STAR_IN_WORD, &first, &firstLength);
  getlexd(&cursor, end, LEX_STAR_IN_WORD, &second, &secondLength);
  if (!first) return nullptr;
  // Every command level: only the attribute tables are wanted.
  MqscScope scope{};
  // The lookup mode follows the console's client and pylo settings, so the attribute tables match
  // the mode the command ran in.
  scope.mode = (ctx->local.ccdtMode ? MQSC_MODE_CLIENT : 0u) | (ctx->local.pyloMode ? MQSC_MODE_PYLO : 0u);
  return mqscGetCommandByName(&scope, first, firstLength, second ? second : "", second ? secondLength : 0);
}

int cmdResponseEnumeration(CslConsole* ctx, const Lexeme* contextItem, const Lexeme* variable,
                           Lexeme* result) {
  const CmdResponse* response = ctx->script.response;
  // Applies only inside a foreach whose command is known, and only when the context item is a
  // variable.
  if (!response || !response->command || !contextItem || contextItem->type != LEX_VAR) return 0;
  // The variable must be a bare name, with count 0 and no short or long qualifier.
  if (variable->count != 0 || variable->qualifier != LEX_QUAL_NONE) return 0;
  const char* context = contextItem->pointer;
  const char* name = variable->pointer;
  // Names starting with "@" or "_" never take part in the enumeration rule.
  if (*context == '@' || *context == '_' || *name == '@' || *name == '_') return 0;
  int ambiguous = 0;
  const MqscField* field = mqscFindField(response->command, context, lexLength(contextItem),
                                         MQSC_FIND_NO_CLAUSES, &ambiguous);
  if (!field || !field->values) return 0;
  int length = lexLength(variable);
  const MqscValue* v = mqscNamedValue(field, name, length);
  if (!v) return 0;
  // A leading "!" is dropped from the keyword. The length used is that of the variable's name, not
  // of the keyword.
  lexSetString(result, *v->keyword == '!' ? v->keyword + 1 : v->keyword, length);
  return 1;
}

// Unlike cslGetLastResponse, this does not skip a message line. A bare "(" after a blank gives a
// keyword of length 0, which does not count as an attribute.
int cmdResponseHasAttributes(const char* text, int length) {
  const char* cursor = text;
  const char* end = text + length;
  const char* keyword = nullptr;
  const char* value = nullptr;
  const char* stop = nullptr;
  int keywordLength = 0;
  while (nextKeyword(&cursor, end, &keyword, &keywordLength, &value, &stop))
    if (value && keywordLength > 0) return 1;
  return 0;
}

char* cslGetLastResponse(CslConsole* ctx) {
  const CmdResponse* response = ctx->script.response;
  if (!response) return nullptr;
  std::string out;
  // QSGQM comes first, ahead of the attributes taken from the text.
  if (response->qsgqm[0]) out = std::string("QSGQM(") + response->qsgqm + ")";
  const char* end = response->text + response->length;
  const char* cursor = skipMessage(response->text, end);
  const char* keyword = nullptr;
  const char* value = nullptr;
  const char* stop = nullptr;
  int keywordLength = 0;
  while (nextKeyword(&cursor, end, &keyword, &keywordLength, &value, &stop)) {
    if (!out.empty()) out += ' ';
    out.append(keyword, static_cast<size_t>(keywordLength));
    if (!value) continue;
    out += '(';
    appendValue(out, keyword, keywordLength, value, stop);
    out += ')';
  }
  // Returns null when the allocation fails. The caller receives a new copy tagged "LASTRESP".
  auto* text = static_cast<char*>(CSGetMem(out.size() + 1, "LASTRESP"));
  if (text) std::memcpy(text, out.c_str(), out.size() + 1);
  return text;
}
