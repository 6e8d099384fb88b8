// Recursive mutexes and auto-reset events across threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/sync.h"

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed whole milliseconds on the steady clock, which changes to the wall clock cannot move;
// duration_cast truncates, so 149.9 ms counts as 149.
long msSince(Clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A zero timeout returns at once with the flag's state, and a successful wait clears the flag
// again, as an auto-reset event does.
TEST(Event, ZeroTimeoutOnlyTestsTheFlag) {
  CSEvent e{};
  ASSERT_EQ(CSCreateEvent(&e), 1);
  auto start = Clock::now();
  EXPECT_EQ(CSWaitEvent(&e, 0), CS_EVENT_TIMEOUT);
  // Far below any real wait, far above the scheduling delays of a busy machine.
  EXPECT_LT(msSince(start), 5000);
  CSSetEvent(&e);
  EXPECT_EQ(CSWaitEvent(&e, 0), CS_EVENT_SIGNALLED);
  EXPECT_EQ(CSWaitEvent(&e, 0), CS_EVENT_TIMEOUT);  // consumed
  CSDestroyEvent(&e);
}

// Two sets before any wait leave a single flag and do not count up, so the first wait consumes it
// and the 150 ms wait that follows must run to its timeout; the lower bound of 140 leaves 10 ms
// for clock granularity.
TEST(Event, TwoSetsGiveOneWakeAndTimedWaitsLastTheirTime) {
  CSEvent e{};
  CSCreateEvent(&e);
  CSSetEvent(&e);
  CSSetEvent(&e);
  EXPECT_EQ(CSWaitEvent(&e, 1000), CS_EVENT_SIGNALLED);
  auto start = Clock::now();
  EXPECT_EQ(CSWaitEvent(&e, 150), CS_EVENT_TIMEOUT);
  long took = msSince(start);
  EXPECT_GE(took, 140);
  EXPECT_LT(took, 10000);  // a wait that ends, not one without a limit
  CSDestroyEvent(&e);
}

TEST(Event, WakesAWaiterInAnotherThread) {
  CSEvent e{};
  CSCreateEvent(&e);
  std::atomic<int> result{-99};
  // result keeps -99 until CSWaitEvent returns, so the check after the 50 ms sleep shows the
  // waiter has not yet come back; if the set happens before the wait starts, the flag stays set
  // and the waiter still gets SIGNALLED.
  std::thread waiter([&] { result = CSWaitEvent(&e, CS_WAIT_FOREVER); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(result.load(), -99);
  CSSetEvent(&e);
  waiter.join();
  EXPECT_EQ(result.load(), CS_EVENT_SIGNALLED);
  CSDestroyEvent(&e);
}

// The owner's three requests are counted, and the other thread can take the mutex only after the
// third release brings that count to zero.
TEST(Mutex, OwnerTakesItThreeTimesAndMustReleaseThreeTimes) {
  CSMutex m{};
  ASSERT_EQ(CSCreateMutex(&m), 1);
  for (int i = 0; i < 3; i++) EXPECT_EQ(CSRequestMutex(&m), 1);
  std::atomic<bool> got{false};
  std::thread other([&] {
    CSReleaseMutex(&m);  // not the owner: no effect
    CSRequestMutex(&m);
    got = true;
    CSReleaseMutex(&m);
  });
  // After each of the first two releases the count is still above zero, so after 40 ms the other
  // thread must still be blocked in its request.
  for (int i = 0; i < 2; i++) {
    CSReleaseMutex(&m);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_FALSE(got.load()) << "after " << i + 1 << " releases";
  }
  // The third release frees the mutex; the other thread then takes it, sets got and releases it,
  // and join waits for all of that.
  CSReleaseMutex(&m);
  other.join();
  EXPECT_TRUE(got.load());
  CSReleaseMutex(&m);  // not held: no effect, no error
  CSDestroyMutex(&m);
}

// Each iteration takes the mutex twice through nested guards that release in reverse order at the
// end of the scope; 2 threads of 20000 increments reach 40000 only if no increments interleave.
TEST(Mutex, GuardProtectsACounterAcrossThreads) {
  CSMutex m{};
  CSCreateMutex(&m);
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 20000; i++) {
      CSMutexGuard outer(&m);
      CSMutexGuard inner(&m);  // re-entry
      counter++;
    }
  };
  pthread_t t1, t2;
  // A lambda without captures converts to a plain function pointer for the start routine; arg
  // carries the address of work, which lives until both threads are joined.
  auto routine = [](void* arg) -> void* { (*static_cast<decltype(work)*>(arg))(); return nullptr; };
  ASSERT_EQ(CSCreateThread(routine, &work, &t1), 1);
  ASSERT_EQ(CSCreateThread(routine, &work, &t2), 1);
  pthread_join(t1, nullptr);
  pthread_join(t2, nullptr);
  EXPECT_EQ(counter, 40000);
  CSDestroyMutex(&m);
}

}  // namespace
