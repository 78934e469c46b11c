// Work off the main thread: short actions on threads of their own, which the engine joins every frame, and a few
// workers that live as long as the process for work that comes often, so that none waits for a thread to be made.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace host::background {

/// Starts the action on a new thread. A failure is logged and ends only that thread. Main thread only.
void Start(std::function<void()> action);

/// Waits for every started action, then lets go of what the actions hold, so that this happens on the main thread.
void JoinAll();

/// Starts a long action on a thread of its own, as a reading ahead is, which frames do not wait for: only
/// `JoinLasting`, as the engine ends, so that nothing that the action reads goes before it has ended; where no engine
/// ends, the exit waits for it before the statics made until it started go. Main thread only.
void StartLasting(std::function<void()> action);
void JoinLasting();

/// What the workers and the holder of an action's result share of it: whoever takes it first runs it, or drops it.
struct Claim {
  std::atomic<bool> taken = false;
  /// Touched only by whoever took it.
  std::function<void()> run;

  bool Take() { return !taken.exchange(true, std::memory_order_acq_rel); }
};

template <class Result>
class Job;

/// A few threads that take actions in the order they were given, those that someone waits for before the rest. A
/// thread is made only once an action finds none free, up to a number. A child process made by `fork` has none of its
/// parent's threads, so it makes its own and takes over the actions not yet begun.
class Workers {
 public:
  /// `name` is what each thread is called.
  Workers(std::size_t most, const char* name);
  Workers(const Workers&) = delete;
  /// Waits for the actions that have begun; those that have not are dropped, so their results tell of a broken promise.
  ~Workers();

  /// Its failure is kept in the result. One `waited` for goes before those that are not.
  template <class Action>
  auto Run(Action action, bool waited = false) -> Job<std::invoke_result_t<Action&>>;

  /// How many threads have been made so far in this process.
  std::size_t Threads() const;

 private:
  struct Queue;
  template <class Result>
  friend class Job;

  void Post(const std::shared_ptr<Claim>& claim, bool waited);
  /// Takes an action that is queued, for the caller to run, unless a free worker is to begin it at once.
  static bool TakeUnlessSoon(Queue& queue, Claim& claim);
  /// Takes an action that no worker has begun, so that none will, and takes it out of the queue.
  static bool Withdraw(Queue& queue, Claim& claim);
  static void Work(std::shared_ptr<Queue> queue, const char* name);
  static void BeforeFork();
  static void AfterForkInParent();
  static void AfterForkInChild();

  std::size_t most;
  const char* name;
  /// Shared with the results of its actions, which may outlive it.
  std::shared_ptr<Queue> queue;
};

/// The result of an action given to workers, or of one deferred until it is waited for. Whoever waits for one that no
/// worker has begun, nor is free to begin at once, runs it on its own thread, so that what is needed now never waits
/// behind the actions queued before it; one begun is waited for. Letting go of it drops it when nobody has begun it,
/// and otherwise waits for it to end, so that what it reads may go once it is let go of.
template <class Result>
class Job {
 public:
  Job() = default;
  Job(Job&& other) noexcept = default;
  Job& operator=(Job&& other) noexcept {
    if (this != &other) {
      Let();
      queue = std::move(other.queue);
      claim = std::move(other.claim);
      result = std::move(other.result);
    }
    return *this;
  }
  ~Job() { Let(); }

  /// Run by whoever first waits for it, and by no worker.
  template <class Action>
  static Job Deferred(Action action) {
    Job job;
    job.claim = Wrap(std::move(action), job.result);
    return job;
  }

  bool Valid() const { return result.valid(); }
  /// Whether its result can be had without waiting for another thread: it has ended, or it is deferred and not run.
  bool Ready() const {
    if (!queue) return !claim->taken.load(std::memory_order_acquire);
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  /// Lets go of it unless it has begun, so that it never runs; whether it did.
  bool Drop() {
    if (!claim || !(queue ? Workers::Withdraw(*queue, *claim) : claim->Take())) return false;
    Forget();
    return true;
  }
  /// Its result, or what it threw.
  Result Get() {
    if (queue ? Workers::TakeUnlessSoon(*queue, *claim) : claim->Take()) claim->run();
    return result.get();
  }

 private:
  friend class Workers;

  template <class Action>
  static std::shared_ptr<Claim> Wrap(Action action, std::future<Result>& result) {
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(action));
    result = task->get_future();
    auto claim = std::make_shared<Claim>();
    claim->run = [task = std::move(task)] { (*task)(); };
    return claim;
  }

  void Let() {
    if (claim && !Drop() && result.valid()) result.wait();
    Forget();
  }

  void Forget() {
    result = {};
    claim.reset();
    queue.reset();
  }

  std::shared_ptr<Workers::Queue> queue;
  std::shared_ptr<Claim> claim;
  std::future<Result> result;
};

template <class Action>
auto Workers::Run(Action action, bool waited) -> Job<std::invoke_result_t<Action&>> {
  Job<std::invoke_result_t<Action&>> job;
  job.claim = job.Wrap(std::move(action), job.result);
  job.queue = queue;
  Post(job.claim, waited);
  return job;
}

}  // namespace host::background
