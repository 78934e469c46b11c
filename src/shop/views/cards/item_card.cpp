/*
 * Draws a daily item and opens its offer on a tap. Render and Update share the helpers for rarity,
 * price and ribbon, so a first draw and a rebound card follow the same rules. SetSharedData has to
 * come before either. After a purchase, AfterBuy shows the bought state directly, without reading
 * the entry.
 */
#include "shop/views/cards/item_card.h"

#include "chests/model/reward.h"
#include "domain/domain_access.h"
#include "domain/items/item.h"
#include "shop/commands/offer_show_commands.h"
#include "shop/model/shop_reward.h"

namespace {

constexpr const char* kPurchased = "Purchased";
constexpr const char* kPurchasedClip = "itemPurchased";

}  // namespace

PShopItemNew& PShopItemNew::SetSharedData(Ref<ShopReward> entry) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  valute = shopReward->getPrice();
  // May come back empty for a reward that the catalogue lacks. DrawRarity allows for that, and the
  // offer event is given the empty item as it is.
  item = MDomainAccess::Instance().findItem(reward);
  return *this;
}

// The event takes the entry, reward, price and item bound at this moment, so Update has to attach
// a new one, or a tap would offer the previous item.
Ref<AMScriptableEvent> PShopItemNew::OfferShow() {
  return New<EVENT_SHOP_ITEM_OFFER_SHOW>(Ref(*this), shopReward, reward, valute, item);
}

void PShopItemNew::RenderPipeline() {
  background = MFactory::CreateMButton(root, MSpriteCache::Get(shopReward->getBorderIcon()), reward->getDisplayTitle(),
                                       OfferShow(), 0, 0, 1);
  background->EnableBloopAndTrackHolding("cardOnSelect");
  title = MFactory::CreateMText(background, reward->getDisplayTitle(), "title", 0, 219, reward->GetFontSizeByLength());
  subtitle = MFactory::CreateMText(background, "", "subtitle", 0, 172.5f, 45);
  icon = MFactory::CreateMImage(background, MSpriteCache::Get(reward->getIcon()), "icon", 0, 0, 1);
  // The count and the ribbon below are children of the icon, so their positions are measured from
  // it and not from the card.
  count = MFactory::CreateMText(icon, "x" + std::to_string(reward->getCount()), "count", 0, -35, 75);
  ribbonNew = MFactory::CreateMImage(icon, MSpriteCache::Get("Icon_New"), "ribbon", 44, 63, 0.6f);
  price = MFactory::CreateMText(background, "", "price", 0, -160, 70);
  price->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemPurchased").PlayAutomatically(false);
  DrawRarity();
  DrawPrice();
}

PShopItemNew& PShopItemNew::Update() {
  background->MImage()->SetSprite(MSpriteCache::Get(shopReward->getBorderIcon()));
  background->AddScriptedEvent(OfferShow());
  title->SetText(reward->getDisplayTitle());
  DrawRarity();
  icon->SetSprite(MSpriteCache::Get(reward->getIcon()));
  count->SetText("x" + std::to_string(reward->getCount()));
  DrawPrice();
  return *this;
}

void PShopItemNew::DrawRarity() {
  // An item that the catalogue does not know has no rarity to show.
  if (!item) return subtitle->Disable();
  // Needed when a card is bound again: its previous item may have been unknown, which left the
  // subtitle disabled.
  subtitle->Enable();
  subtitle->SetText(item->getRarenessPreview()).SetColor(item->getRarityColor(), 255);
}

void PShopItemNew::DrawPrice() {
  // A locked entry is one already bought. Both branches set the font size as well, because the
  // same text object changes between 50 for the word and 70 for the cost.
  if (shopReward->isLocked()) {
    price->SetText(kPurchased).SetFontSize(50);
  } else {
    price->SetText(valute->getCostFull()).SetFontSize(70);
  }
  // The ribbon depends on whether the reward is owned, not on the lock: an item not yet bought
  // today shows no ribbon if the player has it already.
  reward->isOwned() ? ribbonNew->Disable() : ribbonNew->Enable();
}

PShopItemNew& PShopItemNew::Lock() { return After(background->Disable()); }
PShopItemNew& PShopItemNew::Unlock() { return After(background->Enable()); }

// Does by hand what DrawPrice does for a locked entry with an owned reward, so the card can change
// before either is updated.
PShopItemNew& PShopItemNew::AfterBuy() {
  ribbonNew->Disable();
  return After(price->SetText(kPurchased).SetFontSize(50));
}

// Plays the clip that RenderPipeline added to the price. It changes no text, so AfterBuy is a
// separate call.
PShopItemNew& PShopItemNew::AnimatePrice() { return After(price->Animations().Play(kPurchasedClip)); }
