// The operations that open chests and take their prizes, claim the daily rewards, and move the clock for tests.

#include "rules/chests.h"
#include "catalog/refusal.h"
#include "records/prizes.h"
#include "rules/daily.h"
#include "server/operations.h"

namespace standin {
namespace {

Operation Unlock(bool withKeys) {
  return [withKeys](Call& call) {
    Account& account = call.Sender();
    UnlockChest(call.world, account, call.Text("slotId"), withKeys);
    return true;
  };
}

Json TakeFromSlot(Call& call) {
  Account& account = call.Sender();
  const Reward prize = TakeChestPrize(call.world, account, call.Text("slotId"), call.Count("slotRow"));
  return RewardRecord(call.world.content, prize);
}

/// A free or medal chest is named by its id.
Operation TakeFromTimed(const char* id, Reward (*take)(const World&, Account&, int)) {
  return [id, take](Call& call) {
    Account& account = call.Sender();
    const std::string slot = call.Text("slotId");
    Require(slot == id, "You have no chest " + slot);
    return RewardRecord(call.world.content, take(call.world, account, call.Count("slotRow")));
  };
}

Json ClaimDay(Call& call) {
  Account& account = call.Sender();
  return RewardRecord(call.world.content, ClaimDaily(call.world, account, call.Text("itemId")));
}

Json Redeem(Call& call) {
  Account& account = call.Sender();
  return ChestRecord(call.world.content, RedeemChest(call.world, account, call.Text("chestType")));
}

/// Sets the clock to a later time, which it keeps across restarts. The game's clock has to be moved alike.
Json MoveClock(Call& call) {
  const int time = call.Count("now");
  Require(time >= call.world.now, "The clock does not go back");
  call.store.SetClockShift(call.store.ClockShift() + time - call.world.now);
  return time;
}

}  // namespace

void AddChestOperations(Operations& operations) {
  operations.insert({
      {"POST chest/unlockkey", Unlock(true)},
      {"POST chest/unlockdiamond", Unlock(false)},
      {"POST chest/getitem", TakeFromSlot},
      {"POST chestfree/getitem", TakeFromTimed(kFreeChestId, TakeFreeChestPrize)},
      {"POST chestmedal/getitem", TakeFromTimed(kMedalChestId, TakeMedalChestPrize)},
      {"POST dailyreward/use", ClaimDay},
      {"POST shop/redeemchest", Redeem},
      {"POST debug/clock", MoveClock},
  });
}

}  // namespace standin
