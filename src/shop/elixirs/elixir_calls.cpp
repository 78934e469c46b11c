#include "shop/elixirs/elixir_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "net/call_kit.h"
#include "shop/elixirs/offer_commands.h"

void SERVER_EVENT_WIN_ELIXIR::CallRest() { Confirm(ApiRest::useWinBonusElixir(elixir->getId(), particles)); }

void SERVER_EVENT_REROLL_ITEM_ELIXIR::CallRest() {
  Send(ApiRest::useRerollItemElixir(elixir->getId(), slotId, row), [this](MRequest<Reward>& answered) {
    if (!answered.getParram()) return Refused(answered.getMessage());
    TakeReward(answered.getParram());
  });
}

void SERVER_EVENT_REROLL_ITEM_ELIXIR::TakeReward(const Ref<Reward>& reward) {
  chest->changeReward(row, reward);
  New<PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN>(elixirUpdatable, chest, slotId, row)->Execute();
  CallDone(reward);
}

void SERVER_EVENT_LOSE_ELIXIR::CallRest() {
  Confirm(ApiRest::useLoseElixir(elixir->getId(), tournamentId, oldProgress, belt));
}

void SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR::CallRest() {
  Confirm(ApiRest::useUnlockTournamentElixir(elixir->getId(), tournamentId, belt));
}

void SERVER_EVENT_UPGRADE_CHEST_ELIXIRS::CallRest() { Fetch(ApiRest::useUpgradeChestElixir(elixir->getId(), slotId)); }

void SERVER_EVENT_REDUCE_TIME_ELIXIR::CallRest() { Confirm(ApiRest::useTimeReduceElixir(elixir->getId(), slotId)); }
