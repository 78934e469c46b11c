// The guided lesson's road from a tap on the first silver chest to its opening screen: the same steps as the plain
// unlock, with the hand pointing the way, keys only, and the opening screen run as a tutorial chest.
#pragma once

#include "framework/command_kit.h"

class AmServerCallEvent;
class Chest;
class PChestSlot;
class PChestUnlocker;
class PTimer;

/// An opened or finished chest opens; any other is offered. The lesson's slot has no empty case.
class EVENT_CHEST_BEGIN_TUTORIAL final : public AMScriptableEvent {
 public:
  EVENT_CHEST_BEGIN_TUTORIAL(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<AmServerCallEvent> eventToWait)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), eventToWait(std::move(eventToWait)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  /// Handed on to the opening screen; the lesson passes none.
  Ref<AmServerCallEvent> eventToWait;
};

/// The lesson's own unlock popup, kept beside the plain one for the life of the process.
class EVENT_CHEST_OFFER_OPEN_TUTORIAL final : public AMScriptableEvent {
 public:
  EVENT_CHEST_OFFER_OPEN_TUTORIAL(Ref<PChestSlot> chestSlot, Ref<Chest> chest)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)) {}

  static const Ref<PChestUnlocker>& Unlocker() { return chestUnlocker; }
  /// Nothing calls it.
  static void DestroyUnlocker();

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  static inline Ref<PChestUnlocker> chestUnlocker;
};

/// Pays as the plain early open does; a short balance keeps the player in the lesson.
class EVENT_CHEST_EARLY_OPEN_TUTORIAL final : public AMScriptableEvent {
 public:
  EVENT_CHEST_EARLY_OPEN_TUTORIAL(Ref<PChestUnlocker> chestUnlocker, Ref<PChestSlot> chestSlot, Ref<Chest> chest,
                                  bool keys)
      : chestUnlocker(std::move(chestUnlocker)), chestSlot(std::move(chestSlot)), chest(std::move(chest)), keys(keys) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;
  bool PayWithKeys();
  bool PayWithDiamonds();

  Ref<PChestUnlocker> chestUnlocker;
  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  bool dontRun = false;
  bool keys;
  Ref<AmServerCallEvent> earlyChestOpen;
};

/// The opening screen as a tutorial chest, whose closing tap resumes the guide.
class EVENT_CHEST_OPEN_END_TUTORIAL final : public AMScriptableEvent {
 public:
  EVENT_CHEST_OPEN_END_TUTORIAL(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<AmServerCallEvent> eventToWait)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), eventToWait(std::move(eventToWait)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  Ref<AmServerCallEvent> eventToWait;
};

/// The timed opening with the hand on the slot. Nothing builds it.
class EVENT_CHEST_START_OPENING_TUTORIAL final : public AMScriptableEvent {
 public:
  EVENT_CHEST_START_OPENING_TUTORIAL(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<PTimer> timer)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), timer(std::move(timer)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  /// Carried, not used.
  Ref<PTimer> timer;
};
