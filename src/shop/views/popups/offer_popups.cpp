/*
 * Builds the confirmation popups of the shop and ties the buy buttons for chests, items and
 * particles to their purchase pipelines. Three popups take the blocker, frame, buy button and show
 * clip from RenderFamily, while the chest popup builds its own and shares the price, lock and
 * closing code. Data has to be set before rendering, because the render already draws from it. The
 * chest, item and particle popups can be used again for another entry: SetSharedData swaps the
 * data, Update redraws the widgets, and the buy event is then set anew, since it is built with the
 * entry held at that moment.
 */
#include "shop/views/popups/offer_popups.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "chests/views/chest_info_box.h"
#include "chests/views/chest_view.h"
#include "customization/views/card_stats.h"
#include "customization/views/cards_bar.h"
#include "domain/constants/constants.h"
#include "domain/constants/valute.h"
#include "domain/domain_cache.h"
#include "domain/items/item.h"
#include "domain/player/player.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "shop/model/shop_reward.h"
#include "shop/model/shop_sections.h"
#include "shop/preview/preview_commands.h"
#include "shop/purchases/shop_purchases.h"

namespace {

// The clip is played by the last part of the path it is added under, itemInfo/itemInfoShow, so the
// two must be changed together.
constexpr const char* kShowClip = "itemInfoShow";
constexpr const char* kStone = "Popup_Stone_Small_1";
constexpr const char* kCardsFlyClip = "cardsFlyToBar";
constexpr const char* kRarityLine =
    "Contains <color=#BF44FEFF>Epic</color> and <color=#FA8D29FF>Legendary</color> items";
constexpr const char* kBeltHint = "Reach higher belt to unlock more rarities";
constexpr Color kBeltHintColour{138, 153, 178, 255};
constexpr Color kGreyIcon{128, 128, 128, 255};
constexpr Color kWhiteIcon{255, 255, 255, 255};
// This place, kCountPlace and kItemFrameScale serve the render and again ResetAfterBuy, so that a
// reused item popup returns to the layout it started with.
constexpr Vec2 kIconsHolderPlace{-308.5f, 37};
constexpr Vec2 kCountPlace{76, -183};
constexpr float kItemFrameScale = 1.1f;
constexpr float kChestArtScale = 0.74f;
constexpr float kChestArtDrop = -43;

// Each icon is shifted from the one before it, so that the pile fans out: icon 2 stands at 26 × 2
// = 52 and -31 × 2 = -62.
Vec2 IconPlace(int i) { return {26.0f * i, -31.0f * i}; }

}  // namespace

// The family.

template <class T>
void APShopOfferPopup<T>::RenderFamily(const std::string& frameSprite, Vec2 framePlace, float frameScale,
                                       Vec2 buyPlace) {
  // The member comes from a base class that depends on T, where a plain name is not looked up,
  // hence the this->.
  const Ref<MEntity>& root = this->root;
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref<T>(this->mPrefab()))));
  frame = MFactory::CreateMImage(root, MSpriteCache::Get(frameSprite), "frame", framePlace.x, framePlace.y, frameScale);
  // Keeps a tap on the frame from reaching the blocker behind it, whose event closes the popup.
  frame->BlockInput();
  buy = New<PButtonBloop>(MFactory::NULL_WORLD(frame)->AddRaycaster())->Render().SetName("buy").SetPosition(buyPlace);
  buy->SetTextPos(0, 11).SetFontSize(120);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

template <class T>
T& APShopOfferPopup<T>::Animate() {
  return this->After(this->root->Animations().Play(kShowClip));
}

template <class T>
IMPopup& APShopOfferPopup<T>::Close() {
  this->Hide();
  return *this;
}

template <class T>
IMPriceOffer& APShopOfferPopup<T>::UpdatePrice() {
  const Ref<Valute> price = Price();
  // The cast drops any fraction, and both the label and the check of the player's money use the
  // same whole number.
  const int cost = static_cast<int>(price->getCost());
  // Whether the player can afford it is worked out at this call, so a change in the balance shows
  // only after UpdatePrice runs again.
  buy->SetCost(cost, price->getValute(), MDomainCache::player->hasMoney(cost, price->getValute()));
  return *this;
}

// The blocker goes too, so that a tap beside the frame does not close the popup while it is
// locked; Unlock reverses all three steps.
template <class T>
IMPriceOffer& APShopOfferPopup<T>::Lock() {
  blocker->Disable();
  buy->SetGrayescaleOn();
  buy->DisableBtn();
  return *this;
}

template <class T>
IMPriceOffer& APShopOfferPopup<T>::Unlock() {
  blocker->Enable();
  buy->SetGrayescaleOff();
  buy->EnableBtn();
  return *this;
}

// The template bodies live in this source file, so each popup class is instantiated here; a new
// one without its line would fail to link where these members are called.
template class APShopOfferPopup<PShopOfferChestNew>;
template class APShopOfferPopup<PShopOfferItem>;
template class APShopOfferPopup<PShopOfferParticle>;
template class APShopOfferPopup<PSpecialOfferConfirm>;

// The chest.

PShopOfferChestNew& PShopOfferChestNew::SetSharedData(Ref<ShopReward> entry, Ref<Chest> displayChest) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  valute = shopReward->getPrice();
  chest = std::move(displayChest);
  return *this;
}

void PShopOfferChestNew::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this))));
  // The reward's type is the tail of the sprite's name, so a new type needs a sprite named to
  // match; Update builds the same name.
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Chest_Offer_BG_" + reward->getType()), "frame", 0, -118,
                                 1.99f);
  frame->BlockInput();
  scaledCanvas = MFactory::NULL_WORLD(frame)->AddRaycaster();
  // Children of this canvas are laid out in doubled units: the title's y of 792 is 396 in the
  // frame's own units.
  scaledCanvas->SetName("ScaledCanvas").SetScale(0.5f);
  // The places below are those of a smaller chest than ours, which would cover the title; its holder makes up for it.
  const Ref<MEntity> holder = MFactory::NULL_EMPTY(root)->SetScale(kChestArtScale).SetPosition(0, kChestArtDrop);
  const Ref<MEntity> chestRoot = MFactory::NULL_EMPTY(holder);
  chestBig = New<PChest>(chestRoot)->SetSharedData(chest).Render().SetLayer(7).SetName("ChestBigRoot");
  // Through the holder this y comes out as 367 × 0.74 - 43 = 228.58 in the root's units, and the
  // scale as 3.7 × 0.74 = 2.738.
  chestBig->SetPosition(3, 367).SetScale(3.7f);
  title = MFactory::CreateMText(scaledCanvas, "", "title", 0, 792, 61);
  rarities = MFactory::CreateMText(scaledCanvas, kRarityLine, "rarities", 0, 729, 40);
  beltHint = MFactory::CreateMText(scaledCanvas, kBeltHint, "beltHint", 0, 729, 40);
  beltHint->SetColor(kBeltHintColour);
  const Ref<MCanvas> contents = MFactory::NULL_WORLD(scaledCanvas)->AddRaycaster().SetName("Chest Info Box");
  chestInfoBox = New<PChestInfoBoxShop>(contents)->SetSharedData(chest).Render();
  showItems = New<PButtonBloop>(MFactory::NULL_WORLD(scaledCanvas))->Render().SetName("ShowItems");
  showItems->SetTextProperties("Show items", 0, 11, 80).SetBlue().SetPosition(-170, -712);
  buy = New<PButtonBloop>(MFactory::NULL_WORLD(scaledCanvas))->Render().SetName("Buy").SetPosition(170, -712);
  buy->SetTextPos(0, 11).SetFontSize(120);
  close = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Close"), "close",
                                  New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this))), 478, 780, 1);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  DrawTitle();
  UpdatePrice();
  ResolveChestLook();
}

void PShopOfferChestNew::DrawTitle() {
  title->SetText(chest->getTitleShopChests()).SetColor(chest->getColorShopChests(), 255);
}

PShopOfferChestNew& PShopOfferChestNew::Update() {
  frame->SetSprite(MSpriteCache::Get("Shop_Chest_Offer_BG_" + reward->getType()));
  chestBig->SetSharedData(chest).Update();
  DrawTitle();
  chestInfoBox->SetSharedData(chest).Update();
  UpdatePrice();
  return ResolveChestLook();
}

// Places the chest by its type and picks one of the two lines that share a spot under the title.
// Sakura and dragon chests show the rarities at any belt; a samurai chest does so only if
// isOverBelt holds for the red belt, and shows the belt hint otherwise. Any other type changes
// nothing.
PShopOfferChestNew& PShopOfferChestNew::ResolveChestLook() {
  const std::string type = chest->getType();
  bool showRarities = true;
  if (type == "samurai") {
    chestBig->SetPosition(25, 346).SetScale(3.44f);
    showRarities = CONSTANTS::isOverBelt(CONSTANTS::BELT_RED, MDomainCache::player->getBelt());
  } else if (type == "sakura") {
    chestBig->SetPosition(0, 358).SetScale(3.5f);
  } else if (type == "dragon") {
    chestBig->SetPosition(11, 338).SetScale(3.7f);
  } else {
    return *this;
  }
  showRarities ? rarities->Enable() : rarities->Disable();
  showRarities ? beltHint->Disable() : beltHint->Enable();
  return *this;
}

// The pipeline is built with the entry and chest held now, so this has to follow SetSharedData
// whenever the popup is given another chest.
PShopOfferChestNew& PShopOfferChestNew::SetBuyEvent(Ref<PShopChestNew> shopChest) {
  return After(
      buy->SetScriptedEvent(New<PIPELINE_SHOP_BUY_CHEST>(std::move(shopChest), Ref(*this), shopReward, chest)));
}

PShopOfferChestNew& PShopOfferChestNew::SetShowItemsEvent() {
  return After(showItems->SetScriptedEvent(New<EVENT_SHOW_CHEST_CONTENT>(shopReward, chest)));
}

// The daily item.

PShopOfferItem& PShopOfferItem::SetSharedData(Ref<ShopReward> entry, Ref<Item> shownItem) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  valute = shopReward->getPrice();
  item = std::move(shownItem);
  return *this;
}

void PShopOfferItem::RenderPipeline() {
  RenderFamily(kStone, {0, -120}, kItemFrameScale, {0, -237});
  frame->EnableAnimations().Animations().AddPreMadeAnimation("shop/cardsFlyToBar").PlayAutomatically(false);
  title = MFactory::CreateMText(frame, "", "title", 0, 258, 50);
  iconsHolder = MFactory::NULL_WORLD(frame);
  iconsHolder->SetName("iconsHolder").SetPosition(kIconsHolderPlace.x, kIconsHolderPlace.y);
  for (int i = 0; i < std::ssize(icons); ++i) {
    const Vec2 place = IconPlace(i);
    icons[i] = MFactory::CreateMImage(iconsHolder, nullptr, "icon: " + std::to_string(i), place.x, place.y, 1);
  }
  count = MFactory::CreateMText(iconsHolder, "", "count", kCountPlace.x, kCountPlace.y, 70);
  ribbon = MFactory::CreateMImage(frame, MSpriteCache::Get("Icon_New"), "ribbon", 375, 185, 1);
  DrawItem();
}

// Serves both the first render and Update. The bar and the stats are made once and then kept, so a
// later offer without an item has to hide them, and one with an item shows them again.
void PShopOfferItem::DrawItem() {
  title->SetText(reward->getDisplayTitle()).SetFontSize(reward->GetFontSizeByLength());
  // Both need an item to be built; they come with the first offer that has one.
  if (item && !cardsBar) {
    cardsBar = New<PCardsBarNew>(MFactory::NULL_WORLD(frame))->SetSharedData(item).Render().SetName("CardBar");
    cardsBar->SetPosition(0, 193).SetScale(0.47f);
    stats = New<PCardStats>(MFactory::NULL_WORLD(frame))->SetSharedData(item).Render().SetName("stats");
    stats->SetPosition(149, 4);
  }
  // Without a catalogue item there is nothing to count or to measure.
  if (cardsBar) {
    // An item that cannot be upgraded further gets no bar, though its stats are still shown.
    if (item && !item->cantUpgradeFurther()) {
      cardsBar->SetSharedData(item).Update().Show();
    } else {
      cardsBar->Hide();
    }
  }
  if (stats) {
    if (item) {
      stats->SetSharedData(item).Update().Show();
    } else {
      stats->Hide();
    }
  }
  for (const Ref<MImage>& icon : icons) icon->SetSprite(MSpriteCache::Get(reward->getIcon()));
  SetIconsAlpha();
  count->SetText("x" + std::to_string(reward->getCount()));
  reward->isOwned() ? ribbon->Disable() : ribbon->Enable();
  UpdatePrice();
}

PShopOfferItem& PShopOfferItem::Update() {
  DrawItem();
  return *this;
}

// Turns as many icons white as the reward has cards, counted from the end of the array, and the
// rest grey. With five icons and two cards, for example, grey would be 5 - 2 = 3: icons 0 to 2
// turn grey, 3 and 4 white.
PShopOfferItem& PShopOfferItem::SetIconsAlpha() {
  const int cards = reward->getCount();
  if (cards > std::ssize(icons)) return *this;
  const int grey = std::ssize(icons) - cards;
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetColor(i < grey ? kGreyIcon : kWhiteIcon);
  return *this;
}

PShopOfferItem& PShopOfferItem::SetBuyEvent(Ref<PShopItemNew> shopItem) {
  return After(buy->SetScriptedEvent(New<PIPELINE_SHOP_BUY_ITEM>(std::move(shopItem), Ref(*this), shopReward, item)));
}

PShopOfferItem& PShopOfferItem::AnimateCards() { return After(frame->Animations().Play(kCardsFlyClip)); }

// Tests the item as well as the stats, because the stats widget outlives the offer it was built
// for and may be hidden now.
PShopOfferItem& PShopOfferItem::AnimateStatFills() {
  if (item && stats) stats->AnimateFills();
  return *this;
}

PShopOfferItem& PShopOfferItem::UpdateCardsBar() {
  if (item && cardsBar) cardsBar->SetSharedData(item).Update();
  return *this;
}

PShopOfferItem& PShopOfferItem::ResetAfterBuy() {
  // Stopping comes first: a clip still playing could overwrite the places and scales set below.
  frame->Animations().Stop();
  frame->SetScale(kItemFrameScale);
  iconsHolder->SetPosition(kIconsHolderPlace.x, kIconsHolderPlace.y).SetScale(1);
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetPosition(IconPlace(i).x, IconPlace(i).y);
  return After(count->SetPosition(kCountPlace.x, kCountPlace.y));
}

// The particle bundle.

PShopOfferParticle& PShopOfferParticle::SetSharedData(Ref<ShopRewards> bundle, int place) {
  shopRewards = std::move(bundle);
  index = place;
  return *this;
}

Ref<Valute> PShopOfferParticle::Price() const { return shopRewards->getPrice(); }

void PShopOfferParticle::RenderPipeline() {
  RenderFamily(kStone, {0, -120}, kItemFrameScale, {0, -237});
  title = MFactory::CreateMText(frame, "Confirm", "title", 0, 258, 50);
  amount = MFactory::CreateMText(frame, "", "amount", 0, 200, 42);
  description = MFactory::CreateMText(frame,
                                      "Particles are used to upgrade <color=#ffff00>Equipment</color>, "
                                      "<color=#ffff00>Strikes</color> and <color=#ffff00>Fighters</color>.",
                                      "description", 0, 14, 50);
  // Fills in the amount, which was created empty, and the price, so the bundle must be set before
  // rendering.
  Update();
}

PShopOfferParticle& PShopOfferParticle::Update() {
  amount->SetText("x" + std::to_string(shopRewards->getCount()));
  UpdatePrice();
  return *this;
}

// The given place replaces the index from SetSharedData and goes to the pipeline with the bundle
// held now.
PShopOfferParticle& PShopOfferParticle::UpdateBuyEvent(int place) {
  index = place;
  return After(buy->SetScriptedEvent(New<PIPELINE_SHOP_BUY_PARTICLE>(Ref(*this), shopRewards, index)));
}

// The special offer's confirmation.

PSpecialOfferConfirm& PSpecialOfferConfirm::SetSharedData(Ref<ShopSectionSpecialOffer> offer) {
  shopSectionSpecialOffer = std::move(offer);
  return *this;
}

Ref<Valute> PSpecialOfferConfirm::Price() const { return shopSectionSpecialOffer->getPrice(); }

void PSpecialOfferConfirm::RenderPipeline() {
  RenderFamily(kStone, {0, -105}, kItemFrameScale, {0, -237});
  frame->EnableAnimations().Animations().AddPreMadeAnimation("shop/cardsFlyToBar").PlayAutomatically(false);
  // Title and price are read from the offer here, so SetSharedData has to come before the render.
  title = MFactory::CreateMText(frame, shopSectionSpecialOffer->getTitle(), "title", 0, 258, 70);
  UpdatePrice();
}

PSpecialOfferConfirm& PSpecialOfferConfirm::Update() {
  return After(title->SetText(shopSectionSpecialOffer->getTitle()));
}

PSpecialOfferConfirm& PSpecialOfferConfirm::SetBuyEvent(const Ref<AMPrefabBase>& /*specialOffer*/) { return *this; }
