/*
 * Carries out the shop's purchases as coroutines: a chest, a daily item, a particle bundle and the
 * free chest. The paid ones check the balance first and leave early when it is too low; otherwise
 * they lock their views, take the money locally and then call the server. A scope guard unlocks
 * the views however the routine ends. Chests are opened from the server's answer, while items and
 * particles are added locally before the call is made.
 */
#include "shop/purchases/shop_purchases.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_overlay.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "domain/constants/valute.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/items/item.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "net/calls/shop_calls.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "shop/model/constants_swipe.h"
#include "shop/model/elixir_factories.h"
#include "shop/model/shop_reward.h"
#include "shop/shop_scene.h"
#include "shop/views/cards/chest_card.h"
#include "shop/views/cards/free_chest_card.h"
#include "shop/views/cards/item_card.h"
#include "shop/views/currencies.h"
#include "shop/views/page/shop_page.h"
#include "shop/views/popups/offer_popups.h"

namespace {

constexpr const char* kFreeChestAdvert = "ShopChestAd";

// Does nothing while the overlay is not built. The bar is display only, so the balance has to be
// changed separately, as Pay does.
void WithCurrencyBar(const auto& change) {
  if (SMainOverlay::IsBuilt()) change(*SMainOverlay::Instance().Currencies);
}

void ToDiamonds() { SShop::Instance().ShopNew->ForceScroll(CONSTANTS_SWIPE::TO_DIAMOND()); }

// Changes the local balance and the bar together. It does not check the balance itself, so each
// caller asks hasMoney first with the same cost and currency.
void Pay(int cost, const std::string& valute) {
  MDomainCache::player->takeMoney(cost, valute);
  WithCurrencyBar([&](PCurrencies& bar) { bar.Take(valute, cost, true); });
}

// The cast drops any fraction, so a cost of 99.9 would count as 99. The routines compute it once
// and use that number for the check, the payment and the analytics.
int WholeCost(const Valute& price) { return static_cast<int>(price.getCost()); }

MAnalyticsEvents& Analytics() { return MAnalyticsEvents::Instance(); }

}  // namespace

// A chest.

PIPELINE_SHOP_BUY_CHEST::PIPELINE_SHOP_BUY_CHEST(Ref<PShopChestNew> shopChest, Ref<PShopOfferChestNew> shopOfferChest,
                                                 Ref<ShopReward> shopReward, Ref<Chest> chest)
    : shopChest(std::move(shopChest)),
      shopOfferChest(std::move(shopOfferChest)),
      shopReward(std::move(shopReward)),
      chest(std::move(chest)),
      reward(this->shopReward->getReward()),
      price(this->shopReward->getPrice()) {}

Routine PIPELINE_SHOP_BUY_CHEST::iPipeline() {
  const int cost = WholeCost(*price);
  const std::string valute = price->getValute();
  // Tested before anything is locked or paid, so leaving here needs no cleanup.
  if (!MDomainCache::player->hasMoney(cost, valute)) {
    Analytics().A_ShopNoResources(reward, valute, cost);
    shopOfferChest->Hide();
    ToDiamonds();
    co_return;
  }
  // Both views are locked before the payment and before the first co_await, where other code gets
  // to run.
  shopChest->Lock();
  shopOfferChest->Lock();
  // A reload stops this routine; the card and the popup must not stay locked then.
  const ScopeExit release([card = shopChest, popup = shopOfferChest] {
    // The guard holds its own references to the card and the popup, so unlocking does not depend
    // on the members of this pipeline.
    card->Unlock();
    popup->Unlock();
  });
  Pay(cost, valute);
  Analytics().A_BuyChest(reward);

  const auto call = New<SERVER_EVENT_BUY_CHEST>(chest);
  // Created before the wait and opened only with the chest from the answer. When the call fails it
  // leaves the scope unopened.
  WaitingChest waiting(chest);
  const bool bought = co_await call->Run();
  // An answer without a chest is refused by the call, which shows the message and reloads; nothing is opened then.
  if (bought) waiting.Open(call->ServerResponse().To<Chest>());
  shopOfferChest->Hide();
}

// A daily item.

PIPELINE_SHOP_BUY_ITEM::PIPELINE_SHOP_BUY_ITEM(Ref<PShopItemNew> shopItem, Ref<PShopOfferItem> shopOfferItem,
                                               Ref<ShopReward> shopReward, Ref<Item> item)
    : shopItem(std::move(shopItem)),
      shopOfferItem(std::move(shopOfferItem)),
      shopReward(std::move(shopReward)),
      item(std::move(item)),
      reward(this->shopReward->getReward()),
      price(this->shopReward->getPrice()) {}

Routine PIPELINE_SHOP_BUY_ITEM::iPipeline() {
  const int cost = WholeCost(*price);
  const std::string valute = price->getValute();
  if (!MDomainCache::player->hasMoney(cost, valute)) {
    Analytics().A_ShopNoResources(reward, valute, cost);
    // Too few diamonds lead to the diamond section. For another currency the popup stays and is
    // handed to an offer for what is missing.
    if (price->isDiamond()) {
      shopOfferItem->Hide();
      ToDiamonds();
    } else {
      const missing_particles::Placement place{SShop::Instance().ShopNew->Root(), 6, {0, -154}};
      missing_particles::Offer(missingParticle, place, cost, valute, shopOfferItem);
    }
    co_return;
  }
  shopItem->Lock();
  shopOfferItem->Lock();
  const ScopeExit release([card = shopItem, popup = shopOfferItem] {
    card->Unlock();
    popup->Unlock();
  });
  Pay(cost, valute);
  // A reward that the catalogue does not know gives nothing to show; the server still has its say.
  const Ref<Item> owned = MDomainAccess::Instance().addItem(reward);
  // The two locks differ in sense: an item's lock means it is not owned yet, while the reward's
  // lock at the end of this routine marks the offer as taken.
  if (owned) owned->setLocked(false);

  shopOfferItem->AnimateCards();
  MAudioPlayer::Play("shopBuyItem");
  // The popup gets the owned item 0.4 seconds into the animation, and the server call starts 0.6
  // later, so one second after the cards began to move.
  co_await WaitSeconds(0.4f);
  if (owned) shopOfferItem->SetSharedData(shopReward, owned).UpdateCardsBar();
  co_await WaitSeconds(0.6f);

  const auto call = New<SERVER_EVENT_SHOP_BUY_ITEM>(shopReward, true);
  call->Execute();
  // The lambda refers to call, which lives in the coroutine's frame and so outlasts the wait.
  co_await WaitUntil([&] { return call->CallFinished(); });
  Analytics().A_BuyItem(reward, valute, cost);

  // The popup is reset before it is hidden, so that its next use does not start from the state
  // this purchase left.
  shopOfferItem->ResetAfterBuy().Hide();
  shopItem->AfterBuy();
  shopReward->setLocked(true);
}

// A particle bundle.

PIPELINE_SHOP_BUY_PARTICLE::PIPELINE_SHOP_BUY_PARTICLE(Ref<PShopOfferParticle> offerParticle,
                                                       Ref<ShopRewards> shopRewards, int index)
    : offerParticle(std::move(offerParticle)),
      shopRewards(std::move(shopRewards)),
      index(index),
      rewards(this->shopRewards->getRewards()),
      price(this->shopRewards->getPrice()) {}

Routine PIPELINE_SHOP_BUY_PARTICLE::iPipeline() {
  const int cost = WholeCost(*price);
  const std::string valute = price->getValute();
  const int count = shopRewards->getCount();
  if (!MDomainCache::player->hasMoney(cost, valute)) {
    Analytics().A_ShopNoResourcesParticles(count, cost);
    // Only a shortage of diamonds closes the popup and scrolls; with another currency the shortage
    // is just reported and the popup stays open.
    if (price->isDiamond()) {
      ToDiamonds();
      offerParticle->Hide();
    }
    co_return;
  }
  offerParticle->Lock();
  const ScopeExit release([popup = offerParticle] { popup->Unlock(); });
  Pay(cost, valute);
  MDomainAccess::Instance().addParticles(rewards);
  // However many rewards the bundle has, each is counted once.
  for (const Ref<Reward>& particle : rewards) {
    // addParticles changes what the player has, and this loop repeats it on the bar. A bundle with
    // counts of 10 and 5 makes two additions, each under its own type.
    WithCurrencyBar([&](PCurrencies& bar) { bar.Add(particle->getType(), particle->getCount(), true); });
  }
  // The server is told the player's belt and the bundle's index, not its contents, so the index
  // has to match the bundle that was shown.
  const auto call = New<SERVER_EVENT_BUY_PARTICLE_BUNDLE>(MDomainCache::player->getBelt(), index);
  call->Execute();
  co_await WaitUntil([&] { return call->CallFinished(); });
  Analytics().A_ShopBuyParticles(count, cost);
}

// The free chest.

PIPELINE_SHOP_GET_FREE_CHEST::PIPELINE_SHOP_GET_FREE_CHEST(Ref<PShopFreeChest> freeChest, Ref<ShopReward> shopReward)
    : freeChest(std::move(freeChest)),
      shopReward(std::move(shopReward)),
      reward(this->shopReward->getReward()),
      chest(New<Chest>(reward->getId())) {}

Routine PIPELINE_SHOP_GET_FREE_CHEST::iPipeline() {
  freeChest->Lock();
  const ScopeExit release([card = freeChest] { card->Unlock(); });
  ElixirAdFactory& adverts = ElixirAdFactory::getInstance();
  const bool advertReady = adverts.IsAdAvailable();
  // A locked reward means that the free chest was already taken, and the next one costs an advert.
  // The first run finds it unlocked and goes straight to the call; the last line then locks it, so
  // the second run comes through here.
  if (shopReward->isLocked()) {
    if (!advertReady) {
      // With no advert to play, the card only animates its price; the guard unlocks it on return.
      freeChest->AnimatePrice();
      co_return;
    }
    adverts.playAdd();
    Analytics().A_AdWatched(kFreeChestAdvert);
    // adShown is asked only after the advert has stopped playing, since its outcome is not settled
    // before.
    co_await WaitUntil([] { return !ElixirAdFactory::getInstance().IsAdPlaying(); });
    // A skipped or failed advert grants nothing.
    if (!adverts.adShown()) co_return;
  } else {
    Analytics().A_ChestOpened(chest, "free");
  }
  const auto call = New<SERVER_EVENT_BUY_CHEST>(chest);
  WaitingChest waiting(chest);
  const bool taken = co_await call->Run();
  // After a failed call the reward's lock stays as it was, so a free chest that was not delivered
  // can be asked for again without an advert.
  if (!taken) co_return;
  MAudioPlayer::Play("chestOpen", 1.5f, false, 1);
  waiting.Open(call->ServerResponse().To<Chest>());
  freeChest->AfterBuy();
  shopReward->setLocked(true);
}
