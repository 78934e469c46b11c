// The base of commands that take time.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/core/scope_exit.h"
#include "host/scene/routine.h"

/// A command whose action is a routine on the shared runner. Its successor runs right after the routine's first step.
class AMScriptablePipeline : public AMScriptableEvent {
 public:
  /// Starts the steps, without a successor, and returns the handle that stops them.
  Routine iExecute();
  /// Only a pipeline that reports its run ever answers yes.
  bool IsRunning() const { return running; }

 protected:
  void ScriptedEvent() override;
  /// The steps.
  virtual Routine iPipeline() = 0;

  /// Sets `running` until the routine ends, fails or is stopped: `const ScopeExit run = ReportRunning();`
  ScopeExit ReportRunning();

  bool running = false;
};
