// Showers of currency.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"

class MSpriteAnimation;
class MSpriteBurstEffect;

/// A heap of spinning diamonds.
class PCurrencySpawner final : public AMPrefab<PCurrencySpawner> {
 public:
  using AMPrefab::AMPrefab;

  /// At most 50; `Render` throws for more.
  PCurrencySpawner& SetSharedData(int newAmount) { return After(amount = newAmount); }
  PCurrencySpawner& Burst();

 private:
  static constexpr int kMostDiamonds = 50;

  void RenderPipeline() override;

  Ref<MCanvas> origin;
  std::vector<Ref<MSpriteAnimation>> currency = std::vector<Ref<MSpriteAnimation>>(kMostDiamonds);
  host::Handle<MSpriteBurstEffect> burstEffect;
  int amount = 0;
};

/// Icons that fly out from a bought amount.
class PCurrencyBuyVisual final : public AMPrefab<PCurrencyBuyVisual> {
 public:
  using AMPrefab::AMPrefab;

  PCurrencyBuyVisual& ShowAndAnimate(int amount, int countToDisplay, const std::string& icon);
  /// Its clip "iconsSpawn" takes it to a random place.
  Ref<MImage> CreateIcon(const std::string& icon);

 private:
  void RenderPipeline() override;

  std::vector<Ref<MImage>> icons;
  Ref<MText> amountTxt;
  Ref<MCanvas> iconsRoot;
};
