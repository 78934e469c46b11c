#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/core/background.h"
#include "support/own_process.h"

namespace {

using host::background::Workers;

/// Holds a worker busy until it is opened, so that what is given meanwhile queues up.
struct Gate {
  std::promise<void> opened;
  std::shared_future<void> open = opened.get_future().share();

  auto Wait() {
    return [open = open] { open.wait(); };
  }
};

TEST(Workers, TakeWhatIsWaitedForFirstThenTheRestInTurn) {
  Workers workers(1, "test worker");
  Gate gate;
  std::future<void> busy = workers.Run(gate.Wait());
  std::mutex mutex;
  std::vector<int> order;
  std::vector<std::future<void>> done;
  for (const auto& [each, waited] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}, {4, true}}) {
    done.push_back(workers.Run(
        [&, each] {
          const std::scoped_lock lock(mutex);
          order.push_back(each);
        },
        waited));
  }
  gate.opened.set_value();
  for (std::future<void>& each : done) each.get();
  EXPECT_THAT(order, testing::ElementsAre(2, 4, 1, 3));
  EXPECT_EQ(workers.Threads(), 1u);
}

TEST(Workers, MakeThreadsAsTheyAreBusyUpToTheirNumber) {
  Workers workers(3, "test worker");
  EXPECT_EQ(workers.Threads(), 0u);
  Gate gate;
  std::vector<std::future<void>> busy;
  for (int each = 0; each < 6; ++each) busy.push_back(workers.Run(gate.Wait()));
  EXPECT_EQ(workers.Threads(), 3u);
  gate.opened.set_value();
  for (std::future<void>& each : busy) each.get();
  EXPECT_EQ(workers.Threads(), 3u);
}

TEST(Workers, KeepAFailureForTheirCallerAndGoOn) {
  Workers workers(1, "test worker");
  std::future<int> failed = workers.Run([]() -> int { throw std::runtime_error("unreadable"); });
  EXPECT_THROW(failed.get(), std::runtime_error);
  EXPECT_EQ(workers.Run([] { return 7; }).get(), 7);
}

TEST(Workers, AsTheyGoFinishWhatHasBegunAndDropTheRest) {
  Gate gate;
  std::future<void> begun;
  std::future<int> notBegun;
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
  EXPECT_NO_THROW(begun.get());
  try {
    notBegun.get();
    ADD_FAILURE() << "An action that had not begun ran";
  } catch (const std::future_error& error) {
    EXPECT_EQ(error.code(), std::future_errc::broken_promise);
  }
}

TEST(Workers, GoOnInAChildProcessWithWhatWasNotBegun) {
  Workers workers(2, "test worker");
  // Both threads are busy as the process forks, and one action waits for them.
  Gate gate;
  std::promise<void> running[2];
  std::future<void> busy[2];
  for (int each = 0; each < 2; ++each) {
    busy[each] = workers.Run([&running, each, open = gate.open] {
      running[each].set_value();
      open.wait();
    });
  }
  for (std::promise<void>& each : running) each.get_future().wait();
  std::future<int> queued = workers.Run([] { return 2; });
  InOwnProcess([&] {
    EXPECT_EQ(workers.Threads(), 0u);
    std::future<int> fresh = workers.Run([] { return 3; });
    EXPECT_EQ(fresh.get(), 3);
    EXPECT_EQ(queued.get(), 2);
  });
  gate.opened.set_value();
  EXPECT_EQ(queued.get(), 2);
}

}  // namespace
