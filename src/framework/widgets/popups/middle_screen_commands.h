// Commands for middle screens, which take the place of the main menu's pages. They keep no stack of screens.
#pragma once

#include "framework/events/scriptable_event.h"
#include "framework/views/interfaces.h"

/// Hides the pages, shows the screen and stops swiping. A chest's screen also takes the camera to the main page.
class EVENT_MIDDLESCREEN_OPEN : public AMScriptableEvent {
 public:
  EVENT_MIDDLESCREEN_OPEN(Ref<IMStackable> middleScreen, Ref<BaseObject> sharedData, bool isChestPMS)
      : middleScreen(std::move(middleScreen)), sharedData(std::move(sharedData)), isChestPMS(isChestPMS) {}

 protected:
  void ScriptedEvent() override;

  Ref<IMStackable> middleScreen;
  Ref<BaseObject> sharedData;
  bool isChestPMS;
};

/// Shows the pages, takes the screen away if one is given, and allows swiping.
class EVENT_MIDDLESCREEN_CLOSE : public AMScriptableEvent {
 public:
  explicit EVENT_MIDDLESCREEN_CLOSE(Ref<IMStackable> middleScreen, Ref<BaseObject> sharedData = nullptr)
      : middleScreen(std::move(middleScreen)), sharedData(std::move(sharedData)) {}

 protected:
  void ScriptedEvent() override;

  Ref<IMStackable> middleScreen;
  Ref<BaseObject> sharedData;
};
