/*
 * Credits rewards to an account, with Grant choosing the helper by the reward's kind. Currencies,
 * cards and elixirs change counts, a chest is queued with its prizes already drawn, and a belt
 * changes what later draws are based on. Grant can therefore alter chests and stories that a
 * caller is still holding references to. Spend is the counterpart for balances, and AwardHonours
 * calls back into Grant for its gifts.
 */
#include "rules/rewards.h"

#include <fmt/format.h>

#include <utility>

#include "catalog/refusal.h"
#include "rules/loot.h"

namespace standin {
namespace {

void GrantCurrency(const World& world, Account& account, const Reward& reward) {
  int& balance = account.balances.at(reward.id);
  balance += reward.count;
  if (reward.id == "medal" && IsMedalChestWaiting(world, account)) account.medalsForChest += reward.count;
  // Keys above the limit are lost, and a full balance stops the timer.
  if (reward.id == "key" && balance >= kMaxKeys) {
    balance = kMaxKeys;
    account.keyOnTimer = false;
    account.lastKey = 0;
  }
}

/// A further copy comes once there are more cards than the owned copies can ever use.
void GrantMove(const Move& move, OwnedMove& owned, int count) {
  const int copies = owned.copies.size();
  owned.cards += count;
  // The first grant makes a copy whatever the count. After that the cards must exceed what the
  // copies can use: if one copy takes 50 in all, 50 cards add nothing and the 51st brings the
  // second copy. One call adds at most one copy.
  if (copies == 0 || (copies < kMaxMoveCopies && owned.cards > copies * move.upgrades.TotalCards())) {
    owned.copies.push_back({.level = move.upgrades.startingLevel});
  }
}

/// A new card starts with the catalogue's one card, to which only a count above one is added.
OwnedCard NewCard(const Reward& reward) {
  OwnedCard card{reward.id};
  if (reward.count > 1) card.cards += reward.count;
  return card;
}

void GrantCharacter(const Character& character, Account& account, const Reward& reward) {
  if (OwnedCharacter* owned = FindById(account.characters, reward.id)) {
    owned->cards += reward.count;
    return;
  }
  // The second and third character each move into the preset of their number.
  if (account.characters.size() < account.presets.size()) {
    // The size is read before the newcomer is added, so it is the newcomer's index: with one
    // character owned, preset 1, the second, is filled.
    account.presets.at(account.characters.size()).character = reward.id;
  }
  account.characters.push_back({NewCard(reward), character.defaults});
}

void GrantSkin(Account& account, const Reward& reward) {
  if (OwnedCard* owned = FindById(account.skins, reward.id)) {
    owned->cards += reward.count;
  } else {
    account.skins.push_back(NewCard(reward));
  }
}

void GrantChest(const Content& content, Account& account, const ChestType& type) {
  // Checked before the counter rises, so a refused chest uses up no id.
  Require(!type.queue.empty(), "No slot takes a " + type.title);
  const std::string id = fmt::format("chest_{}", ++account.chestsWon);
  account.chests.push_back({id, type.id, account.belt, DrawChest(content, account, type)});
  account.upgradeableChest = id;
}

}  // namespace

void Grant(const World& world, Account& account, const Reward& reward) {
  const Content& content = world.content;
  switch (reward.Kind()) {
    case RewardKind::kCurrency:
      return GrantCurrency(world, account, reward);
    case RewardKind::kMove:
      return GrantMove(content.MoveOf(reward.id), account.moves.at(reward.id), reward.count);
    case RewardKind::kCharacter:
      return GrantCharacter(content.CharacterOf(reward.id), account, reward);
    case RewardKind::kSkin:
      return GrantSkin(account, reward);
    case RewardKind::kChest:
      return GrantChest(content, account, content.ChestOf(reward.id));
    case RewardKind::kElixir:
      account.elixirs.at(reward.id).count += reward.count;
      return;
    case RewardKind::kBelt: {
      const BeltIndex before = std::exchange(account.belt, content.SkinOf(reward.id).belt);
      // Invalidates every reference into account.stories, including the one that WinMatch holds.
      account.stories.clear();
      // The new belt is already set here, so the redraw uses it.
      if (account.belt > before) RedrawWaitingChests(content, account);
      return;
    }
  }
}

void Grant(const World& world, Account& account, const Rewards& rewards) {
  // Order counts: a chest listed after a belt is drawn at the new belt.
  for (const Reward& reward : rewards) Grant(world, account, reward);
}

void Spend(const World& world, Account& account, const std::string& currency, int amount) {
  Require(account.balances.at(currency) >= amount, "Not enough " + currency + "s");
  account.balances.at(currency) -= amount;
  // Runs after the deduction, so that Refresh sees the lowered balance.
  if (currency == "key") Refresh(world, account);
}

void AwardHonours(const World& world, Account& account) {
  for (const Honour& honour : world.content.honours) {
    // A badge already held is skipped, so calling this again on the same belt pays no gift twice.
    if (honour.belt != account.belt || FindById(account.badges, honour.id)) continue;
    account.badges.push_back({honour.id, world.now});
    account.gifts.push_back(honour.gift);
    Grant(world, account, honour.gift);
  }
}

}  // namespace standin
