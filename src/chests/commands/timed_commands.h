// The timed way of opening a slot chest, and the redraws that go with it. The main page opens slot chests at once,
// so nothing builds these at present.
#pragma once

#include "framework/command_kit.h"

class Chest;
class MText;
class PChestSlot;
class PTimer;

/// Starts the chest's countdown in its slot and tells the server.
class EVENT_CHEST_START_OPENING final : public AMScriptableEvent {
 public:
  EVENT_CHEST_START_OPENING(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<PTimer> timer)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), timer(std::move(timer)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  /// Carried, not used.
  Ref<PTimer> timer;
};

/// For a slot's countdown at zero: the chest is open and says so.
class EVENT_CHEST_OPEN_TIMER final : public AMScriptableEvent {
 public:
  EVENT_CHEST_OPEN_TIMER(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<PTimer> timer)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), timer(std::move(timer)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  Ref<PTimer> timer;
};

/// Redraws the slot row and both cooldown buttons of the main page from the cache.
class EVENT_CHEST_REFRESH final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};

/// Writes the chest's price in diamonds.
class EVENT_UPDATE_DIAMOND_COST final : public AMScriptableEvent {
 public:
  EVENT_UPDATE_DIAMOND_COST(Ref<MText> diamondCost, Ref<Chest> chest)
      : diamondCost(std::move(diamondCost)), chest(std::move(chest)) {}

 private:
  void ScriptedEvent() override;

  Ref<MText> diamondCost;
  Ref<Chest> chest;
};
