/*
 * Looks for up to three ways to pay for an elixir's effect and puts them into one shared offer
 * popup. The base command searches, shows and binds, while each derived command fixes the elixir
 * type and overrides one of the two call factories. The outcome is read from the static flags on
 * Elixir, which the base resets before it searches.
 */
#include "shop/elixirs/offer_commands.h"

#include <algorithm>

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "progression/model/tournament.h"
#include "shop/elixirs/elixir_calls.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/model/elixir_factories.h"

namespace {

// The loop runs on after a match, so the last usable elixir of the type wins. A white belt gets
// null whatever the stock holds.
Ref<Elixir> LastUsableInStock(ElixirType type) {
  if (MDomainCache::player->isWhiteBelt()) return nullptr;
  Ref<Elixir> found;
  for (const Ref<Elixir>& owned : *MDomainCache::myElixirs) {
    if (owned->isOfType(type) && owned->canUseElixir()) found = owned;
  }
  return found;
}

// GetFirstNotNull() is dereferenced on the strength of the running timer: ShowOffer sets the
// sources before it starts the timer, and runs with at least one.
bool IsUnlockOnOffer() {
  if (!PElixirOffer::Exists()) return false;
  const PElixirOffer& offer = PElixirOffer::Instance();
  return offer.IsTimerRunning() && offer.GetFirstNotNull()->isUnlock();
}

}  // namespace

EVENT_ELIXIR_MAKE_OFFER_NEW::EVENT_ELIXIR_MAKE_OFFER_NEW(Ref<IMElixirUpdatable> elixirUpdatable, ElixirType elixirType)
    : elixirUpdatable(std::move(elixirUpdatable)), elixirType(elixirType) {}

void EVENT_ELIXIR_MAKE_OFFER_NEW::ScriptedEvent() {
  // A screen may have been left during the delay before its offer.
  if (!elixirUpdatable) return;

  // Reset before the search, so that an earlier offer's result is not taken for this one's. With
  // no source found both stay false, so a caller must ask NotAvailable() before it waits for
  // UsedOrExpired.
  Elixir::wasUsed = false;
  Elixir::UsedOrExpired = false;
  FindSources();
  if (NotAvailable()) return;

  // An unlock offer still counting down keeps its timer. Its buttons are bound again below all the
  // same, to this command's screen and tournament.
  if (elixirType == ElixirType::UNLOCK_TOURNAMENT && IsUnlockOnOffer()) {
    PElixirOffer::Instance().AnimateBloop();
  } else {
    ShowOffer();
  }
  BindButtons();
}

void EVENT_ELIXIR_MAKE_OFFER_NEW::FindSources() {
  elixir = LastUsableInStock(elixirType);
  ad = ElixirAdFactory::getInstance().makeElixirOffer(elixirType);
  diamond = ElixirDiamondFactory::getInstance().makeElixirOffer(MDomainCache::player->getDiamond(), elixirType);
}

void EVENT_ELIXIR_MAKE_OFFER_NEW::ShowOffer() {
  PElixirOffer& offer = PElixirOffer::Instance();
  offer.SetSharedData(elixir, ad, diamond).Render().SetName("ElixirOffer").FrameBlockInput();
  // A countdown left from an earlier offer in the shared popup stops before the new content is
  // drawn.
  offer.StopTimer().Update().AnimateShow().StartTimer();
}

// The factories run at once for all three sources, null ones included, so an override must cope
// with a null source and have its other fields set by now.
void EVENT_ELIXIR_MAKE_OFFER_NEW::BindButtons() {
  PElixirOffer::Instance()
      .SetElixirEvents(elixirUpdatable, ConfirmingCall(elixir), ResultCall(elixir))
      .SetAdEvents(elixirUpdatable, ConfirmingCall(ad), ResultCall(ad))
      .SetDiamondEvents(elixirUpdatable, ConfirmingCall(diamond), ResultCall(diamond));
}

// A reroll, for example, overrides ResultCall alone and so hands the popup null here.
Ref<AMServerCallBoolEvent> EVENT_ELIXIR_MAKE_OFFER_NEW::ConfirmingCall(const Ref<Elixir>& /*source*/) const {
  return nullptr;
}

Ref<AmServerDependantCall> EVENT_ELIXIR_MAKE_OFFER_NEW::ResultCall(const Ref<Elixir>& /*source*/) const {
  return nullptr;
}

EVENT_ELIXIR_MAKE_OFFER_DOUBLE::EVENT_ELIXIR_MAKE_OFFER_DOUBLE(Ref<IMElixirUpdatable> elixirUpdatable,
                                                               std::vector<Ref<Reward>> rewards)
    : EVENT_ELIXIR_MAKE_OFFER_NEW(std::move(elixirUpdatable), ElixirType::WIN_BONUS), rewards(std::move(rewards)) {}

// {null, null} and an empty list make no offer, {null, reward} makes one. Without an offer the
// flags on Elixir keep their earlier values, as the base does not run.
void EVENT_ELIXIR_MAKE_OFFER_DOUBLE::ScriptedEvent() {
  const bool wonAny = std::ranges::any_of(rewards, [](const Ref<Reward>& reward) { return bool(reward); });
  if (wonAny) EVENT_ELIXIR_MAKE_OFFER_NEW::ScriptedEvent();
}

Ref<AMServerCallBoolEvent> EVENT_ELIXIR_MAKE_OFFER_DOUBLE::ConfirmingCall(const Ref<Elixir>& source) const {
  return New<SERVER_EVENT_WIN_ELIXIR>(source, rewards, true);
}

EVENT_ELIXIR_MAKE_OFFER_REROLL::EVENT_ELIXIR_MAKE_OFFER_REROLL(Ref<IMElixirUpdatable> elixirUpdatable,
                                                               Ref<ChestBase> chest, std::string slotId, int row)
    : EVENT_ELIXIR_MAKE_OFFER_NEW(std::move(elixirUpdatable), ElixirType::REROLL_ITEM),
      chest(std::move(chest)),
      slotId(std::move(slotId)),
      row(row) {}

Ref<AmServerDependantCall> EVENT_ELIXIR_MAKE_OFFER_REROLL::ResultCall(const Ref<Elixir>& source) const {
  return New<SERVER_EVENT_REROLL_ITEM_ELIXIR>(elixirUpdatable, source, chest, slotId, row);
}

EVENT_ELIXIR_MAKE_OFFER_RETRY::EVENT_ELIXIR_MAKE_OFFER_RETRY(Ref<IMElixirUpdatable> elixirUpdatable,
                                                             Ref<Tournament> tournament)
    : EVENT_ELIXIR_MAKE_OFFER_NEW(std::move(elixirUpdatable), ElixirType::LOSE_RETRY),
      tournament(std::move(tournament)) {}

void EVENT_ELIXIR_MAKE_OFFER_RETRY::ScriptedEvent() {
  EVENT_ELIXIR_MAKE_OFFER_NEW::ScriptedEvent();
  // Also true when the screen was gone, since no source was looked for then. It reads false until
  // the command has run.
  notAvailable = NotAvailable();
}

Ref<AMServerCallBoolEvent> EVENT_ELIXIR_MAKE_OFFER_RETRY::ConfirmingCall(const Ref<Elixir>& source) const {
  return New<SERVER_EVENT_LOSE_ELIXIR>(source, tournament->getId(), tournament->getProgress(), tournament->getBelt(),
                                       true);
}

EVENT_ELIXIR_MAKE_OFFER_UNLOCK::EVENT_ELIXIR_MAKE_OFFER_UNLOCK(Ref<IMElixirUpdatable> elixirUpdatable,
                                                               Ref<Tournament> tournament)
    : EVENT_ELIXIR_MAKE_OFFER_NEW(std::move(elixirUpdatable), ElixirType::UNLOCK_TOURNAMENT),
      tournament(std::move(tournament)) {}

Ref<AMServerCallBoolEvent> EVENT_ELIXIR_MAKE_OFFER_UNLOCK::ConfirmingCall(const Ref<Elixir>& source) const {
  return New<SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR>(source, true, tournament->getId(), tournament->getBelt());
}

EVENT_ELIXIR_MAKE_OFFER_UPGRADE::EVENT_ELIXIR_MAKE_OFFER_UPGRADE(Ref<IMElixirUpdatable> elixirUpdatable,
                                                                 std::string slotId)
    : EVENT_ELIXIR_MAKE_OFFER_NEW(std::move(elixirUpdatable), ElixirType::UPGRADE_CHEST), slotId(std::move(slotId)) {}

Ref<AmServerDependantCall> EVENT_ELIXIR_MAKE_OFFER_UPGRADE::ResultCall(const Ref<Elixir>& source) const {
  return New<SERVER_EVENT_UPGRADE_CHEST_ELIXIRS>(source, slotId);
}

PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN::PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN(Ref<IMElixirUpdatable> elixirUpdatable,
                                                                                 Ref<ChestBase> chest,
                                                                                 std::string slotId, int row)
    : elixirUpdatable(std::move(elixirUpdatable)), chest(std::move(chest)), slotId(std::move(slotId)), row(row) {}

Routine PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN::iPipeline() {
  co_await WaitSeconds(0.2f);
  // The sources are looked up on Execute, so this offer reflects stock and diamonds after the
  // wait.
  New<EVENT_ELIXIR_MAKE_OFFER_REROLL>(elixirUpdatable, chest, slotId, row)->Execute();
}
