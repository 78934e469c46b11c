// A preset as a card: its character on the frame of the character's rarity. Dimmed while it is the active one.
#pragma once

#include "framework/view_kit.h"

class Preset;

class PPreset final : public AMPrefab<PPreset> {
 public:
  static constexpr int kActiveAlpha = 107;

  using AMPrefab::AMPrefab;

  PPreset& SetSharedData(Ref<Preset> sharedData);
  PPreset& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PPreset& DisableIfActive();
  PPreset& Update() { return DisableIfActive(); }

 private:
  void RenderPipeline() override;

  Ref<MButton> equip;
  Ref<MImage> character;
  Ref<Preset> preset;
};
