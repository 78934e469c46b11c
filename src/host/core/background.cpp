#include "host/core/background.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "host/core/log.h"

namespace host::background {

/// The actions not yet taken, those waited for first, and the threads that take them.
struct Workers::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Claim>> waited;
  std::deque<std::shared_ptr<Claim>> others;
  std::vector<std::thread> threads;
  /// Threads that are not running an action, those woken for one and not yet there among them.
  std::size_t idle = 0;
  bool stopping = false;

  /// Of a queued action, how many are to be taken before it; none when it is not queued.
  std::optional<std::size_t> Before(const Claim& claim) const {
    std::size_t before = 0;
    for (const auto* each : {&waited, &others}) {
      for (const std::shared_ptr<Claim>& queued : *each) {
        if (&*queued == &claim) return before;
        ++before;
      }
    }
    return std::nullopt;
  }

  void Forget(const Claim& claim) {
    for (auto* each : {&waited, &others}) {
      std::erase_if(*each, [&](const std::shared_ptr<Claim>& queued) { return &*queued == &claim; });
    }
  }
};

namespace {

struct Started {
  explicit Started(std::function<void()> work)
      : action(std::move(work)), thread([this] {
          Guarded("Background action", action);
          done = true;
        }) {}

  std::function<void()> action;
  std::atomic<bool> done = false;
  /// Last, so that it is joined before the action goes.
  std::jthread thread;
};

/// Those joined every frame, and the lasting ones, joined as the engine ends.
std::list<Started> started;
std::list<Started> lasting;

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

void Start(std::function<void()> action) { started.emplace_back(std::move(action)); }

void JoinAll() { started.clear(); }

void StartLasting(std::function<void()> action) {
  std::erase_if(lasting, [](const Started& each) { return each.done.load(); });
  lasting.emplace_back(std::move(action));
  // Where no engine ends, the exit waits for it before what was made until now goes, as what it writes to was.
  std::atexit(JoinLasting);
}

void JoinLasting() { lasting.clear(); }

Workers::Workers(std::size_t most, const char* name)
    : most(std::max<std::size_t>(most, 1)), name(name), queue(std::make_shared<Queue>()) {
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
  std::vector<std::shared_ptr<Claim>> dropped;
  {
    const std::scoped_lock lock(queue->mutex);
    queue->stopping = true;
    for (auto* each : {&queue->waited, &queue->others}) {
      for (std::shared_ptr<Claim>& claim : *each) {
        if (claim->Take()) dropped.push_back(std::move(claim));
      }
      each->clear();
    }
  }
  queue->changed.notify_all();
  for (std::thread& thread : queue->threads) thread.join();
  queue->threads.clear();
  // Here, so that what the dropped actions hold goes on this thread; their results then tell of a broken promise.
  for (const std::shared_ptr<Claim>& claim : dropped) claim->run = nullptr;
}

void Workers::Post(const std::shared_ptr<Claim>& claim, bool waited) {
  {
    const std::scoped_lock lock(queue->mutex);
    (waited ? queue->waited : queue->others).push_back(claim);
    const std::size_t queued = queue->waited.size() + queue->others.size();
    if (queued > queue->idle && queue->threads.size() < most) {
      queue->threads.emplace_back(Work, queue, name);
      // Counted now, so that the next action does not make another thread for this one's sake.
      ++queue->idle;
    }
  }
  queue->changed.notify_one();
}

bool Workers::TakeUnlessSoon(Queue& queue, Claim& claim) {
  const std::scoped_lock lock(queue.mutex);
  const std::optional<std::size_t> before = queue.Before(claim);
  // A free worker takes the first actions at once, which is no later than this thread could begin it.
  if (before && *before < queue.idle) return false;
  if (!claim.Take()) return false;
  queue.Forget(claim);
  return true;
}

bool Workers::Withdraw(Queue& queue, Claim& claim) {
  const std::scoped_lock lock(queue.mutex);
  if (!claim.Take()) return false;
  queue.Forget(claim);
  return true;
}

std::size_t Workers::Threads() const {
  const std::scoped_lock lock(queue->mutex);
  return queue->threads.size();
}

void Workers::Work(std::shared_ptr<Queue> queue, const char* name) {
  pthread_setname_np(pthread_self(), name);
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->changed.wait(lock, [&] { return queue->stopping || !queue->waited.empty() || !queue->others.empty(); });
    if (queue->stopping) break;
    std::deque<std::shared_ptr<Claim>>& from = queue->waited.empty() ? queue->others : queue->waited;
    const std::shared_ptr<Claim> claim = std::move(from.front());
    from.pop_front();
    // Whoever else takes an action takes it out of the queue too, under the lock.
    if (!claim->Take()) continue;
    --queue->idle;
    lock.unlock();
    Guarded("Background work", claim->run);
    claim->run = nullptr;
    lock.lock();
    ++queue->idle;
  }
}

// Every lock is held across the fork, so that the child's copies are in a known state.
void Workers::BeforeFork() {
  AllMutex().lock();
  for (Workers* workers : All()) workers->queue->mutex.lock();
}

void Workers::AfterForkInParent() {
  for (Workers* workers : All()) workers->queue->mutex.unlock();
  AllMutex().unlock();
}

void Workers::AfterForkInChild() {
  for (Workers* workers : All()) {
    Queue& queue = *workers->queue;
    // Locked before the fork by this very thread, the only one the child has. The parent's threads are not in this
    // process: their waits on the old condition are forgotten with it, and they are let go of without being joined.
    queue.mutex.unlock();
    new (&queue.changed) std::condition_variable;
    new (&queue.threads) std::vector<std::thread>;
    queue.idle = 0;
    // The actions that they had begun never end here.
  }
  AllMutex().unlock();
}

}  // namespace host::background
