// The ways out of the game.
#pragma once

#include "framework/events/scriptable_event.h"

class PRestartRequired;

class EVENT_APPLICATION_QUIT final : public AMScriptableEvent {
  void ScriptedEvent() override;
};

/// Locks the game behind the restart prompt.
class EVENT_FORCE_RESTART final : public AMScriptableEvent {
  void ScriptedEvent() override;

  static inline Ref<PRestartRequired> restartRequired;
};
