// Crediting rewards to an account. The game credits its own copy at the same moment, and the two must agree.
#pragma once

#include "rules/account.h"

namespace standin {

/// A chest goes into its queue with its prizes drawn; a belt promotes the player.
void Grant(const World& world, Account& account, const Reward& reward);
void Grant(const World& world, Account& account, const Rewards& rewards);

/// Spending a key starts its regeneration at once, as in the game.
void Spend(const World& world, Account& account, const std::string& currency, int amount);

/// Awards the badges that come with the account's belt, and credits their gifts.
void AwardHonours(const World& world, Account& account);

}  // namespace standin
