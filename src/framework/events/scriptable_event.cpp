/*
 * Runs a command and then, recursively, its successors.
 */
#include "framework/events/scriptable_event.h"

void AMScriptableEvent::Execute() {
  // The action may drop the last other reference.
  const Ref<AMScriptableEvent> held = *this;
  ScriptedEvent();
  next = SetNext();
  if (next) next->Execute();
}
