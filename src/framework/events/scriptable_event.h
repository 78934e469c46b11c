// The base of every command.
#pragma once

#include "host/core/ref.h"

/// Takes all its inputs in its constructor and acts when executed: `New<EVENT_POPUP_CLOSE>(popup)->Execute();`
class AMScriptableEvent : public Shared {
 public:
  /// Runs the action and then the whole chain of successors. The command is held meanwhile, so it may well rebind or
  /// destroy the button that ran it.
  virtual void Execute();

 protected:
  /// The action.
  virtual void ScriptedEvent() = 0;
  /// The successor, asked for after each run of the action.
  virtual Ref<AMScriptableEvent> SetNext() { return nullptr; }

  Ref<AMScriptableEvent> next;
};
