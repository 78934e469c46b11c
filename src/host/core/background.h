// Work off the main thread: short actions on threads of their own, which the engine joins every frame, and a few
// workers that live as long as the process for work that comes often, so that none waits for a thread to be made.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace host::background {

/// Starts the action on a new thread. A failure is logged and ends only that thread. Main thread only.
void Start(std::function<void()> action);

/// Waits for every started action, then lets go of what the actions hold, so that this happens on the main thread.
void JoinAll();

/// A fixed number of threads that take actions in the order they were given, those that someone waits for before the
/// rest. A thread is made only once an action finds none free, up to that number. A child process made by `fork` has
/// none of its parent's threads, so it makes its own and takes over the actions not yet begun.
class Workers {
 public:
  /// `name` is what each thread is called.
  Workers(std::size_t most, const char* name);
  Workers(const Workers&) = delete;
  /// Waits for the actions that have begun; those that have not are dropped, so their futures tell of a broken promise.
  ~Workers();

  /// Ready once the action has run; its failure is kept in the future. One `waited` for goes before those that are not.
  template <class Action>
  auto Run(Action action, bool waited = false) -> std::future<std::invoke_result_t<Action&>> {
    using Result = std::invoke_result_t<Action&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(action));
    std::future<Result> result = task->get_future();
    Post([task = std::move(task)] { (*task)(); }, waited);
    return result;
  }

  /// How many threads have been made so far in this process.
  std::size_t Threads() const;

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waited;
    std::deque<std::function<void()>> others;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool stopping = false;
  };

  void Post(std::function<void()> action, bool waited);
  static void Work(State* state, const char* name);
  static void BeforeFork();
  static void AfterForkInParent();
  static void AfterForkInChild();

  std::size_t most;
  const char* name;
  /// Made anew in a child process, whose copy of the old one its threads may have left locked or waited on; the old
  /// one is let go of there without being destroyed, as its threads are not the child's to join.
  State* state;
};

}  // namespace host::background
