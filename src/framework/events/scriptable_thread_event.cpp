/*
 * Acts on a background thread while a routine waits for the flag.
 */
#include "framework/events/scriptable_thread_event.h"

#include "framework/events/coroutine.h"
#include "host/core/background.h"

void AmScriptableThreadEvent::ExecuteOnThread() {
  // The thread's own reference keeps the command alive during the action.
  host::background::Start([held = Ref(*this)] { held->ScriptedEvent(); });
  MCoroutine::Instance().Init(iWaitToFinish());
}

Routine AmScriptableThreadEvent::iWaitToFinish() {
  co_await WaitUntil([&] { return threadDone.load(); });
  CallBack();
}
