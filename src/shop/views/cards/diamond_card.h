// A pack of diamonds. There is no real-money purchase, so it sells nothing.
#pragma once

#include "framework/view_kit.h"

class MParticle;
class Reward;
class ShopReward;
class Valute;

class PShopDiamondNew final : public AMPrefab<PShopDiamondNew> {
 public:
  using AMPrefab::AMPrefab;

  /// Also looks up the pack's price text.
  PShopDiamondNew& SetSharedData(Ref<ShopReward> entry);
  /// The price only.
  PShopDiamondNew& Update();
  PShopDiamondNew& GrayScaleOn();
  PShopDiamondNew& GrayScaleOff();
  PShopDiamondNew& Lock();
  PShopDiamondNew& Unlock();
  /// A halo around the pack for a few seconds.
  PShopDiamondNew& AfterBuy();

  /// What a pack of so many diamonds costs, as the shop lists it; empty for a size that it does not sell.
  static std::string PriceText(int diamonds);

 private:
  void RenderPipeline() override;

  Ref<MButton> background;
  Ref<MText> title;
  Ref<MText> count;
  Ref<MText> price;
  Ref<MImage> icon;
  Ref<MParticle> afterBuy;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> valute;
  std::string priceStr;
};
