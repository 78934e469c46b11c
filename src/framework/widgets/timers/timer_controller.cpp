/*
 * Counts down in a coroutine that waits a second, takes one off and calls its listener.
 * StartCounting has no effect before Initialize or on an inactive node.
 */
#include "framework/widgets/timers/timer_controller.h"

#include "host/scene/node.h"

void TimerController::Initialize(int currentTime, Ref<IMTimer> listener) {
  time = currentTime;
  timer = std::move(listener);
  finished = false;
  canTick = true;
  renderText = true;
  isInitialzed = true;
}

void TimerController::StartCounting() {
  if (isInitialzed && !IsAbsent() && GetNode().IsActiveInHierarchy()) StartRoutine(iCount());
}

void TimerController::Resume() {
  canTick = true;
  if (!finished) return;
  finished = false;
  StartCounting();
}

Routine TimerController::iCount() {
  started = true;
  while (time > 0) {
    if (!canTick) {
      co_await NextFrame();
      continue;
    }
    co_await WaitSeconds(1);
    // SetTime may have put 0 here during the wait; leaving now keeps the time from reaching -1.
    if (time <= 0) co_return;

    --time;
    if (const Ref<IMTimer> listener = timer.Lock()) {
      // Redrawn first, so that a command which sets the label has the last word.
      if (renderText) listener->Update();
      listener->CheckEvents(time);
    }
  }
  started = false;
  finished = true;
}
