// Opening the free and the medal chest, redrawing their buttons, and reloading them after a claim.
#pragma once

#include "framework/command_kit.h"
#include "net/calls/call_bases.h"

class ChestFree;
class ChestMedal;
class PChestSlotFree;
class PChestSlotMedal;
class PFillable;

class EVENT_CHEST_FREE_OPEN final : public AMScriptableEvent {
 public:
  EVENT_CHEST_FREE_OPEN(Ref<PChestSlotFree> freeChestSlot, Ref<ChestFree> freeChest)
      : freeChestSlot(std::move(freeChestSlot)), freeChest(std::move(freeChest)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlotFree> freeChestSlot;
  Ref<ChestFree> freeChest;
};

class EVENT_CHEST_MEDAL_OPEN final : public AMScriptableEvent {
 public:
  EVENT_CHEST_MEDAL_OPEN(Ref<PChestSlotMedal> medalChestSlot, Ref<ChestMedal> chestMedal, int medals)
      : medalChestSlot(std::move(medalChestSlot)), chestMedal(std::move(chestMedal)), medals(medals) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlotMedal> medalChestSlot;
  Ref<ChestMedal> chestMedal;
  /// As the button read them when it was drawn.
  int medals;
};

/// Bound to the button's countdown at zero.
class EVENT_CHEST_FREE_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_CHEST_FREE_REFRESH(Ref<PChestSlotFree> chestSlotFree) : chestSlotFree(std::move(chestSlotFree)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlotFree> chestSlotFree;
};

class EVENT_CHEST_MEDAL_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_CHEST_MEDAL_REFRESH(Ref<PChestSlotMedal> chestSlotMedal) : chestSlotMedal(std::move(chestSlotMedal)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlotMedal> chestSlotMedal;
};

/// Nothing creates it at present.
class EVENT_CHEST_MEDAL_FILL_CHANGE final : public AMScriptableEvent {
 public:
  EVENT_CHEST_MEDAL_FILL_CHANGE(Ref<PFillable> fillBackground, Ref<ChestMedal> chest)
      : fillBackground(std::move(fillBackground)), chest(std::move(chest)) {}

 private:
  void ScriptedEvent() override;

  Ref<PFillable> fillBackground;
  Ref<ChestMedal> chest;
};

/// Fetches the free chests again after one was claimed, and redraws the button. Nothing waits for it. The loader picks
/// its own transport, so every mode runs the same reload.
class SERVER_EVENT_FREE_REFRESH final : public AmServerDependantCall {
 private:
  void CallRest() override;
  void CallServerOld() override { CallRest(); }
  void CallServer() override { CallRest(); }
  Routine iReload();
};

class SERVER_EVENT_MEDAL_REFRESH final : public AmServerDependantCall {
 private:
  void CallRest() override;
  void CallServerOld() override { CallRest(); }
  void CallServer() override { CallRest(); }
  Routine iReload();
};

/// Binds the main page's two buttons to the chest of each kind that comes free first.
void RedrawFreeChestSlot();
void RedrawMedalChestSlot();
