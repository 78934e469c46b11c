// Drawing prizes.
#pragma once

#include "rules/account.h"

namespace standin {

/// The moves, characters or skins (by the kind word of a `Loot`) that can be won at a belt.
std::vector<const Card*> WinnableCards(const Content& content, std::string_view kind, BeltIndex belt);

Reward Draw(const Content& content, Random& dice, const Loot& loot, BeltIndex belt);

/// One prize for each slot, at the account's belt.
Rewards DrawChest(const Content& content, Account& account, const ChestType& type);

/// Draws the amounts of the waiting chests again once the belt has risen, as the game describes a chest by the
/// player's belt when it offers to open it. Each prize keeps its kind, so the game's copy names the same prizes.
void RedrawWaitingChests(const Content& content, Account& account);

/// The game starts a lesson after a chest whose id is this and the lesson's number.
inline constexpr std::string_view kLessonChestPrefix = "silver_";

/// The prizes of a tutorial chest: whatever the player still lacks for the lesson that follows it.
Rewards LessonPrizes(const Content& content, const Account& account, std::string_view lesson);

}  // namespace standin
