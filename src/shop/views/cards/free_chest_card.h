// The first daily item: a wooden chest, free once and then for an advert.
#pragma once

#include "framework/view_kit.h"

class PCBNotification;
class Reward;
class ShopReward;

class PShopFreeChest final : public AMPrefab<PShopFreeChest> {
 public:
  using AMPrefab::AMPrefab;

  PShopFreeChest& SetSharedData(Ref<ShopReward> entry);
  PShopFreeChest& Update();
  /// Glows, jumps and, from the yellow belt on, shows its badge.
  PShopFreeChest& AnimateChestStart();
  PShopFreeChest& AnimateChestStop();
  PShopFreeChest& Lock();
  PShopFreeChest& Unlock();
  /// The next one needs an advert.
  PShopFreeChest& AfterBuy();
  PShopFreeChest& AnimatePrice();

  const Ref<MButton>& Background() const { return background; }
  /// The free take is used.
  bool Taken() const;

 private:
  void RenderPipeline() override;
  void DrawPrice();
  Ref<AMScriptableEvent> Take();

  Ref<MButton> background;
  Ref<MEntity> animationHolder;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> price;
  Ref<MImage> glow1;
  Ref<MImage> glow2;
  Ref<MImage> icon;
  Ref<PCBNotification> notification;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
};
