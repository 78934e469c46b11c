// Opening chests: paying for a slot's chest, taking prizes one row at a time, the free and medal chests that come back
// after their cooldown, and the chests that open at once in the queue of bought chests.
#pragma once

#include "rules/account.h"

namespace standin {

/// The four queues of the main page, and the one of bought, redeemed and daily chests.
inline constexpr std::array kSlotQueues{"0", "1", "2", "3"};
inline constexpr const char* kBoughtQueue = "5";

inline constexpr const char* kFreeChestId = "1_free";
inline constexpr const char* kMedalChestId = "2_medal";

/// Opening a chest at once costs either.
struct UnlockCost {
  int keys = 1;
  int diamonds = 10;
};

/// By the chest's type, as the game prices it.
UnlockCost UnlockCostOf(std::string_view type);

const std::string& QueueOf(const Content& content, const Chest& chest);
/// The first chest of a queue, or null.
const Chest* FirstChest(const Content& content, const Account& account, std::string_view queue);

/// Pays for the first chest of a slot, with keys or diamonds, and opens it.
void UnlockChest(const World& world, Account& account, const std::string& queue, bool withKeys);

/// Credits one prize of the first chest of a queue, which must be open, and removes the chest once all its prizes are
/// taken. A prize that was taken before is given again and credited no more.
Reward TakeChestPrize(const World& world, Account& account, const std::string& queue, int row);
/// The same for the free and the medal chest. The medal chest takes its medals at its first prize; either comes back
/// full and starts its cooldown at its last.
Reward TakeFreeChestPrize(const World& world, Account& account, int row);
Reward TakeMedalChestPrize(const World& world, Account& account, int row);

/// Draws a row of an open chest again, by the rule of its slot, before its prize is taken. The chest is named by its
/// id, that of a free or a medal chest too.
Reward RerollPrize(const World& world, Account& account, const std::string& chestId, int row);

/// Files a chest in the queue of bought chests, open at once. What a chest left there half open still holds is
/// credited first and told as gifts.
const Chest& FileBoughtChest(const World& world, Account& account, const ChestType& type);
/// A chest still owed was never asked for: what it holds is credited and told as gifts.
void SettleOwedChests(const World& world, Account& account);

}  // namespace standin
