#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <latch>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/core/background.h"
#include "support/own_process.h"

namespace {

using host::background::Job;
using host::background::Workers;

/// Holds a worker busy until it is opened, so that what is given meanwhile queues up.
struct Gate {
  std::promise<void> opened;
  std::shared_future<void> open = opened.get_future().share();

  auto Wait() {
    return [open = open] { open.wait(); };
  }
};

/// Gives `count` workers an action each that holds them until the gate opens, and waits until all of them run.
std::vector<Job<void>> Busy(Workers& workers, Gate& gate, int count) {
  std::latch running(count);
  std::vector<Job<void>> busy;
  for (int each = 0; each < count; ++each) {
    busy.push_back(workers.Run([&running, open = gate.open] {
      running.count_down();
      open.wait();
    }));
  }
  running.wait();
  return busy;
}

// A lasting action, a reading ahead, runs over frames, and what ends the engine waits for it.
TEST(Lasting, AnActionIsNotWaitedForByTheFramesButByTheEnd) {
  Gate gate;
  std::atomic<bool> ended = false;
  host::background::StartLasting([&ended, wait = gate.Wait()] {
    wait();
    ended = true;
  });
  host::background::JoinAll();
  EXPECT_FALSE(ended);
  gate.opened.set_value();
  host::background::JoinLasting();
  EXPECT_TRUE(ended);
}

// A process in which no engine ends, as a tool or a test without one, ends its lasting actions only as it exits. What
// an action writes to, such as a function's static table of sizes read ahead, made while the process ran, must outlast
// the action there too.
TEST(Lasting, OneStillRunningAtTheExitEndsBeforeWhatWasMadeMeanwhileGoes) {
  int told[2];
  ASSERT_EQ(pipe(told), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(told[0]);
    struct Table {
      int out;
      ~Table() { (void)!write(out, "gone ", 5); }
    };
    static const Table table{told[1]};
    host::background::StartLasting([out = table.out] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      (void)!write(out, "written ", 8);
    });
    std::exit(EXIT_SUCCESS);
  }
  close(told[1]);
  std::string order;
  for (char each = 0; read(told[0], &each, 1) == 1;) order += each;
  close(told[0]);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(order, "written gone ");
}

TEST(Workers, TakeWhatIsWaitedForFirstThenTheRestInTurn) {
  Workers workers(1, "test worker");
  Gate gate;
  const std::vector<Job<void>> busy = Busy(workers, gate, 1);
  std::mutex mutex;
  std::vector<int> order;
  std::latch ran(4);
  std::vector<Job<void>> done;
  for (const auto& [each, waited] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}, {4, true}}) {
    done.push_back(workers.Run(
        [&, each] {
          const std::scoped_lock lock(mutex);
          order.push_back(each);
          ran.count_down();
        },
        waited));
  }
  gate.opened.set_value();
  ran.wait();
  EXPECT_THAT(order, testing::ElementsAre(2, 4, 1, 3));
  EXPECT_EQ(workers.Threads(), 1u);
}

TEST(Workers, MakeThreadsAsTheyAreBusyUpToTheirNumber) {
  Workers workers(3, "test worker");
  EXPECT_EQ(workers.Threads(), 0u);
  Gate gate;
  std::vector<Job<void>> busy = Busy(workers, gate, 3);
  for (int each = 0; each < 3; ++each) busy.push_back(workers.Run(gate.Wait()));
  EXPECT_EQ(workers.Threads(), 3u);
  gate.opened.set_value();
  for (Job<void>& each : busy) each.Get();
  EXPECT_EQ(workers.Threads(), 3u);
}

// A picture that a frame needs, asked for long before as one of many, must not wait for those queued before it.
TEST(Workers, RunWhatIsWaitedForOnTheWaitingThreadWhenNoWorkerIsFreeToBeginIt) {
  Workers workers(2, "test worker");
  Gate gate;
  const std::vector<Job<void>> busy = Busy(workers, gate, 2);
  std::atomic<int> longRan = 0;
  std::vector<Job<void>> queued;
  for (int each = 0; each < 3; ++each) {
    queued.push_back(workers.Run([&longRan, open = gate.open] {
      open.wait();
      ++longRan;
    }));
  }
  for (const bool waited : {false, true}) {
    Job<std::thread::id> needed = workers.Run([] { return std::this_thread::get_id(); }, waited);
    EXPECT_FALSE(needed.Ready());
    // On a thread of the test's, so that the gate can still be opened should it wait.
    std::future<bool> here =
        std::async(std::launch::async, [&needed] { return needed.Get() == std::this_thread::get_id(); });
    if (here.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "It waited behind the queue, waited for: " << waited;
      gate.opened.set_value();
      return;
    }
    EXPECT_TRUE(here.get()) << waited;
  }
  EXPECT_EQ(longRan, 0);
  gate.opened.set_value();
  for (Job<void>& each : queued) each.Get();
  EXPECT_EQ(longRan, 3);
}

TEST(Workers, LeaveToAFreeWorkerWhatItBeginsAtOnce) {
  Workers workers(2, "test worker");
  Gate gate;
  const std::vector<Job<void>> busy = Busy(workers, gate, 1);
  Job<std::thread::id> next = workers.Run([] { return std::this_thread::get_id(); });
  EXPECT_NE(next.Get(), std::this_thread::get_id());
  gate.opened.set_value();
}

TEST(Workers, DropWhatIsLetGoOfBeforeItBeginsAndWaitForWhatHasBegun) {
  Workers workers(1, "test worker");
  std::atomic<bool> ended = false;
  std::promise<void> running;
  std::optional<Job<void>> begun = workers.Run([&, started = &running] {
    started->set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ended = true;
  });
  running.get_future().wait();
  std::atomic<int> ran = 0;
  for (const bool deferred : {false, true}) {
    const auto count = [&ran] { ++ran; };
    Job<void> dropped = deferred ? Job<void>::Deferred(count) : workers.Run(count);
    if (deferred) {
      EXPECT_TRUE(dropped.Ready()) << "it is read by whoever takes it";
    }
  }
  begun.reset();
  EXPECT_TRUE(ended) << "letting go of it waited for it";
  workers.Run([] {}).Get();
  EXPECT_EQ(ran, 0);

  Job<std::thread::id> deferred = Job<std::thread::id>::Deferred([] { return std::this_thread::get_id(); });
  EXPECT_EQ(deferred.Get(), std::this_thread::get_id());
}

TEST(Workers, KeepAFailureForTheirCallerAndGoOn) {
  Workers workers(1, "test worker");
  Job<int> failed = workers.Run([]() -> int { throw std::runtime_error("unreadable"); });
  EXPECT_THROW(failed.Get(), std::runtime_error);
  EXPECT_EQ(workers.Run([] { return 7; }).Get(), 7);
}

TEST(Workers, AsTheyGoFinishWhatHasBegunAndDropTheRest) {
  Gate gate;
  Job<void> begun;
  Job<int> notBegun;
  std::promise<void> running;
  std::thread opener;
  {
    Workers workers(1, "test worker");
    begun = workers.Run([&, open = gate.open] {
      running.set_value();
      open.wait();
    });
    notBegun = workers.Run([] { return 1; });
    running.get_future().wait();
    // Opened once the workers are going, which their destructor does at once.
    opener = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      gate.opened.set_value();
    });
  }
  opener.join();
  EXPECT_NO_THROW(begun.Get());
  try {
    notBegun.Get();
    ADD_FAILURE() << "An action that had not begun ran";
  } catch (const std::future_error& error) {
    EXPECT_EQ(error.code(), std::future_errc::broken_promise);
  }
}

TEST(Workers, GoOnInAChildProcessWithWhatWasNotBegun) {
  Workers workers(2, "test worker");
  // Both threads are busy as the process forks, and one action waits for them.
  Gate gate;
  const std::vector<Job<void>> busy = Busy(workers, gate, 2);
  Job<int> queued = workers.Run([] { return 2; });
  InOwnProcess([&] {
    EXPECT_EQ(workers.Threads(), 0u);
    Job<int> fresh = workers.Run([] { return 3; });
    EXPECT_EQ(fresh.Get(), 3);
    EXPECT_EQ(queued.Get(), 2);
  });
  gate.opened.set_value();
  EXPECT_EQ(queued.Get(), 2);
}

}  // namespace
