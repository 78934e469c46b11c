// A chest of the shop's chest section.
#pragma once

#include "framework/view_kit.h"

class Chest;
class Reward;
class ShopReward;
class Valute;

class PShopChestNew final : public AMPrefab<PShopChestNew> {
 public:
  using AMPrefab::AMPrefab;

  /// Also makes a new display chest of the reward's type.
  PShopChestNew& SetSharedData(Ref<ShopReward> entry);
  /// Redraws the frame, title, belt line, icon and price from the bound entry.
  PShopChestNew& Update();
  PShopChestNew& UpdateScriptedEvent();
  PShopChestNew& Lock();
  PShopChestNew& Unlock();

  const Ref<MButton>& Background() const { return background; }
  const Ref<Chest>& GetChest() const { return chest; }

 private:
  void RenderPipeline() override;

  Ref<MButton> background;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> price;
  Ref<MImage> icon;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> valute;
  Ref<Chest> chest;
};
