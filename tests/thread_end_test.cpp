#include <gtest/gtest.h>

#include <QThreadPool>
#include <chrono>
#include <thread>

namespace {

// Destroyed as the pool thread ends, which is after the application object's wait for the
// pool has returned: the thread is still ending when the process exits.
struct SlowThreadEnd {
  ~SlowThreadEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
};

}  // namespace

// What is checked is the leak check at the process's exit: a thread of Qt's global pool that
// is still ending then holds its thread data through its thread-local storage only, which is
// no leak. Qt's painting starts such threads for large blends, at any time in any test.
TEST(ThreadEnd, APoolThreadStillEndingAtExitLeaksNothing) {
  QThreadPool::globalInstance()->start([] {
    thread_local SlowThreadEnd slowEnd;
    (void)slowEnd;
  });
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}
