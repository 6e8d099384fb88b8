// cslDoReformatRequest: the raw reply lines of a request become what the user
// sees.  Earlier formatted lines are deleted first, so the same request can be
// formatted again after a presentation setting changed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/text.h"
#include "console/linestore.h"
#include "console/screenstate.h"
#include "engine/format.h"
#include "engine/replydetail.h"
#include "startup/console.h"
#include "startup/dispatch.h"
#include "vocabulary/mqsc_lookup.h"

namespace {

bool isRaw(const CslLine* l) { return (l->type & MQT_LT_RAW) == MQT_LT_RAW; }
bool isDetail(const CslLine* l) { return isRaw(l) && (l->flags & MQT_LF_DETAIL); }
bool inRequest(const CslLine* l, const CslLine* echo) { return l && l->group == echo->group; }

// The echo text without its time stamp ("[hh:mm:ss] ").
const char* commandText(const CslLine* echo, int* length) {
  const char* t = echo->text;
  int n = echo->length;
  if (n >= 11 && t[0] == '[' && t[3] == ':' && t[6] == ':' && t[9] == ']' && t[10] == ' ') {
    t += 11;
    n -= 11;
  }
  *length = n;
  return t;
}

// The command described by the request's clauses, else found from its verb and
// object type.
const MqscCommand* requestCommand(CslConsole* ctx, const MqtRequest* r) {
  for (const MqtFilter* f = r->filters; f; f = f->next) {
    if (f->command) return f->command;
  }
  int length = 0;
  const char* text = commandText(r->line, &length);
  const char* end = text + length;
  const char* words[2] = {nullptr, nullptr};
  int lengths[2] = {0, 0};
  const char* p = text;
  for (int w = 0; w < 2; w++) {
    while (p < end && (*p == ' ' || *p == '\t')) p++;
    words[w] = p;
    while (p < end && *p != ' ' && *p != '\t' && *p != '(') p++;
    lengths[w] = static_cast<int>(p - words[w]);
  }
  if (lengths[0] == 0) return nullptr;
  MqscScope scope;
  cslCommandScope(ctx, &scope);
  return mqscGetCommandByName(&scope, words[0], lengths[0], words[1], lengths[1]);
}

void setObject(MqtRequest* r, CslLine* line) {
  const MqtGroup* g = mqtLineGroup(line);
  mqtSetReplyObject(r, line->text, line->length, g ? g->tag : nullptr, g ? g->tagLength : 0);
}

// The detail line passes the filters (when filtered): as tried on its arrival,
// else tried now.
bool selects(MqtFormat* f, CslLine* l, bool filter) {
  if (!filter) return true;
  if (mqtArrivalResultHolds(l)) return (l->flags & MQT_LF_PASSED) != 0;
  setObject(f->request, l);
  return mqtCheckFilters(f->ctx, f->request) != 0;
}

// Deletes the formatted lines of an earlier run and marks the detail lines
// that pass the filters, in one walk; f->selected lists them.  Lines filtered as
// they came have passed already; unfiltered requests keep all.
void selectObjects(MqtFormat* f, bool filtered) {
  MqtRequest* r = f->request;
  bool filter = filtered && !(r->flags & MQT_RF_FILTER_ON_ARRIVAL) && mqtHasSelectingFilters(r);
  for (CslLine* l = f->echo->next; inRequest(l, f->echo);) {
    CslLine* next = l->next;
    if (l->flags & MQT_LF_FORMATTED) {
      cslDeleteLine(f->ctx, CSL_SCN_OUTPUT, l, 1);
    } else if (isDetail(l)) {
      l->flags &= ~(MQT_LF_SELECTED | MQT_LF_SHOWN);
      f->received++;
      if (selects(f, l, filter)) {
        l->flags |= MQT_LF_SELECTED;
        f->matchedTotal++;
        f->selected.push_back(l);
      }
    }
    l = next;
  }
}

// The selected detail lines within the limit (of filtered requests), in their
// final order.
void markShown(MqtFormat* f, bool limited) {
  uint32_t count = 0;
  for (CslLine* l : f->selected) {
    if (limited && count >= f->limit) break;
    count++;
    l->flags |= MQT_LF_SHOWN;
  }
}

uint32_t limitOf(const CslConsole* ctx, const MqtRequest* r) {
  const MqtFilter* maxresp = mqtFindFilter(r, MQT_FILTER_MAXRESP);
  int32_t limit = maxresp ? maxresp->limit : ctx->set.defmaxresp;
  return limit > 0 ? static_cast<uint32_t>(limit) : 0;
}

// Walks the raw lines and writes the formatted lines after each of them; the
// last line of the request.
CslLine* formatLines(MqtFormat* f, bool limited) {
  CslLine* last = f->echo;
  for (CslLine* line = f->echo->next; inRequest(line, f->echo);) {
    CslLine* next = line->next;
    last = line;
    if (!isRaw(line)) {
      line = next;
      continue;
    }
    f->seen++;
    bool skip = false;
    if (line->flags & MQT_LF_DETAIL) {
      f->groupReceived++;
      skip = !(line->flags & MQT_LF_SELECTED);
      if (!skip) {
        f->matched++;
        f->groupMatched++;
        skip = limited && !(line->flags & MQT_LF_SHOWN);
      }
      if (!skip) {
        f->shown++;
        f->lastShown = line;
      }
    }
    if (!skip) {
      if (line->flags & MQT_LF_DISTRIBUTED) cslProcessDistRaw(f, &last, line);
      else cslProcessZOSRaw(f, &last, line);
    }
    line = next;
  }
  return last;
}

void noteLine(MqtFormat* f, CslLine** last, const char* text, uint32_t type) {
  mqtOutputUnformatted(f, last, MQT_LT_ATTRS, "", 0);
  mqtOutputUnformatted(f, last, type, text, static_cast<int>(std::strlen(text)));
}

// The lines that close the output: limits at the source, limit and totals,
// nothing matched.
void closeOutput(MqtFormat* f, CslLine** last, bool display) {
  MqtRequest* r = f->request;
  if (r->flags & MQT_RF_FAILED) return;
  if (r->flags & MQT_RF_DATA_INCOMPLETE) noteLine(f, last, "Responses limited as requested", MQT_LT_ATTRS);
  if (r->flags & MQT_RF_MAX_SOURCES) noteLine(f, last, "Source records limited as requested", MQT_LT_ATTRS);
  if (r->flags & MQT_RF_COLLATE_UNSUITABLE) {
    noteLine(f, last, "One or more streams not suitable for this Collation Type", MQT_LT_ATTRS);
  }
  if (!display) return;
  if (f->ctx->set.options & OPT_DISTOTALS) {
    mqtAddCommandTotals(f, last, 0);
  } else if (f->matched > f->limit) {
    // The count of matched objects says how many were held back.
    char text[80];
    int n = std::snprintf(text, sizeof text, "Only %u of %u shown as requested", f->shown, f->matched);
    mqtOutputUnformatted(f, last, MQT_LT_ATTRS, text, n);
  }
  if (f->matched == 0) {
    const char* text = "No matching responses received";
    mqtOutputUnformatted(f, last, MQT_LT_FAILED, text, static_cast<int>(std::strlen(text)));
  }
}

// In line mode lines already written stay written; when the output had passed
// the raw lines (which are never written), it resumes before them so that the
// new formatted lines are written.
void keepFlushPosition(CslConsole* ctx, CslLine* echo) {
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  if (!s.flushed || !inRequest(s.flushed, echo) || s.flushed == echo) return;
  while (s.flushed != echo && isRaw(s.flushed)) s.flushed = s.flushed->prev;
}

void keepScrollValid(CslConsole* ctx) {
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  if (s.scroll > s.rows) s.scroll = s.rows;
  if (s.scroll < 0) s.scroll = 0;
}

}  // namespace

CslLine* cslDoReformatRequest(CslConsole* ctx, MqtRequest* r) {
  if (!r || !r->line) return nullptr;
  CslScreenGuard guard(ctx);
  CslLine* echo = r->line;
  // The echo line, and with it the request, must survive the purges that the
  // new lines may cause.
  uint32_t protect = echo->flags & CSL_LF_PROTECTED;
  echo->flags |= CSL_LF_PROTECTED;
  r->flags = (r->flags & ~MQT_RF_MULTI_LINE) | MQT_RF_FORMATTING;
  MqtFormat f{};
  f.ctx = ctx;
  f.request = r;
  f.echo = echo;
  f.command = requestCommand(ctx, r);
  f.modifiers = (r->flags & MQT_RF_MODIFIERS) ? mqtFindFilter(r, MQT_FILTER_MODIFIERS) : nullptr;
  f.limit = limitOf(ctx, r);
  f.formatting = (ctx->set.options & OPT_FORMATTING) != 0;
  f.width = ctx->display.width > 0 ? ctx->display.width : 80;
  f.mode = MQT_FMT_STANDARD;
  bool display = (r->flags & MQT_RF_DISPLAY) != 0;
  // Only displays that did not fail are filtered, sorted, limited and laid out
  // in columns.
  bool filtered = display && !(r->flags & MQT_RF_FAILED);
  selectObjects(&f, filtered);
  if (filtered && (r->flags & MQT_RF_SORTED)) cslSortResponses(ctx, r, &f.selected);
  markShown(&f, filtered);
  if (filtered) cslCheckColumns(&f);
  CslLine* last = formatLines(&f, filtered);
  if (static_cast<int32_t>(r->number) == ctx->display.currentRequest) {
    if (f.lastShown) setObject(r, f.lastShown);
    else mqtSetReplyObject(r, nullptr, 0, nullptr, 0);
  }
  closeOutput(&f, &last, display);
  cslFreeColumns(&f);
  r->flags &= ~(MQT_RF_FORMATTING | MQT_RF_HAS_LINES);
  echo->flags = (echo->flags & ~(CSL_LF_REPLIED | CSL_LF_PROTECTED | CSL_LF_VISIBLE)) | protect |
                CSL_LF_FORMATTED;
  // Conditional separators show between objects that take several lines.
  if (r->flags & MQT_RF_MULTI_LINE) echo->flags |= CSL_LF_VISIBLE;
  for (CslLine* l = echo->next; l && l->group == echo->group; l = l->next) {
    if (l->owner == echo) l->flags = (l->flags & ~CSL_LF_VISIBLE) | (echo->flags & CSL_LF_VISIBLE);
  }
  keepFlushPosition(ctx, echo);
  cslRenumberLines(ctx, CSL_SCN_OUTPUT, echo, 0);
  keepScrollValid(ctx);
  cslInvalidate(ctx, CSL_INV_ALL);
  return last;
}

void cslReformatOutput(CslConsole* ctx) {
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  std::vector<MqtRequest*> requests;
  for (CslLine* l = s.oldest; l; l = l->next) {
    MqtRequest* r = mqtRequestRecord(l);
    if (r && (r->flags & MQT_RF_COMPLETE)) requests.push_back(r);
  }
  // The first line not yet written, when the reformatting keeps it: an echo line,
  // a raw reply line or a line of no complete request.
  CslLine* unwritten = s.flushed ? s.flushed->next : s.oldest;
  bool kept = !unwritten || isRaw(unwritten) || mqtRequestRecord(unwritten);
  for (size_t i = 0; !kept && i < requests.size(); i++) {
    if (requests[i]->line->group == unwritten->group) break;
    if (i + 1 == requests.size()) kept = true;
  }
  for (MqtRequest* r : requests) cslDoReformatRequest(ctx, r);
  // Output already written stays as it was written: the new layout of those
  // requests is kept in the store (for the screen and for scripts) without being
  // written a second time.
  if (kept) s.flushed = unwritten ? unwritten->prev : s.newest;
}

void StoreFailedResponse(CslConsole* ctx, MqtRequest* r, const char* text, int length) {
  if (!r || (r->flags & MQT_RF_FAILURE_STORED)) return;
  if (static_cast<int32_t>(r->number) != ctx->display.currentRequest) return;
  if (mqtZOSMessage(text, length, "CSQN205I")) return;
  int n = 0;
  while (n < length && text[n] != '\r' && text[n] != '\n') n++;
  std::snprintf(ctx->dispatch.failedResponse, sizeof ctx->dispatch.failedResponse, "%.*s", n, text);
  r->flags |= MQT_RF_FAILURE_STORED;
}
