// The base of commands that can act off the main thread.
#pragma once

#include <atomic>

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"

/// The action must touch no entity, view or domain state, and must not block: the next frame waits for it.
/// One object serves one execution. Plain `Execute` runs the action in place and never calls `CallBack`.
class AmScriptableThreadEvent : public AMScriptableEvent {
 public:
  /// Runs the action on a new thread, and `CallBack` on the main thread after `ThreadDone`. No successor runs.
  virtual void ExecuteOnThread();
  /// The completion.
  virtual void CallBack() = 0;

  /// Reports the work as complete, from any thread.
  void ThreadDone() { threadDone = true; }

 private:
  Routine iWaitToFinish();

  std::atomic<bool> threadDone = false;
};
