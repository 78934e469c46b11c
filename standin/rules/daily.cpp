/*
 * Gives out the rewards of a repeating track, one per day. The count of claimed days picks the
 * entry. A chest reward takes two requests that may arrive in either order: if the claim comes
 * first, it leaves the chest owed for RedeemChest; if RedeemChest comes first, it uses up the day
 * itself and sets a flag, so that the claim behind it changes nothing more.
 */
#include "rules/daily.h"

#include "catalog/refusal.h"
#include "rules/chests.h"
#include "rules/loot.h"
#include "rules/rewards.h"

namespace standin {
namespace {

const DailyReward& Today(const Content& content, const Account& account) {
  return content.daily.at(TrackDay(content, account));
}

void Advance(const World& world, Account& account) {
  ++account.dailyRow;
  account.lastDailyClaim = world.now;
}

}  // namespace

// With 28 entries, 30 claimed days give entry 2.
int TrackDay(const Content& content, const Account& account) { return account.dailyRow % content.daily.size(); }

// A full day must pass since the last claim; midnight plays no part.
bool IsDailyDue(const World& world, const Account& account) {
  return world.now >= account.lastDailyClaim + kSecondsPerDay && account.belt >= Today(world.content, account).belt;
}

Reward ClaimDaily(const World& world, Account& account, const std::string& entryId) {
  const Content& content = world.content;
  if (account.dailyChestAhead && account.dailyRow > 0) {
    // The redeem has already moved the track on, so the claim names the entry before the current
    // one: with `dailyRow` at 5 on the first track, entry 4.
    const int claimed = (account.dailyRow - 1) % content.daily.size();
    if (entryId == std::to_string(claimed)) {
      // The chest went out first; this claim, sent with it, only confirms it.
      account.dailyChestAhead = false;
      return *content.daily.at(claimed).reward;
    }
  }
  const DailyReward& today = Today(content, account);
  Require(entryId == std::to_string(TrackDay(content, account)), "That is not today's reward");
  Require(account.belt >= today.belt, "That reward needs the " + std::string(kBeltWords.at(today.belt)) + " belt");
  Require(world.now >= account.lastDailyClaim + kSecondsPerDay, "Come back tomorrow for the next reward");
  Advance(world, account);
  // If the confirming claim never came, the flag ends with the next ordinary claim.
  account.dailyChestAhead = false;

  const Reward prize = today.reward ? *today.reward : Draw(content, account.dice, *today.loot, account.belt);
  if (prize.Kind() == RewardKind::kChest) {
    account.owedChests.push_back(prize.id);
  } else {
    Grant(world, account, prize);
  }
  return prize;
}

const Chest& RedeemChest(const World& world, Account& account, const std::string& type) {
  const ChestType& chest = world.content.ChestOf(type);
  // Owed chests go first, and one request uses up one of them, even if two of the same type are
  // owed.
  if (const auto owed = std::ranges::find(account.owedChests, chest.id); owed != account.owedChests.end()) {
    account.owedChests.erase(owed);
  } else {
    // The game sends the claim of a chest day and this request at once, so this one may come first.
    const DailyReward& today = Today(world.content, account);
    // Only a fixed reward can be handed out ahead; a prize still to be drawn from loot is not
    // known yet.
    const bool isToday = today.reward && today.reward->id == chest.id && IsDailyDue(world, account);
    Require(isToday, "You have no " + chest.title + " to redeem");
    Advance(world, account);
    account.dailyChestAhead = true;
  }
  return FileBoughtChest(world, account, chest);
}

}  // namespace standin
