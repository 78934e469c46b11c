#include "host/core/background.h"

#include <pthread.h>

#include <algorithm>
#include <list>

#include "host/core/log.h"

namespace host::background {
namespace {

struct Job {
  explicit Job(std::function<void()> work)
      : action(std::move(work)), thread([this] { Guarded("Background action", action); }) {}

  std::function<void()> action;
  /// Last, so that it is joined before the action goes.
  std::jthread thread;
};

std::list<Job> jobs;

/// Every set of workers that lives, for the handlers around `fork`, which are registered once.
std::mutex& AllMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<Workers*>& All() {
  static std::vector<Workers*> all;
  return all;
}

}  // namespace

void Start(std::function<void()> action) { jobs.emplace_back(std::move(action)); }

void JoinAll() { jobs.clear(); }

Workers::Workers(std::size_t most, const char* name)
    : most(std::max<std::size_t>(most, 1)), name(name), state(new State) {
  static const bool registered = [] {
    pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
    return true;
  }();
  (void)registered;
  const std::scoped_lock lock(AllMutex());
  All().push_back(this);
}

Workers::~Workers() {
  {
    const std::scoped_lock lock(AllMutex());
    std::erase(All(), this);
  }
  std::deque<std::function<void()>> dropped;
  {
    const std::scoped_lock lock(state->mutex);
    state->stopping = true;
    dropped.swap(state->waited);
    dropped.insert(dropped.end(), std::make_move_iterator(state->others.begin()),
                   std::make_move_iterator(state->others.end()));
    state->others.clear();
  }
  state->changed.notify_all();
  for (std::thread& thread : state->threads) thread.join();
  // Here, so that what the dropped actions hold goes on this thread.
  dropped.clear();
  delete state;
}

void Workers::Post(std::function<void()> action, bool waited) {
  {
    const std::scoped_lock lock(state->mutex);
    (waited ? state->waited : state->others).push_back(std::move(action));
    const std::size_t queued = state->waited.size() + state->others.size();
    if (queued > state->idle && state->threads.size() < most) {
      state->threads.emplace_back(Work, state, name);
      // Counted now, so that the next action does not make another thread for this one's sake.
      ++state->idle;
    }
  }
  state->changed.notify_one();
}

std::size_t Workers::Threads() const {
  const std::scoped_lock lock(state->mutex);
  return state->threads.size();
}

void Workers::Work(State* state, const char* name) {
  pthread_setname_np(pthread_self(), name);
  std::unique_lock lock(state->mutex);
  while (true) {
    state->changed.wait(lock, [&] { return state->stopping || !state->waited.empty() || !state->others.empty(); });
    if (state->stopping) break;
    std::deque<std::function<void()>>& from = state->waited.empty() ? state->others : state->waited;
    std::function<void()> action = std::move(from.front());
    from.pop_front();
    --state->idle;
    lock.unlock();
    Guarded("Background work", action);
    action = nullptr;
    lock.lock();
    ++state->idle;
  }
}

// Every lock is held across the fork, so that the child's copies are in a known state.
void Workers::BeforeFork() {
  AllMutex().lock();
  for (Workers* workers : All()) workers->state->mutex.lock();
}

void Workers::AfterForkInParent() {
  for (Workers* workers : All()) workers->state->mutex.unlock();
  AllMutex().unlock();
}

void Workers::AfterForkInChild() {
  for (Workers* workers : All()) {
    State* old = workers->state;
    auto* fresh = new State;
    fresh->waited = std::move(old->waited);
    fresh->others = std::move(old->others);
    workers->state = fresh;
    // The old state is left as it is: its threads are not in this process, and its waiters may never leave.
  }
  // Locked before the fork by this very thread, the only one the child has.
  AllMutex().unlock();
}

}  // namespace host::background
