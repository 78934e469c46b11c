#include "shop/missing_particles/missing_particle_purchase.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_overlay.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/command_kit.h"
#include "net/calls/particle_purchase_calls.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "shop/model/elixir_factories.h"
#include "shop/views/currencies.h"

namespace {

constexpr const char* kAdvertName = "BuyMissingParticleAd";

void WithCurrencyBar(const auto& change) {
  if (SMainOverlay::IsBuilt()) change(*SMainOverlay::Instance().Currencies);
}

void StartAdvert() {
  ElixirAdFactory::getInstance().playAdd();
  MAnalyticsEvents::Instance().A_AdWatched(kAdvertName);
}

bool AdvertPlaying() { return ElixirAdFactory::getInstance().IsAdPlaying(); }

/// Takes the diamonds, or answers false when there are too few.
bool PayDiamonds(int diamondCost) {
  Player& player = *MDomainCache::player;
  if (!player.hasMoney(diamondCost, CONSTANTS_VALUTE::DIAMOND)) return false;
  player.takeMoney(diamondCost, CONSTANTS_VALUTE::DIAMOND);
  WithCurrencyBar([&](PCurrencies& bar) { bar.Take(CONSTANTS_VALUTE::DIAMOND, diamondCost, true); });
  return true;
}

}  // namespace

Routine PIPELINE_BUY_MISSING_PARTICLE::iPipeline() {
  // Nothing but the three particles can be bought here, whatever the opener asked for.
  if (!PMissingParticleOffer::Sells(valute)) co_return;
  // The diamonds buy eight particles each, at least the shortfall: credit what the server credits, not the shortfall
  // alone, or this copy would stay up to seven short of the server's until the next load.
  const int amount = CONSTANTS_VALUTE::getParticleFromDiamond(diamondCost);
  // The popup takes no second tap while this one is paid for, and gets its taps back however the purchase ends.
  missingParticleOffer->Lock();
  const Ref<PMissingParticleOffer> popup = missingParticleOffer;
  const ScopeExit unlock([popup] { popup->Unlock(); });

  if (isAd) {
    StartAdvert();
    co_await WaitUntil([] { return !AdvertPlaying(); });
    // A skipped or failed advert ends the purchase with nothing paid, and a later one cannot finish it.
    if (!ElixirAdFactory::getInstance().adShown()) co_return;
  } else if (!PayDiamonds(diamondCost)) {
    co_return;
  }
  MDomainCache::player->addParticle(amount, valute);
  WithCurrencyBar([&](PCurrencies& bar) { bar.Add(valute, amount, true); });

  const auto call = New<SERVER_EVENT_BUY_PARTICLES>(valute, diamondCost, isAd, true);
  call->Execute();
  co_await WaitUntil([&] { return call->CallFinished(); });
  missingParticleOffer->Hide();
  offer->UpdatePrice();
  co_await NextFrame();
}

Routine PIPELINE_BUY_MISSING_PARTICLES::iPipeline() {
  missingParticlesOffer->Lock();
  const Ref<PMissingParticlesOffer> popup = missingParticlesOffer;
  const ScopeExit unlock([popup] { popup->Unlock(); });

  if (isAd) {
    StartAdvert();
    co_await WaitUntil([] { return !AdvertPlaying(); });
    // A skipped or failed advert ends the purchase with nothing paid, and a later one cannot finish it.
    if (!ElixirAdFactory::getInstance().adShown()) co_return;
  } else if (!PayDiamonds(diamondCost)) {
    co_return;
  }
  MDomainCache::player->addParticles(missingPrice, isFire, isWater, isWind);
  WithCurrencyBar([&](PCurrencies& bar) { bar.Add(missingPrice, isFire, isWater, isWind, true); });

  const auto call = New<SERVER_EVENT_BUY_VALUTES>(missingPrice[0], missingPrice[1], missingPrice[2], isAd, true);
  call->Execute();
  co_await WaitUntil([&] { return call->CallFinished(); });
  missingParticlesOffer->Hide();
  offer->UpdatePrice();
}
