/*
 * Ties together a coroutine's frame, its promise and the shared run behind the handles. Awaiting
 * resumes nothing here: it only records a link in the awaiting run, which `RoutineState::Step` or
 * the scheduler follows later.
 */
#include "host/scene/routine.h"

#include "host/scene/scheduler.h"

bool Routine::IsRunning() const { return state && state->started && state->frame && !state->stopped; }

void Routine::Stop() const {
  // Ending the routine may release the object that holds this very handle.
  const std::shared_ptr<host::RoutineState> run = state;
  if (!run) return;
  run->stopped = true;
  // A frame may be destroyed only while it is suspended, so a run in mid-step is merely marked and
  // `RoutineState::Step` ends it.
  if (!run->stepping) run->End();
}

Routine::Awaiter Routine::operator co_await() const { return Awaiter(state.get()); }

Routine Routine::promise_type::get_return_object() {
  auto run = std::make_shared<host::RoutineState>();
  run->frame = std::coroutine_handle<promise_type>::from_promise(*this);
  state = run.get();
  return Routine(std::move(run));
}

void Routine::promise_type::unhandled_exception() { state->failure = std::current_exception(); }

void Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> outer) {
  awaiting = &outer.promise().State();
  // Without this, a finished two-second wait would be read again as the wait of this new await.
  awaiting->wait = {};
  (awaited->started ? awaiting->awaitedElsewhere : awaiting->inner) = awaited->shared_from_this();
}

void Routine::Awaiter::await_resume() const {
  if (!awaiting) return;
  awaiting->awaitedElsewhere = nullptr;
  if (awaiting->failure) std::rethrow_exception(std::exchange(awaiting->failure, nullptr));
}

void host::Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
  routine.promise().State().wait = *this;
}
