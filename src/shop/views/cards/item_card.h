// One of the daily items: cards of a move, a fighter or a skin, or elixirs.
#pragma once

#include "framework/view_kit.h"

class Item;
class Reward;
class ShopReward;
class Valute;

class PShopItemNew final : public AMPrefab<PShopItemNew> {
 public:
  using AMPrefab::AMPrefab;

  /// Also looks the item up, which may find none.
  PShopItemNew& SetSharedData(Ref<ShopReward> entry);
  PShopItemNew& Update();
  PShopItemNew& Lock();
  PShopItemNew& Unlock();
  /// Sold out: no ribbon, and "Purchased" for a price.
  PShopItemNew& AfterBuy();
  PShopItemNew& AnimatePrice();

  const Ref<MButton>& Background() const { return background; }

 private:
  void RenderPipeline() override;
  void DrawPrice();
  void DrawRarity();
  Ref<AMScriptableEvent> OfferShow();

  Ref<MButton> background;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> count;
  Ref<MText> price;
  Ref<MImage> icon;
  Ref<MImage> ribbonNew;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> valute;
  Ref<Item> item;
};
