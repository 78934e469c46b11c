// A popup that shows one preset's character and moves.
#pragma once

#include <vector>

#include "framework/view_kit.h"
#include "framework/views/interfaces.h"

class PAbility;
class PBlocker;
class PItemCard;
class Preset;

class PPresetBox final : public AMPrefab<PPresetBox>, public IMPopup, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PPresetBox& SetSharedData(Ref<Preset> sharedData);
  /// The character's icon, and the preset's present copies.
  void Update() override;
  PPresetBox& Close() override;

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> background;
  Ref<Preset> preset;
  Ref<PItemCard> character;
  std::vector<Ref<PAbility>> abilities;
  Ref<MButton> close;
};
