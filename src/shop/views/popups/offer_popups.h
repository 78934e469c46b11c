// The popups that a shop card opens over the page: a chest, a daily item, a particle bundle, and the special offer's
// confirmation. Each closes on a tap beside it, except while a purchase holds it.
#pragma once

#include <array>
#include <vector>

#include "framework/view_kit.h"
#include "shop/views/price_offer.h"

class Chest;
class Item;
class PBlocker;
class PButtonBloop;
class PCardStats;
class PCardsBarNew;
class PChest;
class PChestInfoBoxShop;
class PShopChestNew;
class PShopItemNew;
class Reward;
class ShopReward;
class ShopRewards;
class ShopSectionSpecialOffer;
class Valute;

/// What the four popups share: the blocker that closes them, a frame that takes taps, the buy button and the pop.
template <class T>
class APShopOfferPopup : public AMPrefab<T>, public IMPopup, public IMPriceOffer {
 public:
  using AMPrefab<T>::AMPrefab;

  T& Animate();
  IMPopup& Close() override;
  IMPriceOffer& UpdatePrice() override;
  IMPriceOffer& Lock() override;
  IMPriceOffer& Unlock() override;

  const Ref<MImage>& Frame() const { return frame; }

 protected:
  /// The blocker, the frame, the buy button at its place and the clip.
  void RenderFamily(const std::string& frameSprite, Vec2 framePlace, float frameScale, Vec2 buyPlace);
  virtual Ref<Valute> Price() const = 0;

  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<PButtonBloop> buy;
};

class PShopOfferChestNew final : public APShopOfferPopup<PShopOfferChestNew> {
 public:
  using APShopOfferPopup::APShopOfferPopup;

  PShopOfferChestNew& SetSharedData(Ref<ShopReward> entry, Ref<Chest> displayChest);
  PShopOfferChestNew& Update();
  PShopOfferChestNew& SetBuyEvent(Ref<PShopChestNew> shopChest);
  PShopOfferChestNew& SetShowItemsEvent();
  /// Places the chest by its type, and says which rarities it holds at the player's belt.
  PShopOfferChestNew& ResolveChestLook();

 private:
  void RenderPipeline() override;
  Ref<Valute> Price() const override { return valute; }
  void DrawTitle();

  Ref<MCanvas> scaledCanvas;
  Ref<PChest> chestBig;
  Ref<PChestInfoBoxShop> chestInfoBox;
  Ref<MText> title;
  Ref<MText> rarities;
  Ref<MText> beltHint;
  Ref<PButtonBloop> showItems;
  Ref<MButton> close;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> valute;
  Ref<Chest> chest;
};

class PShopOfferItem final : public APShopOfferPopup<PShopOfferItem> {
 public:
  using APShopOfferPopup::APShopOfferPopup;

  /// The item may be absent: an item that the catalogue does not know shows no cards bar and no stats.
  PShopOfferItem& SetSharedData(Ref<ShopReward> entry, Ref<Item> shownItem);
  PShopOfferItem& Update();
  PShopOfferItem& SetBuyEvent(Ref<PShopItemNew> shopItem);
  /// The cards fly to the bar.
  PShopOfferItem& AnimateCards();
  PShopOfferItem& AnimateStatFills();
  PShopOfferItem& UpdateCardsBar();
  /// Puts back what the cards' flight moved.
  PShopOfferItem& ResetAfterBuy();
  /// Of the four icons, as many as the cards are drawn white from the back, the others grey.
  PShopOfferItem& SetIconsAlpha();

 private:
  void RenderPipeline() override;
  Ref<Valute> Price() const override { return valute; }
  void DrawItem();

  Ref<MText> title;
  Ref<PCardsBarNew> cardsBar;
  Ref<PCardStats> stats;
  Ref<MCanvas> iconsHolder;
  std::array<Ref<MImage>, 4> icons;
  Ref<MText> count;
  Ref<MImage> ribbon;
  Ref<ShopReward> shopReward;
  Ref<Reward> reward;
  Ref<Valute> valute;
  Ref<Item> item;
};

class PShopOfferParticle final : public APShopOfferPopup<PShopOfferParticle> {
 public:
  using APShopOfferPopup::APShopOfferPopup;

  PShopOfferParticle& SetSharedData(Ref<ShopRewards> bundle, int place);
  PShopOfferParticle& Update();
  PShopOfferParticle& UpdateBuyEvent(int place);

 private:
  void RenderPipeline() override;
  Ref<Valute> Price() const override;

  Ref<MText> title;
  Ref<MText> amount;
  Ref<MText> description;
  Ref<ShopRewards> shopRewards;
  int index = 0;
};

/// Its buy button does nothing: there is no real-money purchase.
class PSpecialOfferConfirm final : public APShopOfferPopup<PSpecialOfferConfirm> {
 public:
  using APShopOfferPopup::APShopOfferPopup;

  PSpecialOfferConfirm& SetSharedData(Ref<ShopSectionSpecialOffer> offer);
  PSpecialOfferConfirm& Update();
  PSpecialOfferConfirm& SetBuyEvent(const Ref<AMPrefabBase>& specialOffer);

 private:
  void RenderPipeline() override;
  Ref<Valute> Price() const override;

  Ref<MText> title;
  Ref<ShopSectionSpecialOffer> shopSectionSpecialOffer;
};
