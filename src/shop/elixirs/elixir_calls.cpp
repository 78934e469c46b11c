/*
 * Reports the use of elixirs, with the same arguments on each of three routes: REST, the old
 * server and the server. Calls that end in a yes or no go through `Confirm`, the chest upgrade
 * goes through `Fetch`, and the reroll uses `Send` with a handler of its own, because it still has
 * to change the chest. A new argument must be added to all three routes of its call.
 */
#include "shop/elixirs/elixir_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "net/call_kit.h"
#include "net/socket/socket_api.h"
#include "shop/elixirs/offer_commands.h"

void SERVER_EVENT_WIN_ELIXIR::CallRest() { Confirm(ApiRest::useWinBonusElixir(elixir->getId(), particles)); }
void SERVER_EVENT_WIN_ELIXIR::CallServerOld() { Confirm(ApiServerOld::useWinBonusElixir(elixir->getId(), particles)); }

void SERVER_EVENT_WIN_ELIXIR::CallServer() { Confirm(ApiServer::useWinBonusElixir(elixir->getId(), particles)); }

void SERVER_EVENT_REROLL_ITEM_ELIXIR::CallRest() {
  // The handler captures `this`, so the call object must live until the answer is in.
  Send(ApiRest::useRerollItemElixir(elixir->getId(), slotId, row), [this](MRequest<Reward>& answered) {
    // An answer without a reward counts as a refusal: its message is passed on and the chest keeps
    // its old reward.
    if (!answered.getParram()) return Refused(answered.getMessage());
    TakeReward(answered.getParram());
  });
}

void SERVER_EVENT_REROLL_ITEM_ELIXIR::CallServerOld() {
  Send(ApiServerOld::useRerollItemElixir(elixir->getId(), slotId, row), [this](MRequest<Reward>& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    TakeReward(answered.getParram());
  });
}

void SERVER_EVENT_REROLL_ITEM_ELIXIR::CallServer() {
  Send(ApiServer::useRerollItemElixir(elixir->getId(), slotId, row), [this](MRequest<Reward>& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    TakeReward(answered.getParram());
  });
}

// The chest is changed first, so that the new offer already finds the new reward in it. `CallDone`
// comes last, and whoever waits for the result sees a chest that is up to date.
void SERVER_EVENT_REROLL_ITEM_ELIXIR::TakeReward(const Ref<Reward>& reward) {
  chest->changeReward(row, reward);
  New<PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN>(elixirUpdatable, chest, slotId, row)->Execute();
  CallDone(reward);
}

// The elixir's id is read when the call is sent; tournament, progress and belt are the values
// given at construction.
void SERVER_EVENT_LOSE_ELIXIR::CallRest() {
  Confirm(ApiRest::useLoseElixir(elixir->getId(), tournamentId, oldProgress, belt));
}

void SERVER_EVENT_LOSE_ELIXIR::CallServerOld() {
  Confirm(ApiServerOld::useLoseElixir(elixir->getId(), tournamentId, oldProgress, belt));
}

void SERVER_EVENT_LOSE_ELIXIR::CallServer() {
  Confirm(ApiServer::useLoseElixir(elixir->getId(), tournamentId, oldProgress, belt));
}

void SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR::CallRest() {
  Confirm(ApiRest::useUnlockTournamentElixir(elixir->getId(), tournamentId, belt));
}

void SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR::CallServerOld() {
  Confirm(ApiServerOld::useUnlockTournamentElixir(elixir->getId(), tournamentId, belt));
}

void SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR::CallServer() {
  Confirm(ApiServer::useUnlockTournamentElixir(elixir->getId(), tournamentId, belt));
}

// `Fetch` and not `Confirm`, since the answer is the upgraded chest itself.
void SERVER_EVENT_UPGRADE_CHEST_ELIXIRS::CallRest() { Fetch(ApiRest::useUpgradeChestElixir(elixir->getId(), slotId)); }
void SERVER_EVENT_UPGRADE_CHEST_ELIXIRS::CallServerOld() {
  Fetch(ApiServerOld::useUpgradeChestElixir(elixir->getId(), slotId));
}

void SERVER_EVENT_UPGRADE_CHEST_ELIXIRS::CallServer() {
  Fetch(ApiServer::useUpgradeChestElixir(elixir->getId(), slotId));
}

// Only confirmed: the answer brings no chest, unlike that of the upgrade.
void SERVER_EVENT_REDUCE_TIME_ELIXIR::CallRest() { Confirm(ApiRest::useTimeReduceElixir(elixir->getId(), slotId)); }
void SERVER_EVENT_REDUCE_TIME_ELIXIR::CallServerOld() {
  Confirm(ApiServerOld::useTimeReduceElixir(elixir->getId(), slotId));
}

void SERVER_EVENT_REDUCE_TIME_ELIXIR::CallServer() { Confirm(ApiServer::useTimeReduceElixir(elixir->getId(), slotId)); }
