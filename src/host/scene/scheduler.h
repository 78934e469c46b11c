// Resumes routines when their waits are over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/scene/routine.h"

namespace host {

/// One run of a routine. While it awaits another routine's steps, that one is its `inner`.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  ~RoutineState() { End(); }

  static const std::shared_ptr<RoutineState>& Of(const Routine& routine) { return routine.state; }

  /// Runs to the next wait or to the end.
  void Step();
  void End();
  RoutineState& Innermost() { return inner ? inner->Innermost() : *this; }

  std::coroutine_handle<> frame;
  std::shared_ptr<RoutineState> inner;
  std::exception_ptr failure;
  bool started = false;
  bool stepping = false;
  bool stopped = false;

  Wait wait;
  std::shared_ptr<RoutineState> awaitedElsewhere;
};

class Scheduler {
 public:
  /// Runs the first step. A routine is started once; anything else throws.
  void Start(const Routine& routine);
  /// Steps the routines whose wait is over: earlier deadlines first, and equal ones in the order they were set.
  void ResumeDue();

  int RunningCount() const;

 private:
  struct Waiter {
    std::shared_ptr<RoutineState> routine;
    std::int64_t sinceFrame;
    double gameDeadline;
    double realDeadline;
    /// The game deadline on the grid that orders the due ones.
    double tick;
  };

  void Step(const std::shared_ptr<RoutineState>& routine);
  static bool IsOver(const Waiter& waiter);

  std::vector<Waiter> waiters;
  /// Empty between frames, and kept only for their memory.
  std::vector<Waiter> spare;
  std::vector<Waiter> dueBefore;
};

}  // namespace host
