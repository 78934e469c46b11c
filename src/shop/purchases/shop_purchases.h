// Buying in the shop with particles and diamonds: the client pays and credits at once, moves the currency bar, and has
// the server confirm while the card and its popup take no taps.
#pragma once

#include <vector>

#include "framework/command_kit.h"

class Chest;
class Item;
class PMissingParticleOffer;
class PShopChestNew;
class PShopFreeChest;
class PShopItemNew;
class PShopOfferChestNew;
class PShopOfferItem;
class PShopOfferParticle;
class Reward;
class ShopReward;
class ShopRewards;
class Valute;

/// A chest of the chest section, opened at once.
class PIPELINE_SHOP_BUY_CHEST final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOP_BUY_CHEST(Ref<PShopChestNew> shopChest, Ref<PShopOfferChestNew> shopOfferChest,
                          Ref<ShopReward> shopReward, Ref<Chest> chest);

 private:
  Routine iPipeline() override;

  Ref<PShopChestNew> shopChest;
  Ref<PShopOfferChestNew> shopOfferChest;
  Ref<ShopReward> shopReward;
  Ref<Chest> chest;
  Ref<Reward> reward;
  Ref<Valute> price;
};

/// One of the daily items. A shortfall in particles offers the missing ones, which re-prices this item's popup.
class PIPELINE_SHOP_BUY_ITEM final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOP_BUY_ITEM(Ref<PShopItemNew> shopItem, Ref<PShopOfferItem> shopOfferItem, Ref<ShopReward> shopReward,
                         Ref<Item> item);

  /// The shop's one offer of missing particles.
  static inline Ref<PMissingParticleOffer> missingParticle;

 private:
  Routine iPipeline() override;

  Ref<PShopItemNew> shopItem;
  Ref<PShopOfferItem> shopOfferItem;
  Ref<ShopReward> shopReward;
  Ref<Item> item;
  Ref<Reward> reward;
  Ref<Valute> price;
};

/// A bundle of particles. Its popup stays open, so that it can be bought again.
class PIPELINE_SHOP_BUY_PARTICLE final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOP_BUY_PARTICLE(Ref<PShopOfferParticle> offerParticle, Ref<ShopRewards> shopRewards, int index);

 private:
  Routine iPipeline() override;

  Ref<PShopOfferParticle> offerParticle;
  Ref<ShopRewards> shopRewards;
  int index;
  std::vector<Ref<Reward>> rewards;
  Ref<Valute> price;
};

/// The daily free chest: free the first time, then for watching an advert.
class PIPELINE_SHOP_GET_FREE_CHEST final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOP_GET_FREE_CHEST(Ref<PShopFreeChest> freeChest, Ref<ShopReward> shopReward);

 private:
  Routine iPipeline() override;

  Ref<PShopFreeChest> freeChest;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Chest> chest;
};
