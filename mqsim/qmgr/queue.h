// The run-time side of a local queue: its messages (in priority then arrival
// order), open counts, statistics, and the condition that wakes waiting getters.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "mqi/md.h"

namespace mqsim {

struct StoredMessage {
  MQMD md;                 // the descriptor as put (version 2 fields)
  std::string data;
  uint64_t seq = 0;        // arrival order, also the browse cursor
  uint64_t uow = 0;        // connection that put it under syncpoint, 0 when committed
  std::chrono::steady_clock::time_point expiresAt{};  // zero: never
};

struct QueueRuntime {
  std::mutex mu;
  std::condition_variable cv;       // notified on every put, commit and connection end
  std::deque<StoredMessage> msgs;
  uint64_t nextSeq = 1;
  int inputCount = 0;               // IPPROCS
  int outputCount = 0;              // OPPROCS
  bool exclusive = false;           // opened for exclusive input
  std::atomic<bool> getInhibited{false};  // GET(DISABLED), kept by SyncRuntime
  std::atomic<bool> deleted{false};       // the queue's definition is gone
  int uncommitted = 0;              // messages put or got under syncpoint, not yet resolved
  // Statistics since the last reset (RESET QSTATS) and the last put/get stamps.
  int64_t enqCount = 0, deqCount = 0, highDepth = 0;
  std::chrono::steady_clock::time_point resetAt = std::chrono::steady_clock::now();
  std::string lastPutDate, lastPutTime, lastGetDate, lastGetTime;

  // Inserts a message by priority (higher first, arrival order within one).
  void Insert(StoredMessage m, bool byPriority);
  int Depth() const { return static_cast<int>(msgs.size()); }
};

}  // namespace mqsim
