// The equipment panels on their deck, as one view.
#pragma once

#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/view_kit.h"

// Draws the deck picture and builds the skins panel and the abilities panel over it at the same
// spot, x -1120. The first is bound to the player's character and the second to the player, both
// taken from the domain cache during rendering, so the cache must hold its player before this view
// is rendered.
class PDeck final : public AMPrefab<PDeck> {
 public:
  using AMPrefab::AMPrefab;

  Ref<PActiveSkins> ActiveSkins;
  Ref<PActiveAbilities> ActiveAbilities;

 private:
  void RenderPipeline() override {
    background = MFactory::CreateMImage(root, MSpriteCache::Get("Customization_Deck"), "deck", 0, -475, 1);
    ActiveSkins = New<PActiveSkins>(MFactory::NULL_WORLD(root)->OverrideSorting(1));
    ActiveSkins->SetSharedData(MDomainCache::player->getCharacter()).Render().SetName("ActiveSkins");
    ActiveSkins->SetPosition(kPanelsX, 0);
    ActiveAbilities = New<PActiveAbilities>(MFactory::NULL_WORLD(root)->OverrideSorting(1));
    ActiveAbilities->SetSharedData(MDomainCache::player).Render().SetName("ActiveAbilities");
    ActiveAbilities->SetPosition(kPanelsX, 0);
  }

  static constexpr float kPanelsX = -1120;

  Ref<MImage> background;
};
