// The bar of three preset buttons on the customization page.
#pragma once

#include <array>

#include "framework/view_kit.h"

class Character;
class PPresetNew;
class Presets;

/// Its buttons follow the number of owned characters: none with one, two and a locked third with two, all three
/// with more. A preset that cannot be used whole is drawn locked.
class PPresetsNew final : public AMPrefab<PPresetsNew> {
 public:
  static constexpr int kButtons = 3;
  static constexpr float kSpacing = 260;
  static constexpr float kInactiveScale = 0.77f;

  using AMPrefab::AMPrefab;

  PPresetsNew& SetSharedData(Ref<Presets> newPresets);
  /// Every button bound again to its preset and that preset's character, as after a reload.
  PPresetsNew& Update();
  /// Puts the character on the button of the active preset.
  PPresetsNew& Update(Ref<Character> character);
  /// After a character has joined the owned ones.
  PPresetsNew& CheckForCharactersWhenNot3(Ref<Character> character);
  /// The active preset's button at full size, the others smaller.
  PPresetsNew& ResolveAnimation();

  const Ref<PPresetNew>& Button(int position) const { return pPresets.at(position); }

 private:
  void RenderPipeline() override;
  /// Shows the button bound to its preset and that preset's character, enabled if the preset can be used whole.
  void ShowBound(int position);
  void ShowLocked(int position);
  void HideAll();

  std::array<Ref<PPresetNew>, kButtons> pPresets;
  Ref<Presets> presets;
};
