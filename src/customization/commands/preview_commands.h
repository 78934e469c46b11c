// Commands of the dojo's fighter.
#pragma once

#include "framework/events/scriptable_event.h"
#include "framework/views/interfaces.h"

/// Dresses the fighter as the player again, and closes the screen that was trying things on.
class EVENT_GUIFIGHTER_REVERT final : public AMScriptableEvent {
 public:
  explicit EVENT_GUIFIGHTER_REVERT(Ref<IMStackable> middleScreen) : middleScreen(std::move(middleScreen)) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  Ref<IMStackable> middleScreen;
};
