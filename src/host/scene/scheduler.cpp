#include "host/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/scene/frame_time.h"

namespace host {
namespace {

/// Sixty sixtieths must make a second, although neither they nor a float's wait are exact.
constexpr double kTimeTolerance = 1e-6;

/// Deadlines are compared on a grid that holds every frame and every millisecond, so that rounding parts no equal ones.
constexpr double kTicksPerSecond = 60000;

/// Whether the condition that a routine waits for holds. Testing it counts as a step, as it lives in the innermost
/// frame and may stop any of them. Its failure stops the routine.
bool ConditionHolds(RoutineState& routine) {
  const Wait wait = routine.Innermost().wait;
  if (!wait.test) return true;

  bool holds = false;
  for (RoutineState* each = &routine; each; each = each->inner.get()) each->stepping = true;
  if (!Guarded("Routine", [&] { holds = wait.test(wait.condition); })) routine.stopped = true;
  for (RoutineState* each = &routine; each; each = each->inner.get()) {
    each->stepping = false;
    if (each->stopped) each->End();
  }
  return holds;
}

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
  // A scope guard of an inner routine may stop this one again, whose locals must outlast that routine's.
  stepping = true;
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
  const double gameDeadline = time::Now() + std::max(0.0, wait.gameSeconds);
  waiters.push_back({routine, time::Frame(), gameDeadline, time::RealNow() + std::max(0.0, wait.realSeconds),
                     std::round(gameDeadline * kTicksPerSecond)});
}

bool Scheduler::IsOver(const Waiter& waiter) {
  if (waiter.sinceFrame == time::Frame()) return false;
  const bool innerWasStopped = !waiter.routine->Innermost().frame;
  return innerWasStopped || (waiter.gameDeadline <= time::Now() + kTimeTolerance &&
                             waiter.realDeadline <= time::RealNow() + kTimeTolerance);
}

void Scheduler::ResumeDue() {
  // The lists of the last frame lend their memory, as most routines wait again each frame.
  std::vector<Waiter> all = std::exchange(waiters, std::move(spare));
  std::vector<Waiter> due = std::move(dueBefore);
  waiters.clear();
  due.clear();
  for (Waiter& waiter : all) {
    if (waiter.routine->frame) (IsOver(waiter) ? due : waiters).push_back(std::move(waiter));
  }
  all.clear();
  spare = std::move(all);
  // Mostly they are due in the order they were set, which needs no sorting and no memory for it.
  if (!std::ranges::is_sorted(due, {}, &Waiter::tick)) std::ranges::stable_sort(due, {}, &Waiter::tick);

  for (Waiter& waiter : due) {
    RoutineState& routine = *waiter.routine;
    if (!routine.frame) continue;

    const std::shared_ptr<RoutineState>& awaited = routine.Innermost().awaitedElsewhere;
    if (!(awaited && awaited->frame) && ConditionHolds(routine)) {
      Step(waiter.routine);
    } else {
      waiters.push_back(std::move(waiter));
    }
  }
  due.clear();
  dueBefore = std::move(due);
}

int Scheduler::RunningCount() const {
  return int(std::ranges::count_if(waiters, [](const Waiter& waiter) { return bool(waiter.routine->frame); }));
}

}  // namespace host
