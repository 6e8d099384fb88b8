// Command history, most recent first.  Only the main thread uses it.
#include "console/history.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/secrets.h"
#include "common/text.h"
#include "startup/console.h"

namespace {

// Exact lengths in any case: "QUIT" matches, "quit " with a trailing blank does not.
bool isEndCommand(const char* text, int length) {
  return (length == 3 && memicmp(text, "end", 3) == 0) ||
         (length == 4 && memicmp(text, "quit", 4) == 0);
}

// A missing neighbour means e is at an end, so the list head or tail moves instead.
void unlinkEntry(CslHistory& h, CslHistEntry* e) {
  if (e->newer) {
    e->newer->older = e->older;
  } else {
    h.newest = e->older;
  }
  if (e->older) {
    e->older->newer = e->newer;
  } else {
    h.oldest = e->newer;
  }
  e->older = e->newer = nullptr;
}

void pushNewest(CslHistory& h, CslHistEntry* e) {
  e->older = h.newest;
  e->newer = nullptr;
  if (h.newest) {
    h.newest->newer = e;
  } else {
    h.oldest = e;
  }
  h.newest = e;
}

// A linear scan from newest to oldest, matching equal lengths and ignoring case.
CslHistEntry* findEntry(CslHistory& h, const char* text, int length) {
  for (CslHistEntry* e = h.newest; e; e = e->older) {
    if (e->length == length && memicmp(e->text, text, length) == 0) return e;
  }
  return nullptr;
}

}  // namespace

void cslSaveCommandHistory(CslConsole* ctx, const char* text, int length) {
  if (!text) return;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // A password is never kept: "pwd(*)" asks for it again when the command is
  // recalled and run.
  std::string masked;
  // masked takes over only when secrets were found, and it must outlive every later use of text.
  if (CSMaskSecrets(text, length, masked)) {
    text = masked.c_str();
    length = static_cast<int>(masked.size());
  }
  // The checks apply to the masked text, so its length is the one that counts.
  if (length == 0 || isEndCommand(text, length)) return;
  CslHistory& h = ctx->history;
  if (CslHistEntry* e = findEntry(h, text, length)) {
    // Copying over the old entry keeps the latest spelling: after "display" and then "DISPLAY" the
    // entry reads "DISPLAY" and count is unchanged.
    std::memcpy(e->text, text, length);
    unlinkEntry(h, e);
    pushNewest(h, e);
    return;
  }
  // text[1] already holds one byte, so offsetof plus length plus 1 leaves room for the text and
  // its NUL.
  auto* e = static_cast<CslHistEntry*>(CSGetMem(offsetof(CslHistEntry, text) + length + 1,
                                                "CMDHIST"));
  if (!e) {
    // The command is not recorded when memory runs short.
    cslSetStatus(ctx, CSL_ST_INTERNAL);
    return;
  }
  e->length = length;
  std::memcpy(e->text, text, length);
  e->text[length] = '\0';
  pushNewest(h, e);
  h.count++;
  // Trimming runs after the push; with a cmdhist of 0 the new entry is freed again at once.
  cslTrimCommandHistory(ctx);
}

void cslTrimCommandHistory(CslConsole* ctx) {
  CslHistory& h = ctx->history;
  while (h.count > ctx->set.cmdhist && h.oldest) {
    CslHistEntry* e = h.oldest;
    // Cleared so that the editor never keeps a pointer to a freed entry.
    if (h.browse == e) h.browse = nullptr;
    unlinkEntry(h, e);
    CSFreeMem(e);
    h.count--;
  }
}

void cslFreeCommandHistory(CslConsole* ctx) {
  CslHistory& h = ctx->history;
  // unlinkEntry moves newest to the next older entry, so the loop ends once the list is empty.
  while (CslHistEntry* e = h.newest) {
    unlinkEntry(h, e);
    CSFreeMem(e);
  }
  h.count = 0;
  h.browse = nullptr;
}
