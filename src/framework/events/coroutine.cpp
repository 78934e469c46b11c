/*
 * Keeps a handle to the runner and passes routines on to its behaviour base.
 */
#include "framework/events/coroutine.h"

namespace {

host::Handle<MCoroutine> instance;

}  // namespace

MCoroutine& MCoroutine::Instance() {
  if (!instance) throw AbsentObjectError("There is no routine runner yet");
  return *instance;
}

void MCoroutine::Init(Routine method) { StartRoutine(std::move(method)); }

Routine MCoroutine::iStart(Routine method) { return StartRoutine(std::move(method)); }

void MCoroutine::iStop(const Routine& method) { method.Stop(); }

void MCoroutine::StopAll() { StopAllRoutines(); }

// From here on `Instance` answers; a runner created later takes this one's place.
void MCoroutine::OnCreate() { instance = *this; }
