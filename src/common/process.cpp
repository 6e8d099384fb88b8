// Launching programs for scripts (through the shell and waiting, or detached by
// a double fork) and cached facts about the process.
#include "common/process.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/memory.h"

namespace {

char* newErrorText() {
  char* text = static_cast<char*>(CSGetMem(CS_ERRTEXT_SIZE, "ErrorText"));
  if (text) text[0] = '\0';
  return text;
}

// Hands an error text to the caller (or frees it when the caller wants none).
int fail(char* text, char** errorText) {
  // Always returns 0 so callers can return its result. When the caller gives no errorText
  // destination, the text is freed here.
  if (errorText) {
    *errorText = text;
  } else {
    CSFreeMem(text);
  }
  return 0;
}

bool isQuote(char c) { return c == '"' || c == '\''; }

// The grandchild: detach, silence, block signals and run the program; on failure
// report the error through the pipe.
[[noreturn]] void runDetached(int pipeWrite, char* program, char** argv) {
  // setsid starts a new session, detaching the program from the terminal. The three standard
  // streams are pointed at /dev/null and all signals are blocked, a mask that execvp keeps.
  setsid();
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    if (devnull > 2) close(devnull);
  }
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  // On success the pipe's write end closes through FD_CLOEXEC and the parent reads zero bytes.
  // Otherwise the error text, with its terminator, is written, and _exit skips the exit handlers
  // of the forked copy.
  execvp(program, argv);
  int err = errno;
  char text[CS_ERRTEXT_SIZE];
  int n = std::snprintf(text, sizeof text, "errno(%d) %s", err, std::strerror(err));
  if (n < 0) n = 0;
  if (n >= static_cast<int>(sizeof text)) n = sizeof text - 1;
  ssize_t ignored = write(pipeWrite, text, static_cast<size_t>(n) + 1);
  (void)ignored;
  _exit(127);
}

// Reads the exec-error pipe to its end; returns the byte count.
size_t readAll(int fd, char* buffer, size_t size) {
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, buffer + got, size - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    } else {
      break;
    }
  }
  return got;
}

}  // namespace

int CSIssueCommandSystem(const char* commandLine, int flags, char** errorText) {
  (void)flags;
  // Any exit code counts as success. Only a failed system() call or a shell ended by a signal
  // gives 0.
  int rc = std::system(commandLine);
  if (rc != -1 && WIFEXITED(rc)) return 1;
  char* text = newErrorText();
  // If even the error block cannot be allocated, 0 is returned with errorText untouched.
  if (!text) return 0;
  if (rc == -1) {
    int err = errno;
    std::snprintf(text, CS_ERRTEXT_SIZE, "system() call set errno=%s(%d)\n", std::strerror(err), err);
  } else {
    std::snprintf(text, CS_ERRTEXT_SIZE, "Invoked program did not exit successfully\n");
  }
  return fail(text, errorText);
}

int CSIssueCommand(const char* commandLine, int flags, char** errorText) {
  (void)flags;
  char* text = newErrorText();
  if (!text) return 0;
  int fds[2];
  if (pipe(fds) != 0) {
    int err = errno;
    std::snprintf(text, CS_ERRTEXT_SIZE, "pipe() errno(%d) %s", err, std::strerror(err));
    return fail(text, errorText);
  }
  if (fcntl(fds[1], F_SETFD, FD_CLOEXEC) != 0) {
    int err = errno;
    std::snprintf(text, CS_ERRTEXT_SIZE, "fcntl(FD_CLOEXEC) errno(%d) %s", err, std::strerror(err));
    close(fds[0]);
    close(fds[1]);
    return fail(text, errorText);
  }
  size_t len = std::strlen(commandLine);
  // CSParseParms writes terminators into the line, so it works on a copy.
  char* line = static_cast<char*>(CSGetMem(len + 1, "CSCMD"));
  char* program = nullptr;
  char* argv[CS_MAX_PARMS + 1];
  if (!line) {
    std::snprintf(text, CS_ERRTEXT_SIZE, "Can not allocate storage");
  } else {
    std::memcpy(line, commandLine, len + 1);
    if (!CSParseParms(line, &program, argv)) std::snprintf(text, CS_ERRTEXT_SIZE, "No command supplied");
  }
  if (!program) {
    CSFreeMem(line);
    close(fds[0]);
    close(fds[1]);
    return fail(text, errorText);
  }
  pid_t child = fork();
  if (child < 0) {
    std::snprintf(text, CS_ERRTEXT_SIZE, "Could not start process errno(%d)", errno);
    CSFreeMem(line);
    close(fds[0]);
    close(fds[1]);
    return fail(text, errorText);
  }
  if (child == 0) {
    close(fds[0]);
    // The middle child forks the program and exits at once. waitpid below then returns promptly,
    // and the orphaned program is not left for this process to reap.
    if (fork() == 0) runDetached(fds[1], program, argv);
    close(fds[1]);
    _exit(0);
  }
  int status;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The parent's own write end must close before reading, or the read would never see end of file.
  close(fds[1]);
  // One byte is kept for the terminator, and reading zero bytes means the exec succeeded.
  size_t got = readAll(fds[0], text, CS_ERRTEXT_SIZE - 1);
  close(fds[0]);
  CSFreeMem(line);
  if (got == 0) {
    CSFreeMem(text);
    if (errorText) *errorText = nullptr;
    return 1;
  }
  text[got] = '\0';
  return fail(text, errorText);
}

int CSParseParms(char* line, char** program, char* argv[CS_MAX_PARMS + 1]) {
  int count = 0;
  char* p = line;
  // At most 32 tokens are taken, and anything after them is ignored.
  while (count < CS_MAX_PARMS) {
    while (*p == ' ') p++;
    if (!*p) break;
    char* start = p;
    char quote = 0;
    // A quote stays open until the same quote character comes again, so spaces inside stay in the
    // token and a different quote inside is kept as text.
    while (*p && (quote || *p != ' ')) {
      if (isQuote(*p)) quote = (quote == *p) ? 0 : *p;
      p++;
    }
    char* end = p;
    if (*p) *p++ = '\0';
    // Quotes that only delimit the token are dropped.
    if (isQuote(*start)) {
      start++;
    } else if (start[0] == '-' && start[1] && isQuote(start[2])) {
      // For -f'x y' the quote after the option letter is shifted out, the move including the
      // terminator, giving -fx y' before the closing quote is cut below.
      std::memmove(start + 2, start + 3, static_cast<size_t>(end - start - 2));
      end--;
    }
    if (end > start && isQuote(end[-1])) end[-1] = '\0';
    argv[count++] = start;
  }
  argv[count] = nullptr;
  if (count == 0) return 0;
  *program = argv[0];
  return 1;
}

const char* CSGetUserId() {
  static std::once_flag once;
  static char name[256] = "Unknown";
  // call_once makes the lookup run once even when several threads call. getpwuid_r fills the local
  // buffer rather than shared storage.
  std::call_once(once, [] {
    passwd entry;
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
      std::snprintf(name, sizeof name, "%s", found->pw_name);
  });
  return name;
}

const char* CSGetMachineName() {
  static std::once_flag once;
  static char name[101] = "Unknown";
  std::call_once(once, [] {
    char host[256];
    if (gethostname(host, sizeof host) == 0) {
      // gethostname may leave a truncated name unterminated, so a terminator is forced at 100
      // before the 101-byte copy.
      host[sizeof name - 1] = '\0';  // at most 100 bytes are kept
      std::memcpy(name, host, sizeof name);
    }
  });
  return name;
}
