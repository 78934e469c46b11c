// Drawing prizes.
#pragma once

#include "rules/account.h"

namespace standin {

/// The moves, characters or skins (by the kind word of a `Loot`) that can be won at a belt.
std::vector<const Card*> WinnableCards(const Content& content, std::string_view kind, BeltIndex belt);

Reward Draw(const Content& content, Random& dice, const Loot& loot, BeltIndex belt);

/// One prize for each slot, at the account's belt.
Rewards DrawChest(const Content& content, Account& account, const ChestType& type);

/// The prizes of a tutorial chest: whatever the player still lacks for the lesson that follows it.
Rewards LessonPrizes(const Content& content, const Account& account, std::string_view lesson);

}  // namespace standin
