// Won and lost matches, and the way from one belt to the next.
#pragma once

#include "rules/account.h"

namespace standin {

/// The story of that id on that belt.
const Story& FindStory(const Content& content, std::string_view belt, std::string_view id);

/// Everything that a boss pays, the next belt included.
Rewards BossRewards(const Content& content, const Story& boss);

/// Credits the win and returns what it paid.
Rewards WinMatch(const World& world, Account& account, const Story& story);
void LoseMatch(Account& account, const Story& story);

/// For tests and development: puts the player at the start of a belt, wearing it, with the tutorial chests opened.
void SkipToBelt(const World& world, Account& account, BeltIndex belt, bool withBossRewards);

}  // namespace standin
