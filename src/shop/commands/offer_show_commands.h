// The commands that open a shop card's popup. Each popup is built at its first opening and shown again later with the
// data of the card that opened it.
#pragma once

#include "framework/command_kit.h"

class AMPrefabBase;
class Chest;
class Item;
class PBattleDeckCardInfo;
class PShopChestNew;
class PShopItemNew;
class PShopOfferChestNew;
class PShopOfferItem;
class PShopOfferParticle;
class PShopParticleNew;
class PSpecialOfferConfirm;
class Reward;
class ShopReward;
class ShopRewards;
class ShopSectionSpecialOffer;
class Valute;

class EVENT_SHOP_CHEST_OFFER_SHOW final : public AMScriptableEvent {
 public:
  EVENT_SHOP_CHEST_OFFER_SHOW(Ref<PShopChestNew> shopChest, Ref<ShopReward> shopReward, Ref<Chest> chest)
      : shopChest(std::move(shopChest)), shopReward(std::move(shopReward)), chest(std::move(chest)) {}

  static inline Ref<PShopOfferChestNew> shopOfferChest;

 private:
  void ScriptedEvent() override;

  Ref<PShopChestNew> shopChest;
  Ref<ShopReward> shopReward;
  Ref<Chest> chest;
};

/// A bought item opens nothing: its price shakes.
class EVENT_SHOP_ITEM_OFFER_SHOW final : public AMScriptableEvent {
 public:
  EVENT_SHOP_ITEM_OFFER_SHOW(Ref<PShopItemNew> shopItem, Ref<ShopReward> shopReward, Ref<Reward> reward,
                             Ref<Valute> price, Ref<Item> item)
      : shopItem(std::move(shopItem)),
        shopReward(std::move(shopReward)),
        reward(std::move(reward)),
        price(std::move(price)),
        item(std::move(item)) {}

  static inline Ref<PShopOfferItem> shopOfferCard;

 private:
  void ScriptedEvent() override;

  Ref<PShopItemNew> shopItem;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> price;
  Ref<Item> item;
};

class EVENT_SHOP_PARTICLE_OFFER_SHOW final : public AMScriptableEvent {
 public:
  EVENT_SHOP_PARTICLE_OFFER_SHOW(Ref<PShopParticleNew> shopParticle, Ref<ShopRewards> shopReward, int index)
      : shopParticle(std::move(shopParticle)), shopReward(std::move(shopReward)), index(index) {}

  static inline Ref<PShopOfferParticle> shopOfferParticle;

 private:
  void ScriptedEvent() override;

  Ref<PShopParticleNew> shopParticle;
  Ref<ShopRewards> shopReward;
  int index;
};

/// The card of an item of the special offer. An item that the catalogue does not know opens nothing.
class EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO final : public AMScriptableEvent {
 public:
  explicit EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO(Ref<Reward> reward);

  static inline Ref<PBattleDeckCardInfo> cardInfo;

 private:
  void ScriptedEvent() override;

  Ref<Reward> reward;
  Ref<Item> item;
};

class EVENT_SPECIAL_OFFER_SHOW_CONFIRM final : public AMScriptableEvent {
 public:
  EVENT_SPECIAL_OFFER_SHOW_CONFIRM(Ref<AMPrefabBase> pSpecialOffer,
                                   Ref<ShopSectionSpecialOffer> shopSectionSpecialOffer)
      : pSpecialOffer(std::move(pSpecialOffer)), shopSectionSpecialOffer(std::move(shopSectionSpecialOffer)) {}

  static inline Ref<PSpecialOfferConfirm> specialOfferConfirm;

 private:
  void ScriptedEvent() override;

  Ref<AMPrefabBase> pSpecialOffer;
  Ref<ShopSectionSpecialOffer> shopSectionSpecialOffer;
};
