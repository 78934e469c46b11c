#include "host/core/background.h"

#include <list>
#include <thread>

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

}  // namespace

void Start(std::function<void()> action) { jobs.emplace_back(std::move(action)); }

void JoinAll() { jobs.clear(); }

}  // namespace host::background
