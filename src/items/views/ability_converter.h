// The popup that confirms a conversion to another element, or the taking off of the element.
#pragma once

#include <string>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "shop/views/price_offer.h"

class Ability;
class AMScriptableEvent;
class MImage;
class MText;
class PBlocker;
class PButtonBloop;
class Reward;

/// The copy as it is on the left, as it will be on the right. For "no" the confirm button is free.
class PAbilityConverter final : public AMPrefab<PAbilityConverter>, public IMPriceOffer, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PAbilityConverter& SetSharedData(Ref<Ability> value, std::string newType);
  PAbilityConverter& Update();
  PAbilityConverter& Animate();
  /// Replaces the command bound before.
  PAbilityConverter& SetConfirmEvent(Ref<AMScriptableEvent> scriptableEvent);

  PAbilityConverter& UpdatePrice() override;
  PAbilityConverter& Lock() override;
  PAbilityConverter& Unlock() override;
  PAbilityConverter& Close() override { return Hide(); }

  int getCost() const { return cost; }

 private:
  void RenderPipeline() override;
  void DrawLevel(MText& level, const std::string& text);

  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<MText> title;
  Ref<MText> particlesBack;
  Ref<MImage> originalAb;
  Ref<MText> lvl1;
  Ref<MImage> convertedAb;
  Ref<MText> lvl2;
  Ref<MText> convertedCount;
  Ref<MImage> arrow;
  Ref<PButtonBloop> confirm;
  Ref<Ability> ability;
  Ref<Reward> reward;
  std::string type;
  int cost = 0;
};
