// The equipment panels on their deck, as one view.
#pragma once

#include "framework/view_kit.h"

class PDeck final : public AMPrefab<PDeck> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override {
    background = MFactory::CreateMImage(root, MSpriteCache::Get("Customization_Deck"), "deck", 0, -475, 1);
    // TODO(customization): build and expose ActiveSkins and ActiveAbilities, at sorting order 1 and (-1120, 0)
  }

  Ref<MImage> background;
};
