// Paying for an elixir, and what each kind does.
#pragma once

#include "rules/account.h"

namespace standin {

/// Takes an elixir from the stock, or its price in diamonds, or nothing after an advert, as the id's middle word says.
const Elixir& PayForElixir(const World& world, Account& account, const std::string& id);

void MultiplyWinnings(const World& world, Account& account, const Rewards& particles, int factor);
void RetryMatch(const Account& account, const Story& story, int progress);
void UnlockStory(const World& world, Account& account, const Story& story);
/// Turns the chest that was just won into the next better one, which joins the end of its own queue.
const Chest& UpgradeChest(const World& world, Account& account, std::string_view queue);

}  // namespace standin
