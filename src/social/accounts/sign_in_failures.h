// What the player is told when a game-services sign-in fails.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"

class AMPrefabBase;

/// For the sign-in at start-up.
class EVENT_LOGGED_FAIL_GAME_SERVICE final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
  Routine iShowMessage();
};

/// For the connect box, which may be left out. It also carries the start on to the menus, unless they are loaded.
class EVENT_NOT_LOGGED_FAIL_GAME_SERVICE final : public AMScriptableEvent {
 public:
  EVENT_NOT_LOGGED_FAIL_GAME_SERVICE(Ref<AMPrefabBase> socialConnect, bool loadedApp)
      : socialConnect(std::move(socialConnect)), loadedApp(loadedApp) {}

 private:
  void ScriptedEvent() override;
  Routine iCarryOn();

  Ref<AMPrefabBase> socialConnect;
  bool loadedApp;
};
