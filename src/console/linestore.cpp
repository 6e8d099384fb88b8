// Adding, deleting and purging lines of the line store.
#include "console/linestore.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/memory.h"
#include "common/secrets.h"
#include "common/text.h"
#include "console/notices.h"
#include "console/screenstate.h"
#include "startup/console.h"
#include "startup/summary.h"

namespace {

// Lines that show a command, or an error quoting one.
constexpr uint32_t kCommandLineTypes = CSL_LT_TYPED | CSL_LT_SCRIPT | CSL_LT_DEBUGECHO |
                                       CSL_LT_ERROR | CSL_LT_LOCALERR | CSL_LT_ENTRY |
                                       CSL_LT_PROMPTED;

constexpr int kStampLength = 11;  // "[HH:MM:SS] "

bool isSeparator(uint32_t type) { return (type & (CSL_LT_RESPSEP | CSL_LT_SEPLINE)) != 0; }

// Echoes of DISPLAY commands and of RESET QSTATS are marked for the formatter.
bool isDisplayCommand(const char* text, int length) {
  if (length >= 3 && memicmp(text, "dis", 3) == 0) return true;
  return length >= 5 && memicmp(text, "reset", 5) == 0 && memifind(text, length, "qstats", 6);
}

int timeStamp(CslConsole* ctx, uint32_t type, int length, char* stamp) {
  if (!(type & (CSL_LT_TYPED | CSL_LT_SCRIPT)) || length == 0) return 0;
  if (!(ctx->set.options & OPT_TIMESTAMP) && !(ctx->display.flags & CSL_DF_REPEAT)) return 0;
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  std::snprintf(stamp, kStampLength + 1, "[%.8s] ", clock);
  return kStampLength;
}

CslLine* newLine(CslConsole* ctx, const char* text, int length, uint32_t type) {
  char stamp[kStampLength + 1];
  int stampLength = timeStamp(ctx, type, length, stamp);
  size_t size = offsetof(CslLine, text) + static_cast<size_t>(stampLength) + length + 1;
  auto* line = static_cast<CslLine*>(CSGetMem(size, "LINE"));
  if (!line) {
    cslError(ctx, "No storage.");
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return nullptr;
  }
  std::memset(line, 0, offsetof(CslLine, text));
  std::memcpy(line->text, stamp, stampLength);
  if (length) std::memcpy(line->text + stampLength, text, length);
  line->length = stampLength + length;
  line->text[line->length] = '\0';
  line->type = type;
  if ((type & (CSL_LT_TYPED | CSL_LT_SCRIPT)) && isDisplayCommand(text, length)) {
    line->flags |= CSL_LF_DISPLAY;
  }
  return line;
}

// A separator inserted after another separator merges into it; true when it did.
bool mergeSeparator(CslConsole* ctx, int section, CslLine* after, CslLine* line) {
  if (!after || !isSeparator(line->type)) return false;
  if (!isSeparator(after->type)) {
    line->flags |= after->flags & CSL_LF_VISIBLE;
    return false;
  }
  if ((line->type | after->type) & CSL_LT_SEPLINE) {
    after->type = CSL_LT_SEPLINE;
    int rows = cslLines(ctx, after);
    if (rows != after->rows) {
      ctx->display.sections[section].rows += rows - after->rows;
      after->rows = static_cast<uint16_t>(rows);
      if (after->next) cslRenumberLines(ctx, section, after->next, 0);
    }
  }
  CSFreeMem(line);
  return true;
}

void link(CslSection& s, CslLine* after, CslLine* line) {
  if (after) {
    line->prev = after;
    line->next = after->next;
    if (after->next) {
      after->next->prev = line;
    } else {
      s.newest = line;
    }
    after->next = line;
    return;
  }
  line->prev = s.newest;
  if (s.newest) {
    s.newest->next = line;
  } else {
    s.oldest = line;
  }
  s.newest = line;
}

// Fillers that have scrolled off the top of the screen are not kept.
void dropScrolledFillers(CslConsole* ctx) {
  CslDisplay& d = ctx->display;
  CslSection& s = d.sections[CSL_SCN_OUTPUT];
  if (d.fillers <= 0 || !s.newest || s.newest->firstRow < d.height) return;
  if ((d.flags & CSL_DF_REPEAT) && !(d.flags & CSL_DF_REPEAT_KEEP)) return;
  int limit = s.newest->firstRow + 1 - d.height;
  int remaining = d.fillers;
  bool deleted = false;
  CslLine* before = nullptr;
  for (CslLine* line = s.newest; line && remaining > 0;) {
    CslLine* older = line->prev;
    if (line->type == CSL_LT_FILLER) {
      remaining--;
      if (line->firstRow < limit) {
        before = older;
        deleted = true;
        cslDeleteLine(ctx, CSL_SCN_OUTPUT, line, 1);
      }
    }
    line = older;
  }
  if (deleted) cslRenumberLines(ctx, CSL_SCN_OUTPUT, before ? before : s.oldest, 1);
}

void freeAttachments(CslLine* line) {
  while (CslAttachment* a = line->attachments) {
    line->attachments = a->next;
    if (a->release) a->release(a->object);
    CSFreeMem(a);
  }
}

// In line mode, and while a copy file is open, output lines that have not been
// written yet are not purged: purging them would lose output.
bool awaitsFlush(CslConsole* ctx, int section) {
  if (section != CSL_SCN_OUTPUT) return false;
  if (!cslLineMode(ctx) && !ctx->out.copyFile) return false;
  return ctx->display.sections[section].flushed == nullptr;
}

// Lines kept in line mode per row of the history limit: an object's raw reply
// line beside its formatted line.
constexpr int32_t kLinesPerRow = 2;

// Deletes the oldest lines until no more than keep rows (with byLines: lines)
// are left; unless forced it stops at a line still needed.
void purge(CslConsole* ctx, int section, int keep, bool byLines, bool force) {
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[section];
  while (s.oldest && (byLines ? s.lines : s.rows) > keep) {
    CslLine* line = s.oldest;
    if (!force) {
      if (line == ctx->display.execEcho && keep != 0) break;
      if (line->flags & CSL_LF_PROTECTED) break;
      if (awaitsFlush(ctx, section)) break;
    }
    cslDeleteLine(ctx, section, line, 1);
  }
}

}  // namespace

CslLine* cslAddLineScn(CslConsole* ctx, int section, CslLine* owner, CslLine* after,
                       const char* text, int length, uint32_t type, int32_t group) {
  if (section < 0 || section >= CSL_SECTIONS) return nullptr;
  if (!text) text = "";
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // Commands and the errors that quote them never show a password: whatever is
  // stored here also goes to standard output and to the =output copy.
  std::string masked;
  if ((type & kCommandLineTypes) && CSMaskSecrets(text, length, masked)) {
    text = masked.c_str();
    length = static_cast<int>(masked.size());
  }
  CslDisplay& d = ctx->display;
  if ((type & CSL_LT_ERROR) && d.screen != CSL_SCN_OUTPUT && cslOnMainThread(ctx)) {
    d.screen = CSL_SCN_OUTPUT;
  }
  CslLine* line = newLine(ctx, text, length, type);
  if (!line) return nullptr;
  CslScreenGuard guard(ctx);
  CslSection& s = d.sections[section];
  if (mergeSeparator(ctx, section, after, line)) return after;
  line->owner = owner;
  line->rows = static_cast<uint16_t>(cslLines(ctx, line));
  line->firstRow = cslNextLineNum(ctx, section, after);
  if (owner && (type == CSL_LT_REPLYTEXT || type == CSL_LT_REPLYFMT) &&
      (owner->flags & CSL_LF_FORMAT) && !(owner->flags & CSL_LF_FORMATTED)) {
    owner->flags |= CSL_LF_REPLIED;
  }
  line->group = after ? after->group : (group == CSL_CURRENT_GROUP ? d.currentRequest.load() : group);
  link(s, after, line);
  if (type == CSL_LT_FILLER) d.fillers++;
  if (after && line->next) cslRenumberLines(ctx, section, line, 0);
  s.rows += line->rows;
  s.lines++;
  if (section == CSL_SCN_OUTPUT) {
    if (type & (CSL_LT_ERROR | CSL_LT_LOCALERR)) ctx->run.consoleFlags |= CSL_CF_ERROR_SHOWN;
    // An "=" command that reports an error did not do its job.
    if (type & CSL_LT_LOCALERR) cslNoteFailure(ctx);
    if (s.rows > ctx->set.history) {
      cslRemoveLines(ctx, section, ctx->set.history, 0);
    } else if (cslLineMode(ctx) && s.lines > kLinesPerRow * ctx->set.history) {
      // Nothing scrolls back in line mode: the hidden lines (raw replies) that
      // rows do not count are bounded too, so a long run's memory stays flat.
      purge(ctx, section, kLinesPerRow * ctx->set.history, true, false);
    }
    dropScrolledFillers(ctx);
  }
  cslInvalidate(ctx, CSL_INV_ALL);
  return line;
}

CslLine* cslAddLine(CslConsole* ctx, CslLine* owner, CslLine* after, const char* text,
                    int length, uint32_t type, int32_t group) {
  return cslAddLineScn(ctx, CSL_SCN_OUTPUT, owner, after, text, length, type, group);
}

CslLine* cslAddReply(CslConsole* ctx, CslLine* owner, CslLine* after, const char* text,
                     int length, uint32_t type, int32_t group) {
  if ((owner && (owner->flags & CSL_LF_HIDE_REPLIES)) || ctx->display.selfCheck) {
    type |= CSL_LT_HIDDENREPLY;
  }
  return cslAddLine(ctx, owner, after, text, length, type, group);
}

void cslDeleteLine(CslConsole* ctx, int section, CslLine* line, int free) {
  if (!line || section < 0 || section >= CSL_SECTIONS) return;
  CslScreenGuard guard(ctx);
  CslDisplay& d = ctx->display;
  CslSection& s = d.sections[section];
  if (line->type & CSL_LT_TYPED) {
    for (CslLine* l = line->next; l && l->owner == line; l = l->next) l->owner = nullptr;
  }
  freeAttachments(line);
  if (line->type == CSL_LT_FILLER) d.fillers--;
  s.rows -= line->rows;
  s.lines--;
  if (s.found == line) s.found = line->prev ? line->prev : line->next;
  if (s.cached == line) s.cached = nullptr;
  if (s.stale == line) s.stale = line->next;
  if (s.flushed == line) s.flushed = line->prev;
  if (d.execEcho == line) d.execEcho = nullptr;
  CslLine* older = line->prev;
  CslLine* newer = line->next;
  if (older) {
    older->next = newer;
  } else {
    s.oldest = newer;
  }
  if (newer) {
    newer->prev = older;
  } else {
    s.newest = older;
  }
  line->next = line->prev = nullptr;
  // A gap in the middle leaves the newer lines' row numbers stale.
  if (older && newer) cslRenumberLines(ctx, section, newer, 0);
  if (free) CSFreeMem(line);
}

void cslRemoveLines(CslConsole* ctx, int section, int keepRows, int force) {
  if (section < 0 || section >= CSL_SECTIONS) return;
  purge(ctx, section, keepRows, false, force != 0);
}

void cslRemoveLinesUpto(CslConsole* ctx, CslLine* line) {
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[CSL_SCN_OUTPUT];
  while (s.newest && s.newest != line) cslDeleteLine(ctx, CSL_SCN_OUTPUT, s.newest, 1);
}

void cslEmptySection(CslConsole* ctx, int section) {
  if (section < 0 || section >= CSL_SECTIONS) return;
  CslScreenGuard guard(ctx);
  CslSection& s = ctx->display.sections[section];
  while (s.newest) cslDeleteLine(ctx, section, s.newest, 1);
  s.rows = 0;
  s.scroll = 0;
}

void cslClearScreen(CslConsole* ctx) {
  for (int i = 1; i < ctx->display.height; i++) {
    if (!cslAddLine(ctx, nullptr, nullptr, "", 0, CSL_LT_FILLER, CSL_CURRENT_GROUP)) return;
  }
}
