// One button of the preset bar: the preset's character, which a tap switches to.
#pragma once

#include "framework/view_kit.h"

class Character;
class Preset;

class PPresetNew final : public AMPrefab<PPresetNew> {
 public:
  /// A button that cannot be used shows this.
  static constexpr const char* kLockedIcon = "Card_Icon_Default_Common";

  using AMPrefab::AMPrefab;

  PPresetNew& SetSharedData(Ref<Preset> newPreset, Ref<Character> newCharacter);
  PPresetNew& SetSharedData(Ref<Character> newCharacter);
  /// The character's icon, and a new switch to the preset. Without a character it stays as it is.
  PPresetNew& Update();
  PPresetNew& Lock();
  PPresetNew& Unlock();

  const Ref<MButton>& Button() const { return button; }

 private:
  void RenderPipeline() override;

  Ref<MButton> button;
  Ref<Preset> preset;
  Ref<Character> character;
};
