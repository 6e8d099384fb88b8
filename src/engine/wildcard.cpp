// Client-side wildcards of DISPLAY commands: a kind-3 filter record per pattern
// and the command rewritten to ask for a superset.
#include "engine/wildcard.h"

#include <cctype>
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "engine/keyword.h"
#include "engine/prepare.h"
#include "mqi/mqi.h"
#include "startup/console.h"

namespace {

// ALL rows apply everywhere. z/OS rows apply only to z/OS, and any other row applies only to
// platforms other than z/OS.
bool applies(int rowPlatform, int platform) {
  if (rowPlatform == MQT_WC_ALL) return true;
  return (rowPlatform == MQT_WC_ZOS) == (platform == MQPL_ZOS);
}

// A match needs equal lengths as well as equal characters, ignoring case, so a prefix of the word
// does not count.
bool sameWord(const char* word, const char* keyword, int length) {
  return static_cast<int>(std::strlen(word)) == length &&
         memicmp(word, keyword, static_cast<size_t>(length)) == 0;
}

// The position of the first wildcard character when the value needs the
// program's matching (a "?", or a "*" before the last character); -1 when the
// queue manager evaluates it itself.
int firstWildcard(const char* value, int length) {
  // Examples: "AB*" gives -1, since a trailing "*" is left to the queue manager; "A*B" gives 1;
  // "A?" gives 1.
  int first = -1;
  bool needed = false;
  for (int i = 0; i < length; i++) {
    if (value[i] != '*' && value[i] != '?') continue;
    if (first < 0) first = i;
    if (value[i] == '?' || i < length - 1) needed = true;
  }
  return needed ? first : -1;
}

// Allocates length + suffix + 1 bytes. The suffix is copied with its terminator, and only the
// copied text is uppercased.
char* copyText(const char* text, int length, const char* suffix, bool upper) {
  size_t extra = std::strlen(suffix);
  auto* copy = static_cast<char*>(CSGetMem(static_cast<size_t>(length) + extra + 1, "MQSCFILTER"));
  if (!copy) return nullptr;
  for (int i = 0; i < length; i++) {
    copy[i] = upper ? static_cast<char>(toupper(static_cast<unsigned char>(text[i]))) : text[i];
  }
  std::memcpy(copy + length, suffix, extra + 1);
  return copy;
}

// The filter record of one pattern; false when storage is short (reported).
bool addRecord(MqtPrepare* p, const char* replyKeyword, const char* value, int length, int quoted) {
  MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_WILDCARD);
  if (!f) return false;
  // The record's text is the reply keyword uppercased with "(" appended, for example "abc" becomes
  // "ABC(" with length 4.
  f->text = copyText(replyKeyword, static_cast<int>(std::strlen(replyKeyword)), "(", true);
  // Quoted values keep their case; unquoted ones are matched in uppercase.
  f->pattern = copyText(value, length, "", !quoted);
  if (!f->text || !f->pattern) {
    cslSetStatus(p->ctx, CSL_ST_INTERNAL);
    return mqtPrepareError(p, "Unable to allocate storage");
  }
  f->length = static_cast<int>(std::strlen(f->text));
  f->patternLength = length;
  return true;
}

bool isDisplayVerb(const char* text) {
  while (*text == ' ' || *text == '\t') text++;
  size_t n = std::strcspn(text, " \t(");
  return (n == 3 && memicmp(text, "DIS", 3) == 0) || (n == 7 && memicmp(text, "DISPLAY", 7) == 0);
}

}  // namespace

// The first pass matches command keywords. The second accepts a reply keyword typed directly. Both
// passes return the reply keyword.
const char* FindWildcardReplace(const char* keyword, int length, int platform) {
  for (const MqtWildcardReplace* r = WildcardReplace; r->command; r++) {
    if (applies(r->platform, platform) && sameWord(r->command, keyword, length)) return r->reply;
  }
  for (const MqtWildcardReplace* r = WildcardReplace; r->command; r++) {
    if (applies(r->platform, platform) && sameWord(r->reply, keyword, length)) return r->reply;
  }
  return nullptr;
}

int mqtCheckMQSCWildcards(MqtPrepare* p) {
  CslConsole* ctx = p->ctx;
  // Returns 1 without doing anything in CCDT or Pylo mode, or when the verb is not DIS or DISPLAY.
  if (ctx->local.ccdtMode || ctx->local.pyloMode || !isDisplayVerb(p->text.text)) return 1;
  char* text = p->text.text;
  const char* end = text + std::strlen(text);
  const char* cursor = text;
  int keywordLength;
  const char* open;
  while (const char* keyword = mqtNextValueKeyword(&cursor, end, &keywordLength, &open)) {
    const char* value;
    const char* valueEnd;
    int length, quoted;
    if (!GetAttrValue(ctx, p->number, MQT_KW_REPORT, keyword, keywordLength, open, end, &value,
                      &length, &valueEnd, &quoted)) {
      return 0;
    }
    // The scan goes on just past the value.
    cursor = valueEnd < end ? valueEnd + 1 : end;
    int wildcard = firstWildcard(value, length);
    if (wildcard < 0) continue;
    const char* reply = FindWildcardReplace(keyword, keywordLength, p->def->platform);
    // A keyword without a replacement row keeps its value as typed.
    if (!reply) continue;
    if (!addRecord(p, reply, value, length, quoted)) return 0;
    // value points into text, so this is the first wildcard in place. For "A?B" (length 3,
    // wildcard 1) the "?" becomes "*" and the 1 character after it goes to mqtCutClause, which
    // leaves the generic "A*".
    char* at = text + (value - text) + wildcard;
    *at = '*';
    mqtCutClause(&p->text, at + 1, length - wildcard - 1);
  }
  return 1;
}
