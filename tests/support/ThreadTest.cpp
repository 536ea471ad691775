/*
 * Runs threads whose hooks append to a string owned by the test, then checks the order of the
 * hooks, the codes that exceptions turn into, threads that never run, and locking. The string has
 * no lock: the new thread writes it, and the test reads it after join().
 */
#include "support/Thread.h"

#include <gtest/gtest.h>

#include <functional>

namespace KtObjects {
namespace {

class TracedThread : public Thread {
 public:
  TracedThread(std::string& trace, std::function<void()> body)
      : trace_(trace), body_(std::move(body)) {}

 private:
  void onStart() override { trace_ += "start "; }
  void run() override { body_(); }
  // running() must already be false when this hook is called, or the trace differs from "start
  // exit".
  void onExit() override { trace_ += running() ? "exit too early" : "exit"; }

  std::string& trace_;
  std::function<void()> body_;
};

TEST(Thread, TurnsExceptionsIntoCodes) {
  const std::pair<void (*)(), int32_t> cases[] = {
      {[] {}, 0}, {[] { throw std::bad_alloc(); }, -28}, {[] { throw 1; }, -29}};
  for (const auto& [body, error] : cases) {
    std::string trace;
    TracedThread thread(trace, body);
    EXPECT_EQ(thread.start(), 0);
    EXPECT_TRUE(thread.join());
    EXPECT_EQ(thread.error(), error);
    EXPECT_EQ(trace, "start exit");
  }
}

TEST(Thread, NeverStartedEndsWithoutRunning) {
  std::string trace;
  {
    TracedThread destroyed(trace, [] {});
  }
  TracedThread stopped(trace, [] {});
  // Stopping before the start is final: the later start() gives 32 and no hook runs.
  EXPECT_TRUE(stopped.stop() && stopped.join());
  EXPECT_EQ(stopped.start(), 32);
  EXPECT_EQ(trace, "");
}

TEST(Thread, ReportsAFailedCreation) {
  pthread_attr_t usual, impossible;
  pthread_getattr_default_np(&usual);
  pthread_attr_init(&impossible);
  pthread_attr_setstacksize(&impossible, size_t{1} << 60);
  // The defaults are process-wide, so they stay impossible just while the constructor runs.
  // Creation fails there, and start() reports it afterwards as 32.
  pthread_setattr_default_np(&impossible);
  std::string trace;
  TracedThread thread(trace, [] {});
  pthread_setattr_default_np(&usual);

  EXPECT_EQ(thread.start(), 32);
  EXPECT_TRUE(thread.join());
  EXPECT_EQ(trace, "");
}

TEST(KoLock, NestsAndExcludes) {
  KoLockable object;
  int counter = 0;
  const auto count = [&] {
    for (int i = 0; i < 20'000; ++i) {
      // The second lock on the same thread hangs unless locks nest. Exclusion keeps increments
      // from getting lost: 2 * 20,000 = 40,000.
      ObjectLock outer(object), inner(object);
      ++counter;
    }
  };
  std::string trace;
  TracedThread other(trace, count);
  other.start();
  count();
  other.join();
  EXPECT_EQ(counter, 40'000);
}

}  // namespace
}  // namespace KtObjects
