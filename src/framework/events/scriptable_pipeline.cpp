/*
 * Starts a pipeline's steps on the shared runner, as a command or with a handle.
 */
#include "framework/events/scriptable_pipeline.h"

#include "framework/events/coroutine.h"

Routine AMScriptablePipeline::iExecute() {
  const Ref<AMScriptablePipeline> held = *this;
  return MCoroutine::Instance().iStart(iPipeline());
}

void AMScriptablePipeline::ScriptedEvent() { MCoroutine::Instance().Init(iPipeline()); }

ScopeExit AMScriptablePipeline::ReportRunning() {
  running = true;
  // Runs when the guard is destroyed, so the routine must keep it in a local.
  return ScopeExit([this] { running = false; });
}
