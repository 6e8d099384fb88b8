// Trace facility and consistency trap.  The trace is written unbuffered-by-hand
// (flushed after every record) so that it survives a crash.
#include "common/trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex gTraceLock;  // one record at a time from any thread
// Along with gOwnsFile, changed only while gTraceLock is held.
FILE* gTrace = nullptr;
// Atomic so that callers can test for tracing without taking the lock.
std::atomic<bool> gTracing{false};
std::atomic<uint32_t> gMask{0};
bool gOwnsFile = false;

}  // namespace

int CSTraceStart(const char* name) {
  std::lock_guard<std::mutex> lock(gTraceLock);
  // A second start keeps the first destination.
  if (gTrace) return 0;
  if (std::strcmp(name, "stdout") == 0) {
    gTrace = stdout;
  } else if (std::strcmp(name, "stderr") == 0) {
    gTrace = stderr;
  } else {
    gTrace = std::fopen(name, "w");
    // gTracing stays false, so nothing is traced.
    if (!gTrace) return 99;
    gOwnsFile = true;
  }
  gTracing = true;
  return 0;
}

void CSTraceStop() {
  std::lock_guard<std::mutex> lock(gTraceLock);
  gTracing = false;
  // stdout and stderr are never closed; only a file opened by CSTraceStart is.
  if (gTrace && gOwnsFile) std::fclose(gTrace);
  gTrace = nullptr;
  gOwnsFile = false;
}

bool CSTraceActive() { return gTracing.load(std::memory_order_relaxed); }

void CSTraceAddComponents(uint32_t bits) { gMask.fetch_or(bits, std::memory_order_relaxed); }

// Reads 0 while tracing is off, so components added before the start take effect once it begins;
// the shown code only ever adds bits.
uint32_t CSTraceComponents() {
  return gTracing.load(std::memory_order_relaxed) ? gMask.load(std::memory_order_relaxed) : 0;
}

void CSTraceIn(uint32_t component, const char* function) {
  if (!(CSTraceComponents() & component)) return;
  std::lock_guard<std::mutex> lock(gTraceLock);
  // Checked again under the lock because CSTraceStop may have run between the mask test and this
  // point.
  if (!gTrace) return;
  std::fprintf(gTrace, "--> %s\n", function);
  std::fflush(gTrace);
}

void CSTraceOut(uint32_t component, const char* function, uint32_t returnCode) {
  if (!(CSTraceComponents() & component)) return;
  std::lock_guard<std::mutex> lock(gTraceLock);
  if (!gTrace) return;
  // The return code prints as eight hexadecimal digits: 2 gives RC(0x00000002).
  std::fprintf(gTrace, "<-- %s RC(0x%8.8X)\n", function, returnCode);
  std::fflush(gTrace);
}

void CSPrintf(int level, const char* format, ...) {
  (void)level;
  if (!CSTraceActive()) return;
  std::lock_guard<std::mutex> lock(gTraceLock);
  if (!gTrace) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(gTrace, format, args);
  va_end(args);
  std::fflush(gTrace);
}

void CSTrapfn(const char* sourceFile, const char* dateStamp, int line, int value) {
  const char* slash = std::strrchr(sourceFile, '/');
  // Only the part after the last '/' goes into the trap record.
  const char* base = slash ? slash + 1 : sourceFile;
  // Opened for appending on each trap and closed at once; when it will not open, the trap is not
  // recorded.
  if (FILE* f = std::fopen("cstrap.txt", "a")) {
    std::fprintf(f, "cstrap line %d file %s (%s) value %d\n", line, base, dateStamp, value);
    std::fclose(f);
  }
}
