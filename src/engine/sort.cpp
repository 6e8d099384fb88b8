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

bool isSorted(const CslLine* line) {
  return (line->flags & (MQT_LF_DETAIL | MQT_LF_SELECTED)) == (MQT_LF_DETAIL | MQT_LF_SELECTED);
}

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

// Relinks the lines between echo and after (the line that followed them, or
// null) in the new order.
void relink(CslConsole* ctx, CslLine* echo, const std::vector<CslLine*>& order, CslLine* after) {
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  CslLine* previous = echo;
  for (CslLine* l : order) {
    previous->next = l;
    l->prev = previous;
    previous = l;
  }
  previous->next = after;
  if (after) after->prev = previous;
  else s.newest = previous;
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, echo, 0);
}

}  // namespace

void cslSortResponses(CslConsole* ctx, MqtRequest* r) {
  MqtFilter* sort = mqtFindFilter(r, MQT_FILTER_SORT);
  if (!sort || !sort->expression) return;
  CslScreenGuard guard(ctx);
  CslLine* echo = r->line;
  if (r->flags & MQT_RF_MULTI_SCOPE) deleteMemberCompletions(ctx, echo);
  std::vector<CslLine*> lines = requestLines(echo);
  // Only the objects the filters kept are shown, so only they are sorted; the
  // others keep their places.
  std::vector<CslLine*> details;
  for (CslLine* l : lines) {
    if (isSorted(l)) details.push_back(l);
  }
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
  // The sorted lines take the places the detail lines had; other lines stay.
  size_t next = 0;
  std::vector<CslLine*> order;
  order.reserve(lines.size());
  for (CslLine* l : lines) order.push_back(isSorted(l) ? keys[next++].line : l);
  releaseKeys(keys);
  relink(ctx, echo, order, lines.back()->next);
}
