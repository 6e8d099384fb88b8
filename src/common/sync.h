// Recursive mutexes, auto-reset events with millisecond time-outs, threads and sleep.
#pragma once
#include <pthread.h>
#include <atomic>
#include <cstdint>

// A mutex that its owning thread may take again; it is free once released as
// often as it was taken.  Owner and count are atomics because other threads read
// them, without the lock, to learn that they are not the owner.
struct CSMutex {
  int32_t created;
  std::atomic<int32_t> held;
  std::atomic<pthread_t> owner;
  std::atomic<int32_t> count;
  pthread_mutex_t mutex;
};

// An event that wakes waiters once and resets itself when a wait consumes it.
struct CSEvent {
  int32_t created;
  int32_t signalled;
  pthread_cond_t cond;
  pthread_mutex_t mutex;
};

constexpr uint32_t CS_WAIT_FOREVER = 0xFFFFFFFFu;
// CSWaitEvent results.
constexpr int CS_EVENT_SIGNALLED = 0;
constexpr int CS_EVENT_TIMEOUT = 2;
constexpr int CS_EVENT_FAILED = -1;

int CSCreateMutex(CSMutex* m);
void CSDestroyMutex(CSMutex* m);
// Takes the mutex (re-entrant for its owner); the time-out is ignored.  Returns 1.
int CSRequestMutex(CSMutex* m, int timeout = -1);
// Releases one level; calls from a thread that is not the owner do nothing.
void CSReleaseMutex(CSMutex* m);

// Scope guard for a CSMutex.
class CSMutexGuard {
 public:
  explicit CSMutexGuard(CSMutex* m) : m_(m) { CSRequestMutex(m_); }
  ~CSMutexGuard() { CSReleaseMutex(m_); }
  CSMutexGuard(const CSMutexGuard&) = delete;
  CSMutexGuard& operator=(const CSMutexGuard&) = delete;

 private:
  CSMutex* m_;
};

int CSCreateEvent(CSEvent* e);
void CSDestroyEvent(CSEvent* e);
// Signals the event (once: a second set before a wait adds nothing).
void CSSetEvent(CSEvent* e);
// 0 when signalled (the signal is consumed), 2 on time-out, -1 when the wait
// fails.  0 ms only tests; CS_WAIT_FOREVER waits without limit.
int CSWaitEvent(CSEvent* e, uint32_t milliseconds);

using CSThreadRoutine = void* (*)(void*);
// Starts a joinable thread; 1 on success, 0 on failure.
int CSCreateThread(CSThreadRoutine routine, void* argument, pthread_t* threadId);
void CSSleep(int seconds);
