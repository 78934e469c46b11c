/*
 * Pays out chest prizes row by row and keeps the queues of chests. A claim marks its row as taken
 * and credits it once; asking for the same row again only reads the prize. Once a chest's last row
 * is taken, its prizes are kept aside to answer late copies of those requests, while the chest
 * leaves its queue or, if free or medal, is replaced by a freshly drawn one on cooldown. A chest
 * of the main page must be opened by UnlockChest before TakeChestPrize pays from it, whereas a
 * bought chest is filed open.
 */
#include "rules/chests.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "catalog/refusal.h"
#include "rules/loot.h"
#include "rules/rewards.h"

namespace standin {
namespace {

// `taken` stays empty until the first prize is taken, so a row beyond its end counts as not taken.
bool IsTaken(const std::vector<bool>& taken, size_t row) { return row < taken.size() && taken[row]; }

bool AllTaken(const Rewards& rewards, const std::vector<bool>& taken) {
  for (size_t row = 0; row < rewards.size(); ++row) {
    if (!IsTaken(taken, row)) return false;
  }
  return true;
}

/// Credits a row's prize unless it was taken before.
Reward Take(const World& world, Account& account, const Rewards& rewards, std::vector<bool>& taken, int row) {
  Require(row < std::ssize(rewards), fmt::format("That chest has no row {}", row));
  const Reward prize = rewards.at(row);
  if (!IsTaken(taken, row)) {
    // Fills the list up to one flag per prize; rows taken earlier keep their flags.
    taken.resize(rewards.size());
    taken.at(row) = true;
    Grant(world, account, prize);
  }
  return prize;
}

// Ready from the very second the cooldown ends: taken at 1000 with a duration of 600, it is ready
// at 1600.
bool IsReady(const World& world, const TimedChest& chest, const ChestType& type) {
  return chest.lastTaken + type.duration <= world.now;
}

// Prize and slot share the row number because DrawChest draws one prize per slot, in order. The
// draw uses the account's belt of now, which may be higher than when the chest was filled.
Reward Redraw(const World& world, Account& account, Rewards& rewards, const std::vector<bool>& taken,
              const ChestType& type, int row) {
  Require(row < std::ssize(rewards) && row < std::ssize(type.slots), fmt::format("That chest has no row {}", row));
  Require(!IsTaken(taken, row), "That prize is taken already");
  return rewards.at(row) = Draw(world.content, account.dice, type.slots.at(row), account.belt);
}

// During the cooldown this only reads `emptied` and credits nothing; otherwise it takes a prize
// from the current chest.
Reward TakeTimedPrize(const World& world, Account& account, TimedChest& chest, const ChestType& type, int row) {
  const bool isMedal = type.id == "medal";
  if (!IsReady(world, chest, type)) {
    // Only a copy of a request of the claim that has just ended.
    Require(row < std::ssize(chest.emptied) && world.now - chest.lastTaken <= kResendSeconds,
            isMedal ? "Please wait for next medal chest." : "Please wait for the next free chest.");
    return chest.emptied.at(row);
  }
  if (isMedal && !chest.opened) {
    // Charged once per chest, since `opened` stays set until the chest is replaced. A player with
    // 13 medals collected keeps 3 towards the next one.
    Require(account.medalsForChest >= kMedalsForMedalChest, "Collect more medals.");
    account.medalsForChest -= kMedalsForMedalChest;
    chest.opened = true;
  }
  const Reward prize = Take(world, account, chest.rewards, chest.taken, row);
  if (AllTaken(chest.rewards, chest.taken)) {
    // Moved out first, because the assignment below replaces the whole chest. It also resets
    // `taken` and `opened`, so the next medal chest must be paid for again. The new prizes are
    // drawn already now, at the current belt, not when the cooldown ends.
    Rewards emptied = std::move(chest.rewards);
    chest = {.lastTaken = world.now, .rewards = DrawChest(world.content, account, type), .emptied = std::move(emptied)};
  }
  return prize;
}

/// Credits the rows of a chest that are not taken yet, and tells them as gifts.
void PayAsGifts(const World& world, Account& account, const Rewards& rewards, const std::vector<bool>& taken) {
  // The rows are not marked as taken here, so the caller must drop the chest afterwards or they
  // could be credited twice.
  for (size_t row = 0; row < rewards.size(); ++row) {
    if (IsTaken(taken, row)) continue;
    Grant(world, account, rewards.at(row));
    account.gifts.push_back(rewards.at(row));
  }
}

}  // namespace

// An exact match gives both prices: "gold" costs 2 keys or 20 diamonds. Otherwise the part before
// the first underscore is looked up and lends its keys only, so a type that starts with "gold_"
// costs 2 keys or the default 10 diamonds. With no match at all it is 1 key or 10 diamonds.
UnlockCost UnlockCostOf(std::string_view type) {
  static const std::map<std::string_view, UnlockCost> kCosts{
      {"wood", {1, 10}},      {"gift", {1, 10}},    {"silver", {1, 10}}, {"gold", {2, 20}},   {"epic", {3, 30}},
      {"legendary", {4, 40}}, {"samurai", {1, 10}}, {"sakura", {1, 10}}, {"dragon", {1, 10}},
  };
  // A boss chest is priced as "boss", which has no row of its own.
  if (type == "final") type = "boss";
  if (const auto cost = kCosts.find(type); cost != kCosts.end()) return cost->second;
  const auto stem = kCosts.find(type.substr(0, type.find('_')));
  return {.keys = stem == kCosts.end() ? 1 : stem->second.keys};
}

// A slot set on the chest itself wins over the queue of its type, which is how a bought chest of
// whatever type lands in queue "5". The result may refer into the chest, so it must not outlive
// it.
const std::string& QueueOf(const Content& content, const Chest& chest) {
  return chest.slot.empty() ? content.ChestOf(chest.type).queue : chest.slot;
}

// Chests are stored in the order won, so this is the oldest of its queue. The pointer goes stale
// once a chest is added or removed.
const Chest* FirstChest(const Content& content, const Account& account, std::string_view queue) {
  const auto found =
      std::ranges::find_if(account.chests, [&](const Chest& chest) { return QueueOf(content, chest) == queue; });
  return found == account.chests.end() ? nullptr : &*found;
}

void UnlockChest(const World& world, Account& account, const std::string& queue, bool withKeys) {
  Require(Contains(kSlotQueues, queue), "No slot " + queue + " on the main page");
  const Chest* chest = FirstChest(world.content, account, queue);
  Require(chest != nullptr, "That slot is empty");
  Require(!chest->opened, "That chest is open already");
  const std::string id = chest->id;
  const UnlockCost cost = UnlockCostOf(chest->type);
  // Spent only after all the checks, so a refused request, such as a second unlock of the same
  // chest, costs nothing.
  Spend(world, account, withKeys ? "key" : "diamond", withKeys ? cost.keys : cost.diamonds);
  FindById(account.chests, id)->opened = true;
}

Reward TakeChestPrize(const World& world, Account& account, const std::string& queue, int row) {
  const Chest* first = FirstChest(world.content, account, queue);
  // After the last prize the next chest of the queue moves up, still closed, so a late copy must
  // not be refused just because of it.
  if (first == nullptr || !first->opened) {
    // Until the next chest of the queue is opened, the rows of the one emptied last answer the copies of their
    // requests.
    const auto emptied = account.emptiedChests.find(queue);
    Require(emptied != account.emptiedChests.end() && row < std::ssize(emptied->second.rewards),
            first == nullptr ? "That slot is empty" : "That chest is not open");
    return emptied->second.rewards.at(row);
  }
  // A copy of the id, since `first` and `chest` both point into the vector that the erase below
  // shifts.
  const std::string id = first->id;
  Chest& chest = *FindById(account.chests, id);
  const Reward prize = Take(world, account, chest.rewards, chest.taken, row);
  if (AllTaken(chest.rewards, chest.taken)) {
    // Must come before the erase, which destroys the chest that `chest` refers to.
    account.emptiedChests[queue] = chest;
    std::erase_if(account.chests, [&](const Chest& kept) { return kept.id == id; });
  }
  return prize;
}

Reward TakeFreeChestPrize(const World& world, Account& account, int row) {
  return TakeTimedPrize(world, account, account.freeChest, world.content.ChestOf("gift"), row);
}

Reward TakeMedalChestPrize(const World& world, Account& account, int row) {
  return TakeTimedPrize(world, account, account.medalChest, world.content.ChestOf("medal"), row);
}

Reward RerollPrize(const World& world, Account& account, const std::string& chestId, int row) {
  const Content& content = world.content;
  if (chestId == kFreeChestId) {
    const ChestType& type = content.ChestOf("gift");
    Require(IsReady(world, account.freeChest, type), "Please wait for the next free chest.");
    return Redraw(world, account, account.freeChest.rewards, account.freeChest.taken, type, row);
  }
  if (chestId == kMedalChestId) {
    TimedChest& chest = account.medalChest;
    const ChestType& type = content.ChestOf("medal");
    Require(IsReady(world, chest, type), "Please wait for next medal chest.");
    // A medal chest may be redrawn before it is paid for, but only by a player who could pay. The
    // medals themselves go at the first prize.
    Require(chest.opened || account.medalsForChest >= kMedalsForMedalChest, "Collect more medals.");
    return Redraw(world, account, chest.rewards, chest.taken, type, row);
  }
  Chest* chest = FindById(account.chests, chestId);
  Require(chest != nullptr && chest->opened, "You have no open chest " + chestId);
  return Redraw(world, account, chest->rewards, chest->taken, content.ChestOf(chest->type), row);
}

const Chest& FileBoughtChest(const World& world, Account& account, const ChestType& type) {
  // The game opens one bought chest at a time, so one still in the queue when the next comes was left half open.
  while (const Chest* first = FirstChest(world.content, account, kBoughtQueue)) {
    const std::string id = first->id;
    PayAsGifts(world, account, first->rewards, first->taken);
    std::erase_if(account.chests, [&](const Chest& kept) { return kept.id == id; });
  }
  Chest chest{.id = fmt::format("chest_{}", ++account.chestsWon), .type = type.id, .belt = account.belt};
  chest.rewards = DrawChest(world.content, account, type);
  chest.opened = true;
  chest.slot = kBoughtQueue;
  // The reference points into the account's chests and holds only until that list changes.
  return account.chests.emplace_back(std::move(chest));
}

void SettleOwedChests(const World& world, Account& account) {
  // The list is emptied before the first payment, so no chest is settled twice. The empty `taken`
  // passed below means that all rows are paid.
  for (const std::string& type : std::exchange(account.owedChests, {})) {
    PayAsGifts(world, account, DrawChest(world.content, account, world.content.ChestOf(type)), {});
  }
}

}  // namespace standin
