/*
 * Carries out a tap on one of the offer's buttons: it takes the payment, has the asking view apply
 * the effect, and then tells the server. Stock and diamonds are settled at once, while an advert
 * has to finish first in a routine of its own. All three ways meet in one pipeline, or end with
 * the offer withdrawn. The timer is stopped at the start, so if it is found running after a wait,
 * the popup already belongs to another offer and must not be hidden.
 */
#include "shop/elixirs/elixir_use.h"

#include "app/analytics/analytics_events.h"
#include "app/navigation/navigation_commands.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "customization/customization_scene.h"
#include "customization/model/set_sections.h"
#include "customization/views/cb_chooser.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "net/calls/call_bases.h"
#include "shop/commands/currency_commands.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/model/elixir_factories.h"
#include "shop/model/elixir_updatable.h"
#include "shop/views/currencies.h"

namespace {

// Changes the content box's model and, if the customization scene is built, its view. An elixir
// without a set in the box is skipped.
void LowerShownStock(const Elixir& elixir) {
  const Ref<Set<Elixir>> set = MDomainCache::allElixirs->findSet(elixir.getName());
  if (!set) return;
  set->increaseCountOf(/*isElixir=*/true, -1);
  if (SCustomization::IsBuilt()) SCustomization::Instance().PCBChooser->UpdateElixirCB();
}

}  // namespace

EVENT_ELIXIR_USE::EVENT_ELIXIR_USE(Ref<IMElixirUpdatable> elixirUpdatable, Ref<PElixirOffer> elixirOffer,
                                   Ref<Elixir> elixir, Ref<AMServerCallBoolEvent> amServerCall,
                                   Ref<AmServerDependantCall> amServerDependantCall)
    : elixirUpdatable(std::move(elixirUpdatable)),
      elixiroffer(std::move(elixirOffer)),
      elixir(std::move(elixir)),
      amServerCall(std::move(amServerCall)),
      amServerDependantCall(std::move(amServerDependantCall)) {}

void EVENT_ELIXIR_USE::ScriptedEvent() {
  // The offer lies above the reload's cover, and the reload would wipe out what was paid for.
  if (SStaticObjects::Instance().Reconnect->IsActive()) return;

  MAudioPlayer::Play(CONSTANTS_SOUNDS::DRINKELIXIR);
  Elixir::wasUsed = true;
  // Stopping the timer keeps the offer from expiring during the payment, and the lock keeps a
  // second tap from paying again.
  elixiroffer->StopTimer().LockActions().FrameAllowInput();

  if (elixir->isAd()) {
    PayWithAdvert();
  } else if (elixir->isDiamond()) {
    PayWithDiamonds();
  } else {
    PayFromStock();
  }
}

void EVENT_ELIXIR_USE::PayWithAdvert() {
  elixiroffer->LockAndHide();
  // The advert has to be started before the routine below, which takes "no advert is playing" as
  // the sign that it has ended.
  ElixirAdFactory::getInstance().playAdd();
  MCoroutine::Instance().Init(iContinueElixirUse());
  MAnalyticsEvents::Instance().A_ElixirUsed(elixir, "ad");
}

void EVENT_ELIXIR_USE::PayWithDiamonds() {
  if (!CanPay()) {
    if (elixir->isUnlock()) New<EVENT_DIAMOND_SHOP>(New<EVENT_NAVBAR_CHANGE>(kShopPageX, /*swipe=*/true))->Execute();
    elixiroffer->Withdraw();
    return;
  }
  const int price = elixir->getCount();
  MDomainCache::player->takeMoney(price, CONSTANTS_VALUTE::DIAMOND);
  SMainOverlay::Instance().Currencies->Take(CONSTANTS_VALUTE::DIAMOND, price, elixir->getShouldAnimateCurrenciesUI());
  ElixirPipeline();
  MAnalyticsEvents::Instance().A_ElixirUsed(elixir, "diamond");
}

void EVENT_ELIXIR_USE::PayFromStock() {
  if (!CanPay()) {
    elixiroffer->Withdraw();
    return;
  }
  elixiroffer->AnimateDrink();
  ElixirPipeline();
  MAnalyticsEvents::Instance().A_ElixirUsed(elixir, "elixir");
}

// Diamonds are checked against the player's balance with the count as the price; the other sources
// ask the elixir itself.
bool EVENT_ELIXIR_USE::CanPay() const {
  if (elixir->isDiamond()) return MDomainCache::player->hasMoney(elixir->getCount(), CONSTANTS_VALUTE::DIAMOND);
  return elixir->hasElixir();
}

Routine EVENT_ELIXIR_USE::iContinueElixirUse() {
  const ScopeExit rescue = elixiroffer->WithdrawIfStopped();
  const ElixirAdFactory& adverts = ElixirAdFactory::getInstance();
  co_await WaitUntil([&] { return !adverts.IsAdPlaying(); });
  // An advert that was shown earns the elixir even if another offer has come up meanwhile. Without
  // one, only an offer that is still ours is withdrawn.
  if (adverts.adShown()) {
    ElixirPipeline();
  } else if (!IsReplaced()) {
    elixiroffer->Withdraw();
  }
}

void EVENT_ELIXIR_USE::ElixirPipeline() {
  elixirUpdatable->UseElixir(elixir);
  Elixir::UsedOrExpired = true;
  // Adverts and diamonds do not draw on the stock, so its count stays as it is for them.
  if (!elixir->isAd() && !elixir->isDiamond()) LowerShownStock(*elixir);
  CallServer();
  // Checked after payment: at a price of 30, a balance of 50 leaves 20 and the offer goes, while
  // 100 leaves 70 and this line keeps it. A repeated hide does no harm, as the popup ignores it
  // once hidden.
  if (!CanPay()) HideOffer();
}

// Exactly one of the two calls has to be given. With both or neither, nothing is sent and
// ElixirUpdate is not called.
void EVENT_ELIXIR_USE::CallServer() {
  if (amServerCall && !amServerDependantCall) {
    amServerCall->Execute();
    // This path does not wait for an answer, so the view gets a null response and has to cope with
    // it.
    elixirUpdatable->ElixirUpdate(elixir, nullptr);
    HideOffer();
  } else if (amServerDependantCall && !amServerCall) {
    amServerDependantCall->Execute();
    MCoroutine::Instance().Init(iWaitForServerResponse());
  }
}

Routine EVENT_ELIXIR_USE::iWaitForServerResponse() {
  const ScopeExit rescue = elixiroffer->WithdrawIfStopped();
  const bool answered = co_await amServerDependantCall->Finished();
  // Without an answer the view is not updated, but the offer is still hidden below.
  if (answered) elixirUpdatable->ElixirUpdate(elixir, amServerDependantCall->ServerResponse());
  HideOffer();
}

bool EVENT_ELIXIR_USE::IsReplaced() const { return elixiroffer->IsTimerRunning(); }

void EVENT_ELIXIR_USE::HideOffer() {
  if (!IsReplaced()) elixiroffer->LockAndHide();
}
