// Routines: coroutines that run a step, wait, and go on in a later frame.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "host/core/ref.h"

namespace host {
struct RoutineState;
}

/// A routine and at once its handle; copies stand for the same run. It does nothing until a behaviour starts it or
/// another routine awaits it. A member routine of a `Shared` object holds that object for as long as it runs.
///
/// Take parameters by value, and never make a capturing lambda a routine.
class Routine {
 public:
  class promise_type;
  class Awaiter;

  Routine() = default;

  /// Started, and neither ended nor stopped.
  bool IsRunning() const;
  explicit operator bool() const { return state != nullptr; }

  /// Destroys its locals. A routine that is in the middle of a step runs on to its next wait first.
  void Stop() const;

  /// `co_await iSteps()` runs those steps as part of the awaiting routine, which also gets their failure.
  /// Awaiting a routine that was started elsewhere waits until it is over.
  Awaiter operator co_await() const;

 private:
  friend struct host::RoutineState;

  explicit Routine(std::shared_ptr<host::RoutineState> state) : state(std::move(state)) {}

  std::shared_ptr<host::RoutineState> state;
};

class Routine::promise_type {
 public:
  promise_type() = default;

  template <class Self, class... Parameters>
  explicit promise_type(Self& self, Parameters&...) {
    if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Shared*>) {
      held = self.Shared::weak_from_this().lock();
    }
  }

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  host::RoutineState& State() const { return *state; }

 private:
  host::RoutineState* state = nullptr;
  std::shared_ptr<const Shared> held;
};

class Routine::Awaiter {
 public:
  explicit Awaiter(host::RoutineState* awaited) : awaited(awaited) {}

  bool await_ready() const { return awaited == nullptr; }
  void await_suspend(std::coroutine_handle<promise_type> outer);
  void await_resume() const;

 private:
  host::RoutineState* awaited;
  host::RoutineState* awaiting = nullptr;
};

namespace host {

/// What a routine waits for. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait {
  double gameSeconds = 0;
  double realSeconds = 0;
  bool (*test)(const void* condition) = nullptr;
  const void* condition = nullptr;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
  void await_resume() const {}
};

template <class Condition>
struct [[nodiscard]] ConditionWait {
  Condition condition;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    const auto test = [](const void* erased) { return bool((*static_cast<const Condition*>(erased))()); };
    Wait{.test = test, .condition = &condition}.await_suspend(routine);
  }
  void await_resume() const {}
};

}  // namespace host

inline host::Wait NextFrame() { return {}; }

/// Game seconds, which follow the time scale.
inline host::Wait WaitSeconds(float seconds) { return {.gameSeconds = seconds}; }

inline host::Wait WaitRealSeconds(float seconds) { return {.realSeconds = seconds}; }

/// Tests the condition once a frame. Capture with `[&]`, which is safe as the routine's locals outlive the wait:
/// g++ 12 destroys a lambda inside `co_await` twice, so one that owns anything is refused.
template <class Condition>
requires std::is_trivially_copyable_v<Condition> host::ConditionWait<Condition> WaitUntil(Condition condition) {
  return {condition};
}
