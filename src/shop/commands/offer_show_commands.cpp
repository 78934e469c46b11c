/*
 * Opens the shop's popups, each kept in a static reference that all commands of its kind share. As
 * a popup outlives the card that opened it, every opening binds the data anew and then sets the
 * buy event for the current card.
 */
#include "shop/commands/offer_show_commands.h"

#include "customization/views/battle_deck_card_info.h"
#include "domain/domain_access.h"
#include "framework/view_kit.h"
#include "shop/model/shop_reward.h"
#include "shop/shop_scene.h"
#include "shop/views/cards/item_card.h"
#include "shop/views/page/shop_page.h"
#include "shop/views/popups/offer_popups.h"

namespace {

// Popups hang on the shop page. The order ranks them: the item info at 6 lies above the
// confirmation at 5.
Ref<MCanvas> PopupCanvas(int order) {
  return MFactory::NULL_WORLD(SShop::Instance().ShopNew->Root())->OverrideSorting(order).AddRaycaster();
}

/// Shows the kept popup again with new data, or builds it the first time; `bind` binds it either way.
template <class Popup, class Bind>
Popup& Open(Ref<Popup>& kept, int order, const char* name, Bind bind) {
  // Data is bound before `Update` or `Render`, which show it. `kept` is the caller's static
  // reference, so filling it here is what makes the next opening reuse the popup.
  if (kept) {
    bind(*kept).Update().Show().Animate();
  } else {
    kept = New<Popup>(PopupCanvas(order));
    bind(*kept).Render().SetName(name).Animate();
  }
  return *kept;
}

}  // namespace

void EVENT_SHOP_CHEST_OFFER_SHOW::ScriptedEvent() {
  Open(shopOfferChest, 6, "ShopOfferChest",
       [&](PShopOfferChestNew& popup) -> PShopOfferChestNew& { return popup.SetSharedData(shopReward, chest); });
  shopOfferChest->SetBuyEvent(shopChest).SetShowItemsEvent();
}

void EVENT_SHOP_ITEM_OFFER_SHOW::ScriptedEvent() {
  // Checked first, so that a popup kept from another item is not touched.
  if (shopReward->isLocked()) {
    shopItem->AnimatePrice();
    return;
  }
  // Read before `Open`, which fills the reference; afterwards it would be true even at the first
  // opening.
  const bool reopened = bool(shopOfferCard);
  Open(shopOfferCard, 5, "ShopOfferCard",
       [&](PShopOfferItem& popup) -> PShopOfferItem& { return popup.SetSharedData(shopReward, item); });
  if (reopened) shopOfferCard->AnimateStatFills();
  shopOfferCard->SetBuyEvent(shopItem);
}

void EVENT_SHOP_PARTICLE_OFFER_SHOW::ScriptedEvent() {
  Open(shopOfferParticle, 5, "ShopOfferParticle",
       [&](PShopOfferParticle& popup) -> PShopOfferParticle& { return popup.SetSharedData(shopReward, index); });
  // The same index goes to the data and to the buy event, so that what is shown is what is bought.
  shopOfferParticle->UpdateBuyEvent(index);
}

// `this->reward` is needed, as the parameter of the same name has already been moved from. It also
// relies on `reward` being declared before `item`.
EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO::EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO(Ref<Reward> reward)
    : reward(std::move(reward)), item(MDomainAccess::Instance().findItem(this->reward)) {}

void EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO::ScriptedEvent() {
  if (!item) return;
  if (cardInfo) {
    cardInfo->SetSharedData(item).Update().Show();
  } else {
    cardInfo = New<PBattleDeckCardInfo>(PopupCanvas(6))->SetSharedData(item).Render().SetName("ItemInfo");
  }
  cardInfo->Animate();
}

void EVENT_SPECIAL_OFFER_SHOW_CONFIRM::ScriptedEvent() {
  Open(specialOfferConfirm, 5, "SpecialOfferConfirm", [&](PSpecialOfferConfirm& popup) -> PSpecialOfferConfirm& {
    return popup.SetSharedData(shopSectionSpecialOffer);
  });
  specialOfferConfirm->SetBuyEvent(pSpecialOffer);
}
