/*
 * Executes a SERVER_EVENT_GET_SHOP call and redraws once it has finished: iPipeline rebinds the
 * daily items and the special offer from the cached shop, while UpdateWhenLoaded updates the whole
 * scene.
 */
#include "shop/views/page/shop_reload.h"

#include "domain/domain_cache.h"
#include "net/loaders/collection_loaders.h"
#include "shop/model/shop.h"
#include "shop/shop_scene.h"
#include "shop/views/cards/special_offer_card.h"
#include "shop/views/page/shop_page.h"
#include "shop/views/page/shop_sections.h"

Routine PIPELINE_SHOP_ITEMS_REFRESH::iPipeline() {
  const auto call = New<SERVER_EVENT_GET_SHOP>();
  call->Execute();
  co_await WaitUntil([&] { return call->CallFinished(); });
  const Shop& shop = *MDomainCache::shop;
  const int timeLeft = shop.getItems()->getTimeLeft();
  // The offer is given the daily items' remaining time, not one of its own.
  specialOffer->SetSharedData(shop.getSpecialOffer(), timeLeft).Update().StartTimer();
  shopItems->SetSharedData(shop.getItems()).Update().StartTimer(specialOffer);
  // A new shop may bring no offer, or a bought one, which the page must not show.
  if (SShop::IsBuilt() && SShop::Instance().ShopNew) SShop::Instance().ShopNew->ResolveSpecialOffer();
}

namespace {

// The call is taken by value so that the suspended coroutine keeps it alive after ScriptedEvent
// returns.
Routine UpdateWhenLoaded(Ref<SERVER_EVENT_GET_SHOP> call) {
  co_await WaitUntil([&] { return call->CallFinished(); });
  SShop::Instance().Update();
}

}  // namespace

void EVENT_SHOP_REFRESH::ScriptedEvent() {
  const auto call = New<SERVER_EVENT_GET_SHOP>();
  call->Execute();
  MCoroutine::Instance().Init(UpdateWhenLoaded(call));
}
