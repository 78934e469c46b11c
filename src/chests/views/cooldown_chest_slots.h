// The main page's free-chest and medal-chest buttons, each with its cooldown.
#pragma once

#include "framework/view_kit.h"

class ChestFree;
class ChestMedal;
class PTimer;

/// What the two buttons share: a glass button with a glow, a bar, the chest, a title, a clock and a countdown.
class APCooldownChestSlot {
 public:
  virtual ~APCooldownChestSlot() = default;

 protected:
  struct Parts {
    Ref<MButton> bg;
    Ref<MImage> glow;
    Ref<MImage> fillBg;
    Ref<MImage> fill;
    Ref<MImage> icon;
    Ref<MText> title;
    Ref<PTimer> timer;
    Ref<MImage> clock;
    Ref<MImage> clockNeedle;
  };
  Parts parts;

  /// Without a chest, as when the server sent none of the kind: a still, empty glass button.
  static void ShowNothing(Parts& p);
};

class PChestSlotFree final : public AMPrefab<PChestSlotFree>, public IMUpdatable, private APCooldownChestSlot {
 public:
  using AMPrefab::AMPrefab;

  /// Also counts the free chests that can be taken now. Without a chest the button shows nothing to take.
  PChestSlotFree& SetSharedData(Ref<ChestFree> value);
  void Update() override;
  void ResolveAnimations();
  PChestSlotFree& ClockTickStart();
  PChestSlotFree& ClockTickStop();
  PChestSlotFree& GlowStart();
  PChestSlotFree& GlowStop();
  PChestSlotFree& DisableTap();
  PChestSlotFree& EnableTap();

  const Ref<ChestFree>& GetChest() const { return chestFree; }

 private:
  void RenderPipeline() override;
  bool IsReady() const;

  Ref<ChestFree> chestFree;
  int count = 0;
};

class PChestSlotMedal final : public AMPrefab<PChestSlotMedal>, public IMUpdatable, private APCooldownChestSlot {
 public:
  using AMPrefab::AMPrefab;

  /// Also reads the player's medals towards the medal chest.
  PChestSlotMedal& SetSharedData(Ref<ChestMedal> value);
  void Update() override;
  void ResolveAnimations();
  PChestSlotMedal& ClockTickStart();
  PChestSlotMedal& ClockTickStop();
  PChestSlotMedal& GlowStart();
  PChestSlotMedal& GlowStop();
  PChestSlotMedal& DisableTap();
  PChestSlotMedal& EnableTap();
  PChestSlotMedal& OverrideChestUIElements(int i);
  PChestSlotMedal& AddScriptedEvent(const Ref<AMScriptableEvent>& /*scriptedEvent*/) { return *this; }

  const Ref<ChestMedal>& GetChest() const { return chestMedal; }

 private:
  void RenderPipeline() override;
  bool IsReady() const;

  Ref<MImage> medal;
  Ref<ChestMedal> chestMedal;
  int medals = 0;
};
