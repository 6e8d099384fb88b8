// Recursive mutexes, auto-reset events, threads and sleep over POSIX threads.
#include "common/sync.h"

#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

// owner, count and held turn the plain mutex into a recursive one. created lets CSDestroyMutex act
// only after a successful create.
int CSCreateMutex(CSMutex* m) {
  if (pthread_mutex_init(&m->mutex, nullptr) != 0) return 0;
  m->held = 0;
  m->count = 0;
  m->owner = pthread_t{};
  m->created = 1;
  return 1;
}

void CSDestroyMutex(CSMutex* m) {
  if (!m->created) return;
  pthread_mutex_destroy(&m->mutex);
  m->created = 0;
}

static bool ownedByCaller(const CSMutex* m) {
  // Only the owning thread can find held set together with its own id, so any other thread falls
  // through to the lock.
  return m->held.load() && pthread_equal(m->owner.load(), pthread_self());
}

int CSRequestMutex(CSMutex* m, int timeout) {
  (void)timeout;  // waits are unbounded
  if (ownedByCaller(m)) {
    // A nested request by the owner only counts up. Each request needs a matching CSReleaseMutex
    // before the lock is freed.
    m->count++;
    return 1;
  }
  pthread_mutex_lock(&m->mutex);
  m->owner = pthread_self();
  m->count = 1;
  m->held = 1;
  return 1;
}

void CSReleaseMutex(CSMutex* m) {
  // A release by a thread that does not hold the mutex is ignored.
  if (!ownedByCaller(m)) return;
  if (--m->count > 0) return;
  m->count = 0;
  m->held = 0;
  pthread_mutex_unlock(&m->mutex);
}

int CSCreateEvent(CSEvent* e) {
  if (pthread_mutex_init(&e->mutex, nullptr) != 0) return 0;
  if (pthread_cond_init(&e->cond, nullptr) != 0) {
    pthread_mutex_destroy(&e->mutex);
    return 0;
  }
  e->signalled = 0;
  e->created = 1;
  return 1;
}

void CSDestroyEvent(CSEvent* e) {
  if (!e->created) return;
  pthread_cond_destroy(&e->cond);
  pthread_mutex_destroy(&e->mutex);
  e->created = 0;
}

void CSSetEvent(CSEvent* e) {
  pthread_mutex_lock(&e->mutex);
  // Setting an already signalled event changes nothing, so sets do not accumulate.
  if (!e->signalled) {
    e->signalled = 1;
    pthread_cond_broadcast(&e->cond);
  }
  pthread_mutex_unlock(&e->mutex);
}

// Absolute wall-clock deadline milliseconds from now.
static timespec deadlineAfter(uint32_t milliseconds) {
  timeval now;
  gettimeofday(&now, nullptr);
  timespec when;
  when.tv_sec = now.tv_sec + milliseconds / 1000;
  // Example: at 10 s 900000 us plus 250 ms, nanos reaches 1150000000, so the deadline becomes 11 s
  // and 150000000 ns.
  long nanos = now.tv_usec * 1000L + static_cast<long>(milliseconds % 1000) * 1000000L;
  if (nanos > 999999999L) {
    when.tv_sec += 1;
    nanos -= 1000000000L;
  }
  when.tv_nsec = nanos;
  return when;
}

int CSWaitEvent(CSEvent* e, uint32_t milliseconds) {
  int result = CS_EVENT_SIGNALLED;
  timespec deadline{};
  // 0 polls without waiting, and CS_WAIT_FOREVER waits with no deadline. Any other value gets an
  // absolute deadline, so wakeups that loop back do not extend the wait.
  if (milliseconds != 0 && milliseconds != CS_WAIT_FOREVER) deadline = deadlineAfter(milliseconds);
  pthread_mutex_lock(&e->mutex);
  while (!e->signalled) {
    if (milliseconds == 0) {
      result = CS_EVENT_TIMEOUT;
      break;
    }
    int rc = milliseconds == CS_WAIT_FOREVER ? pthread_cond_wait(&e->cond, &e->mutex)
                                             : pthread_cond_timedwait(&e->cond, &e->mutex, &deadline);
    if (rc == ETIMEDOUT || rc == EAGAIN) {
      result = CS_EVENT_TIMEOUT;
      break;
    }
    if (rc != 0) {
      result = CS_EVENT_FAILED;
      break;
    }
  }
  // Only a successful wait consumes the signal, which makes the event auto-reset: of several woken
  // waiters, one clears it and the rest loop back to wait.
  if (result == CS_EVENT_SIGNALLED) e->signalled = 0;
  pthread_mutex_unlock(&e->mutex);
  return result;
}

int CSCreateThread(CSThreadRoutine routine, void* argument, pthread_t* threadId) {
  return pthread_create(threadId, nullptr, routine, argument) == 0 ? 1 : 0;
}

void CSSleep(int seconds) {
  // Zero or negative seconds return at once.
  if (seconds > 0) sleep(static_cast<unsigned>(seconds));
}
