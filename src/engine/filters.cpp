// Request records on echo lines, their filter records, and the test of a reply
// object against the filters.
#include "engine/filters.h"

#include <cstddef>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <mutex>
#include <new>

#include "common/memory.h"
#include "common/text.h"
#include "common/tree.h"
#include "console/locks.h"
#include "console/screenstate.h"
#include "engine/attrtext.h"
#include "engine/replylines.h"
#include "engine/report.h"
#include "script/convert.h"
#include "script/expression.h"
#include "script/match.h"
#include "startup/console.h"
#include "startup/options.h"
#include "startup/startup.h"

namespace {

// A request record and the attachment that carries it, in one block: the line
// store frees the block, the release function what the record owns.
struct RequestBlock {
  CslAttachment attachment;
  MqtRequest request;
};

struct GroupBlock {
  CslAttachment attachment;
  MqtGroup group;
};

// The request each console's replies went to last, so that the replies of one
// request find it without walking its lines.  A few consoles at most exist in
// a process; beyond that requests are found by walking.
struct RecentRequest {
  CslConsole* ctx;
  MqtRequest* request;
};

// A console keeps its slot once claimed. When all eight slots are taken, further consoles get
// none, and mqtFindRequest walks lines for them.
constexpr int kRecentSlots = 8;
std::mutex gRecentLock;
RecentRequest gRecent[kRecentSlots];

// Callers hold gRecentLock. Returns the console's own slot wherever it lies. Otherwise, with
// claim, it returns the first empty slot, now taken for ctx, or null when every slot is taken.
RecentRequest* recentOf(CslConsole* ctx, bool claim) {
  RecentRequest* free = nullptr;
  for (RecentRequest& r : gRecent) {
    if (r.ctx == ctx) return &r;
    if (!r.ctx && !free) free = &r;
  }
  if (claim && free) free->ctx = ctx;
  return claim ? free : nullptr;
}

void remember(CslConsole* ctx, MqtRequest* request) {
  std::lock_guard<std::mutex> guard(gRecentLock);
  if (RecentRequest* r = recentOf(ctx, true)) r->request = request;
}

void forget(CslConsole* ctx, const MqtRequest* request) {
  std::lock_guard<std::mutex> guard(gRecentLock);
  RecentRequest* r = recentOf(ctx, false);
  // Clears the slot only when it still names this request, so a newer request remembered since is
  // kept.
  if (r && r->request == request) r->request = nullptr;
}

MqtRequest* recentRequest(CslConsole* ctx, uint32_t number) {
  std::lock_guard<std::mutex> guard(gRecentLock);
  RecentRequest* r = recentOf(ctx, false);
  // A cached request with another number gives null, which sends mqtFindRequest to the walk.
  return r && r->request && r->request->number == number ? r->request : nullptr;
}

void freeFilter(MqtFilter* f) {
  CSFreeMemInd(f->text);
  CSFreeMemInd(f->pattern);
  if (f->expression) expDeleteExpression(&f->expression);
  CSTreeDelete(&f->names, nullptr, nullptr);
  CSFreeMem(f);
}

void releaseRequest(void* object) {
  auto* request = static_cast<MqtRequest*>(object);
  // The cache entry goes first, so recentRequest cannot hand out this record once its block is
  // freed.
  forget(request->ctx, request);
  mqtForgetMarker(request);
  mqtFreeAttrIndex(&request->attributes);
  CSFreeMemInd(request->command);
  while (MqtFilter* f = request->filters) {
    request->filters = f->next;
    freeFilter(f);
  }
}

bool isEcho(const CslLine* line) { return (line->type & (CSL_LT_TYPED | CSL_LT_SCRIPT)) != 0; }

// Kind 2: the expression holds for the object.  A failed evaluation drops it.
bool whereHolds(CslConsole* ctx, MqtFilter* f) {
  Lexeme value{};
  // A failed evaluation counts as false, so the object is dropped.
  if (!mqtEvaluateFilter(f, &value)) return false;
  bool holds = expGetLexAsBool(&value) != 0;
  // The value is shown only with the E debug option and in line mode.
  if ((cslDebugOpt & DBG_E) && cslLineMode(ctx)) {
    char* text = expGetLexAsString(f->expression, &value, -1);
    mqtInfo(ctx, f->request->number, "=WHERE(%.*s) = %s", f->length, f->text, text ? text : "?");
    CSFreeMemInd(text);
  }
  expReleaseLex(&value, 0);
  return holds;
}

// Kind 3: the object's name matches the pattern the queue manager could not
// apply; an object without the keyword passes.
bool wildcardHolds(MqtFilter* f, const MqtReplyObject& o) {
  const char* value;
  int length;
  // The record's keyword ends with its "(".
  int keyword = f->length - 1;
  // With a record text "QUEUE(" of length 6, keyword is 5 and the lookup is for QUEUE.
  if (!mqtReplyAttribute(o.request, f->text, keyword, mqtAttrHash(f->text, keyword), &f->hint, &value, &length))
    return true;
  mqtUnquoteValue(&value, &length);
  return Match(value, length, f->pattern, f->patternLength) != 0;
}

// Kind 1: the text occurs in the object's text or its second text.
bool findHolds(const MqtFilter* f, const MqtReplyObject& o) {
  // exact picks Match, else Matchi. The object passes when either its text or, when present, its
  // second text matches.
  auto match = f->exact ? Match : Matchi;
  if (match(o.text, o.length, f->text, f->length)) return true;
  return o.second && match(o.second, o.secondLength, f->text, f->length);
}

}  // namespace

MqtRequest* mqtRequestRecord(const CslLine* line) {
  if (!line) return nullptr;
  for (CslAttachment* a = line->attachments; a; a = a->next) {
    if (a->kind == MQT_ATT_REQUEST) return static_cast<MqtRequest*>(a->object);
  }
  return nullptr;
}

MqtRequest* mqtFindRequest(CslConsole* ctx, uint32_t number) {
  CslScreenGuard guard(ctx);
  // The cache answers only when the console's last request has this number. Otherwise output lines
  // are walked from newest to oldest.
  if (MqtRequest* r = recentRequest(ctx, number)) return r;
  auto group = static_cast<int32_t>(number);
  for (CslLine* line = ctx->display.sections[CSL_SCN_OUTPUT].newest; line; line = line->prev) {
    // Only echo lines (typed or script) of the request's group carry the record; the group is the
    // request number taken as int32_t.
    if (line->group != group || !isEcho(line)) continue;
    if (MqtRequest* r = mqtRequestRecord(line)) {
      // The found record is cached, so the following replies of the same request skip the walk.
      remember(ctx, r);
      return r;
    }
  }
  return nullptr;
}

MqtRequest* mqtCreateRequest(CslConsole* ctx, CslLine* echo, uint32_t number) {
  void* block = CSGetMem(sizeof(RequestBlock), "MQSCREQ");
  if (!block) return nullptr;
  // Placement new value-initialises the block, so flags, filters and the other fields start at
  // zero.
  auto* b = new (block) RequestBlock{};
  MqtRequest& r = b->request;
  r.ctx = ctx;
  r.line = echo;
  r.number = number;
  if (echo->flags & CSL_LF_DISPLAY) r.flags |= MQT_RF_DISPLAY;
  b->attachment.kind = MQT_ATT_REQUEST;
  b->attachment.object = &r;
  b->attachment.release = releaseRequest;
  // The record is linked onto the echo line under the screen guard, the same guard mqtFindRequest
  // walks the lines under.
  CslScreenGuard guard(ctx);
  b->attachment.next = echo->attachments;
  echo->attachments = &b->attachment;
  remember(ctx, &r);
  return &r;
}

MqtFilter* mqtAllocateFilter(MqtRequest* request, uint16_t kind) {
  void* block = CSGetMem(sizeof(MqtFilter), "MQSCFILTER");
  if (!block) {
    mqtError(request->ctx, request->number, "Unable to allocate storage");
    cslSetStatus(request->ctx, CSL_ST_INTERNAL);
    return nullptr;
  }
  auto* f = new (block) MqtFilter{};
  f->kind = kind;
  f->request = request;
  // Filters are pushed at the head, so the list runs newest first and mqtFindFilter returns the
  // last one allocated of a kind.
  f->next = request->filters;
  request->filters = f;
  return f;
}

MqtFilter* mqtFindFilter(const MqtRequest* request, uint16_t kind) {
  if (!request) return nullptr;
  for (MqtFilter* f = request->filters; f; f = f->next) {
    if (f->kind == kind) return f;
  }
  return nullptr;
}

int mqtHasSelectingFilters(const MqtRequest* request) {
  if (!request) return 0;
  for (const MqtFilter* f = request->filters; f; f = f->next) {
    if (f->kind == MQT_FILTER_FIND || f->kind == MQT_FILTER_WHERE ||
        f->kind == MQT_FILTER_WILDCARD) {
      return 1;
    }
  }
  return 0;
}

void mqtSetReplyObject(MqtRequest* request, const char* text, int length, const char* second,
                       int secondLength) {
  request->current = MqtReplyObject{request, text, length, second, second ? secondLength : 0};
  // Clearing indexed makes the next mqtReplyAttribute index the new text before any lookup.
  request->indexed = 0;
}

int mqtReplyAttribute(MqtRequest* request, const char* name, int nameLength, uint32_t hash, int* hint,
                      const char** value, int* valueLength) {
  const MqtReplyObject& o = request->current;
  // The attribute index is built lazily, at most once per reply object, and every lookup on that
  // object shares it.
  if (!request->indexed) {
    mqtIndexAttributes(&request->attributes, o.text, o.length);
    request->indexed = 1;
  }
  return mqtIndexFind(&request->attributes, name, nameLength, hash, hint, value, valueLength);
}

int mqtEvaluateFilter(MqtFilter* f, Lexeme* value) {
  CslConsole* ctx = f->request->ctx;
  // Filters without script code, and any filter on the console's main thread, are evaluated at
  // once.
  if (!f->script || cslOnMainThread(ctx)) return expEvaluateExpression(f->expression, value);
  CSMutexGuard guard(&ctx->locks.script);
  // Off the main thread a script filter is evaluated only while scriptDetached is below the
  // request number. For example, request 12 with scriptDetached 12 is not evaluated.
  if (ctx->dispatch.scriptDetached.load() < f->request->number) {
    return expEvaluateExpression(f->expression, value);
  }
  // The flag limits the error to one line per request; every later object still gets 0.
  if (!(f->request->flags & MQT_RF_SCRIPT_STOPPED)) {
    f->request->flags |= MQT_RF_SCRIPT_STOPPED;
    mqtError(ctx, f->request->number,
             "Filter not evaluated: the script no longer waits for this reply");
  }
  return 0;
}

int mqtCheckFilters(CslConsole* ctx, MqtRequest* request) {
  const MqtReplyObject& o = request->current;
  if (!o.text) return 1;
  // Every filter must hold, and the first that fails ends the test. Kinds other than the three
  // pass.
  for (MqtFilter* f = request->filters; f; f = f->next) {
    bool holds = true;
    switch (f->kind) {
      case MQT_FILTER_WHERE:
        holds = whereHolds(ctx, f);
        break;
      case MQT_FILTER_WILDCARD:
        holds = wildcardHolds(f, o);
        break;
      case MQT_FILTER_FIND:
        holds = findHolds(f, o);
        break;
      default:
        break;
    }
    if (!holds) return 0;
  }
  return 1;
}

namespace {

// Filters whose result follows from the line alone: no script code or script
// variables, and no filter values shown as they are evaluated.
bool checkableOnArrival(const MqtRequest* r) {
  // The E debug option shows WHERE values as they are evaluated, which rules out checking on
  // arrival.
  if (cslDebugOpt & DBG_E) return false;
  bool selecting = false;
  for (const MqtFilter* f = r->filters; f; f = f->next) {
    if (f->script) return false;
    selecting |= f->kind == MQT_FILTER_FIND || f->kind == MQT_FILTER_WHERE || f->kind == MQT_FILTER_WILDCARD;
  }
  // True only when no filter is script code and at least one of them selects objects.
  return selecting;
}

}  // namespace

void mqtCheckArrivedLine(CslConsole* ctx, MqtRequest* r, CslLine* line) {
  if (!line || !(line->flags & MQT_LF_DETAIL) || !checkableOnArrival(r)) return;
  const MqtGroup* g = mqtLineGroup(line);
  // The group's tag, when the line has one, becomes the second text that FIND also searches.
  mqtSetReplyObject(r, line->text, line->length, g ? g->tag : nullptr, g ? g->tagLength : 0);
  bool passes = mqtCheckFilters(ctx, r) != 0;
  // The object is cleared again, so the request holds no pointer into the line after the check.
  mqtSetReplyObject(r, nullptr, 0, nullptr, 0);
  // CHECKED records that the test ran; PASSED is set only when it held.
  line->flags |= MQT_LF_CHECKED | (passes ? MQT_LF_PASSED : 0);
}

int mqtArrivalResultHolds(const CslLine* line) {
  // A stored result counts only while the E debug option is still off, since that option may have
  // been set after the check.
  return (line->flags & MQT_LF_CHECKED) && !(cslDebugOpt & DBG_E);
}

int mqtAttributeShown(const MqtFilter* modifiers, const char* name, int length) {
  if (!modifiers) return 1;
  char key[MQT_ATTR_KEY] = {};
  // A name of no length, or too long for the key, is shown in hide mode and hidden in show mode.
  if (length <= 0 || length >= MQT_ATTR_KEY) return modifiers->mode == MQT_MOD_HIDE;
  // Names are upper-cased into a zero-padded key, so "curdepth" is looked up as CURDEPTH.
  for (int i = 0; i < length; i++) key[i] = static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
  bool named = CSTreeFind(modifiers->names, key, MQT_ATTR_KEY) != nullptr;
  // Show mode shows only the named attributes; hide mode shows all but them.
  return modifiers->mode == MQT_MOD_SHOW ? named : !named;
}

MqtGroup* mqtLineGroup(const CslLine* line) {
  if (!line) return nullptr;
  for (CslAttachment* a = line->attachments; a; a = a->next) {
    if (a->kind == MQT_ATT_GROUP) return static_cast<MqtGroup*>(a->object);
  }
  return nullptr;
}

MqtGroup* mqtAttachGroup(CslLine* line, const char* tag, int tagLength) {
  void* block = CSGetMem(sizeof(GroupBlock), "MQSCGRP");
  if (!block) return nullptr;
  auto* b = new (block) GroupBlock{};
  // The tag is clamped to 0..4 characters: a length of -1 copies none, and 7 copies the first 4.
  tagLength = tagLength < 0 ? 0 : tagLength > 4 ? 4 : tagLength;
  std::memcpy(b->group.tag, tag, static_cast<size_t>(tagLength));
  b->group.tagLength = tagLength;
  b->attachment.kind = MQT_ATT_GROUP;
  b->attachment.object = &b->group;
  // Pushed at the head. mqtLineGroup returns the first group attachment, so the newest group wins.
  b->attachment.next = line->attachments;
  line->attachments = &b->attachment;
  return &b->group;
}
