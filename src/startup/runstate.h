// The run state of the console record: outcome flags, command counters, modes,
// start-up flags and the buffers allocated at start-up.
#pragma once
#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <ctime>

struct ReadContext;

// Outcome flags of the status word; the exit status follows from them.
constexpr uint32_t CSL_ST_CONNECT_FAILED = 1;
constexpr uint32_t CSL_ST_CMD_FAILED = 2;
constexpr uint32_t CSL_ST_CMD_OK = 4;
constexpr uint32_t CSL_ST_MQ_FAILED = 8;
constexpr uint32_t CSL_ST_INTERNAL = 16;  // storage or an internal limit
constexpr uint32_t CSL_ST_OUTPUT_FAILED = 32;

// Summary selection bits ("=count summary(...)").
constexpr uint32_t CSL_SUM_DEFAULT = 1;
constexpr uint32_t CSL_SUM_NONE = 2;
constexpr uint32_t CSL_SUM_FAIL = 4;
constexpr uint32_t CSL_SUM_FAILNZ = 8;
constexpr uint32_t CSL_SUM_OK = 16;
constexpr uint32_t CSL_SUM_OKNZ = 32;
constexpr uint32_t CSL_SUM_TOTAL = 64;

// Console flags word.
constexpr uint32_t CSL_CF_INITIAL_CMDS = 1;   // the "-C" commands are running
constexpr uint32_t CSL_CF_ERROR_SHOWN = 2;    // an error line has been shown
constexpr uint32_t CSL_CF_CONNECT_FAILED = 4;

// Start-up flags word (initial value CSL_SU_STARTING).
constexpr uint32_t CSL_SU_STARTING = 1;
constexpr uint32_t CSL_SU_CONNECT_PENDING = 2;

// Sizes of the buffers allocated at start-up.
constexpr int CSL_ENTRY_SIZE = 51200;
constexpr int CSL_OUTLINE_SIZE = 20480;

struct CslRunState {
  std::atomic<uint32_t> status;  // outcome flags; reply threads set bits too
  // The summary's counts: request threads count what they send.
  std::atomic<uint32_t> issuedCount;
  std::atomic<uint32_t> okCount;
  std::atomic<uint32_t> failCount;
  // Every failure of the run, counted or not (stop on error looks at it), and
  // the commands sent whose outcome is still due and those settled since.
  std::atomic<uint32_t> failures;
  std::atomic<uint32_t> outcomesDue;
  std::atomic<uint32_t> outcomesSettled;
  uint32_t summary;  // CSL_SUM_* selection
  int32_t fileMode;
  int32_t stdinTerminal;
  int32_t outputTerminal;
  int32_t implicitConnect;
  int32_t exitRequested;
  int32_t abandonInput;
  std::atomic<uint32_t> consoleFlags;  // CSL_CF_*; reply threads set CSL_CF_ERROR_SHOWN
  uint32_t startupFlags;  // CSL_SU_*
  int32_t bootstrapRunning;
  time_t startTime;
  pthread_t mainThread;
  char* entryBuffer;   // command entry, CSL_ENTRY_SIZE bytes
  char* secondBuffer;  // second command buffer, CSL_ENTRY_SIZE bytes
  char* outputLine;    // CSL_OUTLINE_SIZE bytes
  char pyloQueue[49];  // command queue of the companion event processor
  ReadContext* mainContext;
  void* currentFrame;  // executing frame of the script reader
};
