#include "host/scene/scheduler.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/scene/frame_time.h"

namespace host {
namespace {

/// Sixty sixtieths must make a second, although neither they nor a float's wait are exact.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void RoutineState::Step() {
  started = stepping = true;
  while (frame && !frame.done()) {
    if (inner) {
      inner->Step();
      if (inner->frame) break;
      failure = std::exchange(inner, nullptr)->failure;
    }
    frame.resume();
    if (!inner) break;
  }
  stepping = false;
  if (frame && (frame.done() || stopped)) End();
}

void RoutineState::End() {
  if (inner) std::exchange(inner, nullptr)->End();
  wait = {};
  awaitedElsewhere = nullptr;
  if (frame) std::exchange(frame, nullptr).destroy();
}

void Scheduler::Start(const Routine& routine) {
  const std::shared_ptr<RoutineState> run = RoutineState::Of(routine);
  if (!run || run->started) throw std::logic_error("Only a fresh routine can be started");
  Step(run);
}

void Scheduler::Step(const std::shared_ptr<RoutineState>& routine) {
  routine->Step();
  if (routine->failure) LogFailure("Routine", std::exchange(routine->failure, nullptr));
  if (!routine->frame) return;

  // A wait that is not a positive number of seconds lasts one frame.
  const Wait& wait = routine->Innermost().wait;
  waiters.push_back({routine, time::Frame(), time::Now() + std::max(0.0, wait.gameSeconds),
                     time::RealNow() + std::max(0.0, wait.realSeconds)});
}

bool Scheduler::IsOver(const Waiter& waiter) {
  return waiter.sinceFrame < time::Frame() && waiter.gameDeadline <= time::Now() + kTimeTolerance &&
         waiter.realDeadline <= time::RealNow() + kTimeTolerance;
}

void Scheduler::ResumeDue() {
  std::vector<Waiter> due;
  for (Waiter& waiter : std::exchange(waiters, {})) {
    if (waiter.routine->frame) (IsOver(waiter) ? due : waiters).push_back(std::move(waiter));
  }
  std::ranges::stable_sort(due, {}, &Waiter::gameDeadline);

  for (Waiter& waiter : due) {
    RoutineState& routine = *waiter.routine;
    if (!routine.frame) continue;

    const RoutineState& waiting = routine.Innermost();
    bool holds = !waiting.awaitedElsewhere || !waiting.awaitedElsewhere->frame;
    if (waiting.wait.test) {
      routine.stepping = true;
      routine.stopped |= !Guarded("Routine", [&] { holds = waiting.wait.test(waiting.wait.condition); });
      routine.stepping = false;
    }

    if (routine.stopped) {
      routine.End();
    } else if (holds) {
      Step(waiter.routine);
    } else {
      waiters.push_back(std::move(waiter));
    }
  }
}

int Scheduler::RunningCount() const {
  return int(std::ranges::count_if(waiters, [](const Waiter& waiter) { return bool(waiter.routine->frame); }));
}

}  // namespace host
