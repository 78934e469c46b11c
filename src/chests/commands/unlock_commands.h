// From a tap on a slot chest to its opening screen: the info bubble, the unlock offer and the payment.
#pragma once

#include "framework/command_kit.h"

class AmServerCallEvent;
class Chest;
class PChestSlot;
class PChestUnlocker;

/// An empty slot shows what it is for; an opened chest opens; any other is offered for keys or diamonds.
class EVENT_CHEST_BEGIN final : public AMScriptableEvent {
 public:
  EVENT_CHEST_BEGIN(Ref<PChestSlot> chestSlot, Ref<Chest> chest, int slot)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), slot(slot) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  /// Empty for an empty slot.
  Ref<Chest> chest;
  int slot;
};

/// The one unlock popup of the main page, built by the first offer.
class EVENT_CHEST_OFFER_OPEN final : public AMScriptableEvent {
 public:
  EVENT_CHEST_OFFER_OPEN(Ref<PChestSlot> chestSlot, Ref<Chest> chest)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)) {}

  static const Ref<PChestUnlocker>& Unlocker() { return chestUnlocker; }

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  static inline Ref<PChestUnlocker> chestUnlocker;
};

/// Pays at once and goes on to the opening screen, which does not wait for the server.
class EVENT_CHEST_EARLY_OPEN final : public AMScriptableEvent {
 public:
  EVENT_CHEST_EARLY_OPEN(Ref<PChestUnlocker> chestUnlocker, Ref<PChestSlot> chestSlot, Ref<Chest> chest, bool keys)
      : chestUnlocker(std::move(chestUnlocker)), chestSlot(std::move(chestSlot)), chest(std::move(chest)), keys(keys) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;
  bool PayWithKeys();
  bool PayWithDiamonds();

  Ref<PChestUnlocker> chestUnlocker;
  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  bool keys;
  bool dontRun = false;
  Ref<AmServerCallEvent> earlyChestOpen;
};

class EVENT_CHEST_CLOSE final : public AMScriptableEvent {
 public:
  EVENT_CHEST_CLOSE(Ref<PChestUnlocker> chestUnlocker, Ref<Chest> chest)
      : chestUnlocker(std::move(chestUnlocker)), chest(std::move(chest)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestUnlocker> chestUnlocker;
  Ref<Chest> chest;
};
