// The clauses =FIND, =WHERE, =SORT, =SORTD and =MAXRESP: each is cut out of the
// command text and becomes a filter record of the request.
#include <cstring>

#include "common/memory.h"
#include "common/text.h"
#include "engine/filtervars.h"
#include "engine/keyword.h"
#include "engine/prepare.h"
#include "engine/report.h"
#include "startup/console.h"
#include "vocabulary/mqsc.h"

namespace {

constexpr int kExpressionFlags = MQT_KW_REPORT | MQT_KW_EXPRESSION;

// Names a clause uses in its messages.
struct ClauseNames {
  const char* unrecognised;  // the command is not known
  const char* unsuitable;    // the command does not take the clause
  const char* syntax;        // the expression failed without a message
};

const ClauseNames kWhere{"Unrecognised command to use =WHERE() clause",
                         "Command is not suitable for =WHERE() clause", "=WHERE() Syntax error"};
const ClauseNames kSort{"Unrecognised command to use =SORT() or =SORTD() clause",
                        "Command is not suitable for =SORT() or =SORTD() clause",
                        "=SORT() Syntax error"};
const ClauseNames kMaxResp{"Unrecognised command to use =MAXRESP() clause",
                           "Command is not suitable for =MAXRESP() clause", nullptr};

bool isDisplay(const MqscCommand* c) { return c->level.verbClass == MQSC_VERB_DISPLAY; }
bool isResetQstats(const MqscCommand* c) {
  return c->level.verbClass == MQSC_VERB_RESET && c->objType && stricmp(c->objType, "QSTATS") == 0;
}
bool isAlter(const MqscCommand* c) { return c->level.verbClass == MQSC_VERB_ALTER; }

// The command the clause applies to, when it takes the clause; null after the
// message.  ALTER takes =WHERE in client-table mode.
const MqscCommand* clauseCommand(MqtPrepare* p, const ClauseNames& names, bool alterToo) {
  const MqscCommand* c = mqtPrepareCommand(p);
  if (!c) {
    mqtPrepareError(p, names.unrecognised);
    return nullptr;
  }
  if (isDisplay(c) || isResetQstats(c) || (alterToo && isAlter(c))) return c;
  mqtPrepareError(p, names.unsuitable);
  return nullptr;
}

// A copy of the value as the record's text (tag "MQSCFILTER"); false when
// storage is short (reported).
bool keepText(MqtPrepare* p, MqtFilter* f, const char* prefix, const char* text, int length,
              const char* suffix) {
  size_t a = std::strlen(prefix), b = std::strlen(suffix);
  auto* copy = static_cast<char*>(CSGetMem(a + static_cast<size_t>(length) + b + 1, "MQSCFILTER"));
  if (!copy) {
    cslSetStatus(p->ctx, CSL_ST_INTERNAL);
    return mqtPrepareError(p, "Unable to allocate storage");
  }
  std::memcpy(copy, prefix, a);
  std::memcpy(copy + a, text, static_cast<size_t>(length));
  std::memcpy(copy + a + length, suffix, b + 1);
  f->text = copy;
  f->length = static_cast<int>(a + static_cast<size_t>(length) + b);
  return true;
}

// Parses the expression of a WHERE or SORT record; false after the message.
bool parseExpression(MqtPrepare* p, MqtFilter* f, const MqtClause& c, bool sortKey,
                     bool caseSensitive, const ClauseNames& names) {
  if (!keepText(p, f, "", c.value, c.valueLength, "")) return false;
  char* error = nullptr;
  int base = static_cast<int>(c.value - p->text.text);
  if (mqtParseFilterExpression(f, base, sortKey, caseSensitive, &error)) return true;
  mqtPrepareError(p, error && *error ? error : names.syntax);
  CSFreeMemInd(error);
  return false;
}

bool optionOn(const MqtPrepare* p, uint32_t option) { return (p->ctx->set.options & option) != 0; }

// One =SORT or =SORTD clause; false when it failed.  *found when there was one.
bool sortClause(MqtPrepare* p, const char* keyword, bool descending, bool* found) {
  MqtClause c;
  if (!mqtFindKeyword(p->ctx, p->number, kExpressionFlags, p->text.text, -1, keyword, &c)) return false;
  if (!c.clause) return true;
  if (*found) return mqtPrepareError(p, "You can only have one =SORT() or =SORTD() clause");
  *found = true;
  const MqscCommand* command = clauseCommand(p, kSort, false);
  if (!command) return false;
  MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_SORT);
  if (!f) return false;
  f->command = command;
  if (!parseExpression(p, f, c, true, optionOn(p, OPT_CSSORT), kSort)) return false;
  mqtCutClause(&p->text, c.clause, c.clauseLength);
  p->request->flags |= MQT_RF_SORTED | (descending ? MQT_RF_SORT_DESCENDING : 0);
  return true;
}

// A limit of up to nine digits.
bool parseLimit(const MqtClause& c, int32_t* limit) {
  if (c.valueLength < 1 || c.valueLength > 9) return false;
  int32_t n = 0;
  for (int i = 0; i < c.valueLength; i++) {
    if (c.value[i] < '0' || c.value[i] > '9') return false;
    n = n * 10 + (c.value[i] - '0');
  }
  *limit = n;
  return true;
}

}  // namespace

int mqtCheckFind(MqtPrepare* p) {
  for (;;) {
    MqtClause c;
    if (!mqtFindKeyword(p->ctx, p->number, MQT_KW_REPORT, p->text.text, -1, "=FIND", &c)) return 0;
    if (!c.clause) return 1;
    MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_FIND);
    if (!f || !keepText(p, f, "*", c.value, c.valueLength, "*")) return 0;
    f->exact = c.quoted ? 1 : 0;
    mqtCutClause(&p->text, c.clause, c.clauseLength);
  }
}

int mqtCheckWhere(MqtPrepare* p) {
  const MqscCommand* command = nullptr;
  for (;;) {
    MqtClause c;
    if (!mqtFindKeyword(p->ctx, p->number, kExpressionFlags, p->text.text, -1, "=WHERE", &c)) return 0;
    if (!c.clause) return 1;
    if (!command) command = clauseCommand(p, kWhere, p->ctx->local.ccdtMode != 0);
    if (!command) return 0;
    MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_WHERE);
    if (!f) return 0;
    f->command = command;
    if (!parseExpression(p, f, c, false, optionOn(p, OPT_CSWHERE), kWhere)) return 0;
    mqtCutClause(&p->text, c.clause, c.clauseLength);
  }
}

int mqtCheckSort(MqtPrepare* p) {
  bool found = false;
  for (;;) {
    bool had = found;
    if (!sortClause(p, "=SORT", false, &found) || !sortClause(p, "=SORTD", true, &found)) return 0;
    if (found == had) return 1;  // a round found nothing more
  }
}

int mqtCheckMaxResp(MqtPrepare* p) {
  bool found = false;
  for (;;) {
    MqtClause c;
    if (!mqtFindKeyword(p->ctx, p->number, kExpressionFlags, p->text.text, -1, "=MAXRESP", &c)) return 0;
    if (!c.clause) return 1;
    if (found) return mqtPrepareError(p, "You can only have one =MAXRESP() clause");
    found = true;
    if (!clauseCommand(p, kMaxResp, false)) return 0;
    int32_t limit;
    if (!parseLimit(c, &limit)) return mqtPrepareError(p, "=MAXRESP() should specify an integer");
    MqtFilter* f = mqtAllocateFilter(p->request, MQT_FILTER_MAXRESP);
    if (!f) return 0;
    f->limit = limit;
    mqtCutClause(&p->text, c.clause, c.clauseLength);
  }
}
