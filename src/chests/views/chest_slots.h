// The main page's row of four slot-chest queues.
#pragma once

#include <array>

#include "framework/view_kit.h"
#include "framework/views/tutoriable_prefab.h"

class Chest;
class MSpineUI;
class MyChests;
class SlotChest;

/// One queue: the chest of its kind, how many wait, and the tap that opens the first of them.
class PChestSlot final : public AMTutoriablePrefab<PChestSlot>, public IMUpdatable {
 public:
  using AMTutoriablePrefab::AMTutoriablePrefab;

  /// The picture's chest is made on the first bind and kept. A queue that the server did not send is shown empty.
  PChestSlot& SetSharedData(Ref<SlotChest> slotChest, int slot);
  void Update() override;

  /// The tutorial puts its own opening command here.
  PChestSlot& AddScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PChestSlot& OverrideSlotLayer(int layer);
  PChestSlot& DisableOverride();
  PChestSlot& ShakeLoop() { return *this; }
  PChestSlot& OverrideChestUIElements(int /*layer*/) { return *this; }

  const Ref<SlotChest>& GetSlotChest() const { return slotChest; }
  int GetSlot() const { return slot; }

 private:
  void RenderPipeline() override;
  void ShowState();
  Ref<Chest> FirstChest() const;

  Ref<MButton> bg;
  Ref<MSpineUI> chestSpine;
  Ref<MText> countOf;
  Ref<SlotChest> slotChest;
  Ref<Chest> renderChest;
  int slot = 0;
};

class PActiveChests final : public AMPrefab<PActiveChests>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PActiveChests& SetSharedData(Ref<MyChests> chests);
  void Update() override;
  PActiveChests& TutorialBossChestEvent() { return *this; }

  /// Slot 0 is silver, 3 legendary.
  const Ref<PChestSlot>& Slot(int index) const { return this->*kSlots.at(index); }

 private:
  void RenderPipeline() override;
  Ref<SlotChest> QueueAt(int index) const;

  Ref<PChestSlot> silver;
  Ref<PChestSlot> gold;
  Ref<PChestSlot> epic;
  Ref<PChestSlot> legendary;
  Ref<MyChests> myChests;
  static constexpr std::array kSlots{&PActiveChests::silver, &PActiveChests::gold, &PActiveChests::epic,
                                     &PActiveChests::legendary};
};

/// A queue without chests, greyed. No screen builds it at present.
class PChestEmptySlot final : public AMPrefab<PChestEmptySlot> {
 public:
  using AMPrefab::AMPrefab;

  PChestEmptySlot& SetSharedData(Ref<SlotChest> value);

 private:
  void RenderPipeline() override;

  Ref<MImage> chestImg;
  Ref<MText> zeroCount;
  Ref<SlotChest> chest;
};
