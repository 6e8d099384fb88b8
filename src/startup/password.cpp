// Password prompt, hidden reading from a terminal, and the password cache.
#include "startup/password.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "common/memory.h"
#include "console/lineout.h"
#include "console/linestore.h"
#include "startup/console.h"

namespace {

// Cache keys are stored in this many bytes: snprintf cuts longer queue-manager names, and lookups
// compare only this many bytes.
constexpr int kCacheNameSize = 56;
constexpr char kBackspace = 8;
constexpr char kDelete = 127;

// One cached password (tag "PWCACHE").
struct PasswordCacheEntry {
  // Entries form a singly linked list with the newest entry first.
  PasswordCacheEntry* next;
  char qm[kCacheNameSize];
  char* user;
  char* password;
};

// The main thread (=conn) and the request threads (after a connect) both use it.
struct PasswordCache {
  // The lock guards the list, and findLink and removeLocked expect the caller to hold it.
  std::mutex lock;
  PasswordCacheEntry* newest = nullptr;
};

PasswordCache& cache() {
  static PasswordCache instance;
  return instance;
}

// This returns the address of the link that points at the matching entry, or of the final null
// link. removeLocked can then unlink the entry without tracking the one before it.
PasswordCacheEntry** findLink(const char* qm) {
  PasswordCacheEntry** link = &cache().newest;
  while (*link && std::strncmp((*link)->qm, qm, kCacheNameSize) != 0) link = &(*link)->next;
  return link;
}

void freeEntry(PasswordCacheEntry* e) {
  CSFreeMemInd(e->user);
  CSFreeMemInd(e->password);
  CSFreeMem(e);
}

void removeLocked(const char* qm) {
  PasswordCacheEntry** link = findLink(qm);
  if (PasswordCacheEntry* e = *link) {
    *link = e->next;
    freeEntry(e);
  }
}

// This writes to the descriptor itself and bypasses stdio, which is why the prompt is flushed
// before any echo.
void writeOut(const char* text, size_t length) {
  if (write(STDOUT_FILENO, text, length) < 0) {
    // Nothing more can be done about a terminal that refuses the echo.
  }
}

// Reads characters until newline or end of input; backspace and delete remove
// the last one.
int readMasked(char* buffer, int max) {
  int n = 0;
  char c;
  // Reading ends at a newline, a carriage return, end of input or a failed read.
  while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n' && c != '\r') {
    if (c == kBackspace || c == kDelete) {
      if (n > 0) {
        n--;
        writeOut("\b \b", 3);
      }
    } else if (n < max) {
      buffer[n++] = c;
      writeOut("*", 1);
    }
  }
  buffer[n] = '\0';
  return n;
}

}  // namespace

// The copy includes the terminator. The result is null for null text or when no memory is
// obtained.
char* cslCopyParm(const char* text) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(CSGetMem(n, "PARM"));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

void cslPasswordPrompt(CslConsole* ctx, char* buffer, size_t size) {
  const ConnectionParms& p = ctx->conns.templ.parms;
  // A missing user is shown as empty, and at most 100 characters of the name are printed.
  const char* user = p.user ? p.user : "";
  if (p.target[0]) {
    std::snprintf(buffer, size, "QM(%s) User(%.100s) password > ", p.target, user);
  } else {
    std::snprintf(buffer, size, "User(%.100s) password > ", user);
  }
}

int cslReadHiddenData(CslConsole* ctx, char* buffer, int max) {
  buffer[0] = '\0';
  cslFlushFileMode(ctx, CSL_SCN_OUTPUT, 1);
  if (!isatty(STDIN_FILENO)) {
    std::fputs("Password prompt not supported for non-stdin file\n", stdout);
    std::fflush(stdout);
    return 0;
  }
  char prompt[CSL_PROMPT_TEXT_SIZE];
  cslPasswordPrompt(ctx, prompt, sizeof prompt);
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  struct termios saved;
  // If the terminal settings cannot be read, the password is read with the terminal left as it is.
  bool haveTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
  if (haveTerminal) {
    struct termios raw = saved;
    // Turning off line mode and echo delivers each keystroke as it is typed. VMIN 1 with VTIME 0
    // makes each read wait for one byte.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  int n = readMasked(buffer, max);
  // The saved settings are restored before the newline so the terminal is left as it was found.
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  writeOut("\n", 1);
  return n;
}

int cslFindPasswordCache(const char* qm, char** user, char** password) {
  std::lock_guard<std::mutex> guard(cache().lock);
  // On a miss, *user and *password are left untouched. On a hit they receive fresh copies that the
  // caller frees.
  PasswordCacheEntry* e = *findLink(qm);
  if (!e) return 0;
  *user = cslCopyParm(e->user);
  *password = cslCopyParm(e->password);
  return 1;
}

void cslStorePasswordCache(const char* qm, const char* user, const char* password) {
  // Memory is obtained and the texts are copied before the lock is taken. If allocation fails,
  // nothing is stored.
  auto* e = static_cast<PasswordCacheEntry*>(CSGetMem(sizeof(PasswordCacheEntry), "PWCACHE"));
  if (!e) return;
  std::memset(e, 0, sizeof *e);
  std::snprintf(e->qm, sizeof e->qm, "%s", qm);
  e->user = cslCopyParm(user);
  e->password = cslCopyParm(password);
  std::lock_guard<std::mutex> guard(cache().lock);
  // Removing by the stored, possibly cut, name keeps at most one entry per key, and the new entry
  // then goes to the front.
  removeLocked(e->qm);
  e->next = cache().newest;
  cache().newest = e;
}

void cslRemovePasswordCache(const char* qm) {
  std::lock_guard<std::mutex> guard(cache().lock);
  removeLocked(qm);
}

void cslFreePasswordCacheQm(CslConsole* ctx) { cslRemovePasswordCache(ctx->conns.templ.parms.target); }

void cslFreePasswordCache() {
  std::lock_guard<std::mutex> guard(cache().lock);
  while (PasswordCacheEntry* e = cache().newest) {
    cache().newest = e->next;
    freeEntry(e);
  }
}
