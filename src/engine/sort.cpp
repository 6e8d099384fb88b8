// =SORT and =SORTD: the selected detail lines of a request in the order of their
// sort keys.  Equal keys come out in the reverse of their arrival order (as an
// insertion before the first element whose key is not smaller gives them),
// from one key evaluation per object and an O(n log n) sort.
#include <algorithm>
#include <vector>

#include "console/linestore.h"
#include "console/screenstate.h"
#include "engine/format.h"
#include "engine/replydetail.h"
#include "script/convert.h"
#include "script/expression.h"
#include "startup/console.h"

namespace {

struct SortKey {
  Lexeme value;
  size_t arrival;
  CslLine* line;
};

bool isCompletion(const CslLine* line) {
  return mqtZOSMessage(line->text, line->length, "CSQ9022I") ||
         mqtZOSMessage(line->text, line->length, "CSQ9023E");
}

// The lines of the request after its echo line.
std::vector<CslLine*> requestLines(CslLine* echo) {
  std::vector<CslLine*> lines;
  for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) lines.push_back(l);
  return lines;
}

// The completion lines of the individual queue managers of a multi-scope
// request go: sorted objects no longer stand in their queue manager's share.
void deleteMemberCompletions(CslConsole* ctx, CslLine* echo) {
  for (CslLine* l : requestLines(echo)) {
    if (isCompletion(l) && mqtLineGroup(l)) cslDeleteLine(ctx, CSL_SCN_OUTPUT, l, 1);
  }
}

void releaseKeys(std::vector<SortKey>& keys) {
  for (SortKey& k : keys) expReleaseLex(&k.value, 0);
}

// One key per detail line; false when an evaluation failed.
bool evaluateKeys(MqtRequest* r, MqtFilter* sort, const std::vector<CslLine*>& details,
                  std::vector<SortKey>* keys) {
  keys->reserve(details.size());
  for (size_t i = 0; i < details.size(); i++) {
    CslLine* line = details[i];
    const MqtGroup* g = mqtLineGroup(line);
    mqtSetReplyObject(r, line->text, line->length, g ? g->tag : nullptr, g ? g->tagLength : 0);
    SortKey k{};
    k.arrival = i;
    k.line = line;
    if (!mqtEvaluateFilter(sort, &k.value)) return false;
    keys->push_back(k);
  }
  return true;
}

// Puts the sorted lines in the places the sorted lines had, in their new
// order; the lines between them stay where they are.  Each place is known by
// the line that stays before it (or, for places next to each other, by the
// place before), so that only the sorted lines are unlinked and linked again.
void placeSorted(CslConsole* ctx, CslLine* echo, const std::vector<CslLine*>& places,
                 const std::vector<SortKey>& keys) {
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  size_t n = places.size();
  std::vector<CslLine*> staysBefore(n);
  for (size_t i = 0; i < n; i++) {
    bool nextToPrevious = i > 0 && places[i]->prev == places[i - 1];
    staysBefore[i] = nextToPrevious ? nullptr : places[i]->prev;
  }
  for (CslLine* l : places) {
    l->prev->next = l->next;
    if (l->next) l->next->prev = l->prev;
    else s.newest = l->prev;
  }
  for (size_t i = 0; i < n; i++) {
    CslLine* at = staysBefore[i] ? staysBefore[i] : keys[i - 1].line;
    CslLine* l = keys[i].line;
    l->prev = at;
    l->next = at->next;
    if (at->next) at->next->prev = l;
    else s.newest = l;
    at->next = l;
  }
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, echo, 0);
}

}  // namespace

void cslSortResponses(CslConsole* ctx, MqtRequest* r, std::vector<CslLine*>* selected) {
  MqtFilter* sort = mqtFindFilter(r, MQT_FILTER_SORT);
  if (!sort || !sort->expression) return;
  CslScreenGuard guard(ctx);
  CslLine* echo = r->line;
  if (r->flags & MQT_RF_MULTI_SCOPE) deleteMemberCompletions(ctx, echo);
  // Only the objects the filters kept are shown, so only they are sorted; the
  // others keep their places.
  const std::vector<CslLine*>& details = *selected;
  if (details.size() < 2) return;
  std::vector<SortKey> keys;
  if (!evaluateKeys(r, sort, details, &keys)) {
    releaseKeys(keys);
    return;
  }
  int exact = (ctx->set.options & OPT_CSSORT) ? 1 : 0;
  bool descending = (r->flags & MQT_RF_SORT_DESCENDING) != 0;
  ExpContext* expression = sort->expression;
  // A merge sort stays within bounds even if mixed value types do not order
  // consistently.
  std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
    int c = expCompareLex(expression, &a.value, &b.value, exact);
    if (descending) c = -c;
    if (c != 0) return c < 0;
    return a.arrival > b.arrival;
  });
  releaseKeys(keys);
  placeSorted(ctx, echo, details, keys);
  for (size_t i = 0; i < keys.size(); i++) (*selected)[i] = keys[i].line;
}
