/*
 * Raises a move copy, a character, a skin or the block by one level for particles and, but for the
 * block, cards; also converts a move copy's element or takes it back. The move functions find
 * their copy through CopyOf and write through its references, while characters and skins share
 * EnchantCard. One index serves kElements, kParticles and a copy's refunds, so their orders must
 * match. Prices are read at the level being left, before it is raised.
 */
#include "rules/upgrades.h"

#include "catalog/refusal.h"
#include "rules/rewards.h"

namespace standin {
namespace {

// References into the content and the account, so a change to `owned` or `copy` is a change to the
// account. They hold only while the account's moves and copies stay in place.
struct OwnedCopy {
  const Upgrades& table;
  OwnedMove& move;
  MoveCopy& copy;
};

OwnedCopy CopyOf(const World& world, Account& account, const std::string& id, int row) {
  const Move& move = world.content.MoveOf(id);
  OwnedMove& owned = account.moves.at(move.id);
  Require(row >= 0 && row < std::ssize(owned.copies), "You have no such copy of " + move.name);
  return {move.upgrades, owned, owned.copies.at(row)};
}

// The index is also the element's place in kParticles and in a copy's refunds.
int ElementIndex(const std::string& element) {
  Require(Contains(kElements, element), "Unknown element: " + element);
  return IndexOf(kElements, element);
}

/// What the upgrades from the starting level up to the copy's level took, in cards or in particles.
int Spent(const Upgrades& table, int level, int (Upgrades::*step)(int) const) {
  // Each step is priced at the level it left: from starting level 1 to level 4 it adds the prices
  // at 1, 2 and 3. At the starting level the sum is 0.
  int spent = 0;
  for (int paidAt = table.startingLevel; paidAt < level; ++paidAt) spent += (table.*step)(paidAt);
  return spent;
}

// Level, cards and element are checked before Spend, and the card changes only after it, so a
// refusal on the way leaves cards and level as they were.
void EnchantCard(const World& world, Account& account, const Card& card, OwnedCard& owned) {
  const Upgrades& table = card.upgrades;
  Require(owned.level < table.MaxLevel(), "That item is max level!");
  const int cards = table.CardsAt(owned.level);
  Require(owned.cards >= cards, "Not enough cards!");
  Require(Contains(kElements, card.element), "That item has no element to upgrade");
  Spend(world, account, ParticleFor(card.element), table.CostAt(owned.level));
  owned.cards -= cards;
  ++owned.level;
}

}  // namespace

const char* ParticleFor(std::string_view word) {
  // Only as many particles as there are elements are searched, so a particle past those, which
  // pays for no element, is refused.
  const int particle = std::max(IndexOf(kElements, word), IndexOf(std::span(kParticles).first(kElements.size()), word));
  Require(particle >= 0, "Unknown particle: " + std::string(word));
  return kParticles.at(particle);
}

void EnchantMove(const World& world, Account& account, const std::string& move, int row, const std::string& element) {
  const auto [table, owned, copy] = CopyOf(world, account, move, row);
  const int index = ElementIndex(element);
  // A copy at "no" takes any element; after that its levels are all paid in one particle until it
  // is converted.
  Require(copy.element == "no" || copy.element == element, "Convert that ability to " + element + " first");
  Require(copy.level < table.MaxLevel(), "Maximum level!");
  const int cards = table.CardsAt(copy.level);
  const int cost = table.CostAt(copy.level);
  Require(owned.cards >= cards, "Not enough cards!");
  Spend(world, account, kParticles.at(index), cost);
  owned.cards -= cards;
  copy.element = element;
  // Half of the price, rounded down, is noted as what can come back: a cost of 25 adds 12.
  copy.refunds.at(index) += cost / 2;
  ++copy.level;
}

void ConvertMove(const World& world, Account& account, const std::string& move, int row, const std::string& element) {
  const auto [table, owned, copy] = CopyOf(world, account, move, row);
  const int index = ElementIndex(element);
  Require(copy.element != "no", "That ability has no element to convert");
  // So a resent conversion is turned down, and answered as the first one was.
  Require(copy.element != element, "That ability is " + element + " already");
  // The whole climb is paid again in the new particle. With prices of 5 and 5 behind it, the copy
  // costs 10 and then notes 5 to give back, where two single upgrades noted 2 + 2.
  const int cost = Spent(table, copy.level, &Upgrades::CostAt);
  // Checked before the loop below grants anything, so the particles given back cannot help to pay.
  Require(account.balances.at(kParticles.at(index)) >= cost, std::string("Not enough ") + kParticles.at(index) + "s");

  // The first particle that has something to give back gives all of it, whichever element the copy has.
  for (size_t paid = 0; paid < copy.refunds.size(); ++paid) {
    if (copy.refunds.at(paid) == 0) continue;
    Grant(world, account, Reward{kParticles.at(paid), copy.refunds.at(paid)});
    // Cleared, or a later conversion would give the same particles back again.
    copy.refunds.at(paid) = 0;
    break;
  }
  Spend(world, account, kParticles.at(index), cost);
  copy.element = element;
  copy.refunds.at(index) += cost / 2;
}

void DisenchantMove(const World& world, Account& account, const std::string& move, int row) {
  const auto [table, owned, copy] = CopyOf(world, account, move, row);
  Require(copy.element != "no", "That ability has no element to take back");
  // Has to come before the reset below, since Spent is 0 at the starting level. The cards return
  // in full to the move's pile, which its copies share.
  owned.cards += Spent(table, copy.level, &Upgrades::CardsAt);
  const int index = ElementIndex(copy.element);
  Grant(world, account, Reward{kParticles.at(index), copy.refunds.at(index)});
  copy = {.level = table.startingLevel};
}

void EnchantBlock(const World& world, Account& account) {
  Require(account.blockLevel < kMaxBlockLevel, "block is on maximum lvl");
  const int costs = kBlockCosts.size();
  // Level 0 pays the first price, as level 1 does, and levels past the table pay the last. With
  // three prices, levels 0, 1, 2, 3 and 5 use places 0, 0, 1, 2 and 2.
  Spend(world, account, "rock", kBlockCosts.at(std::clamp(account.blockLevel, 1, costs) - 1));
  ++account.blockLevel;
}

void EnchantCharacter(const World& world, Account& account, const std::string& id) {
  OwnedCharacter* owned = FindById(account.characters, id);
  Require(owned != nullptr, "You do not own that character");
  EnchantCard(world, account, world.content.CharacterOf(id), *owned);
}

void EnchantSkin(const World& world, Account& account, const std::string& id) {
  const Skin& skin = world.content.SkinOf(id);
  OwnedCard* owned = FindById(account.skins, id);
  Require(owned != nullptr && !skin.IsDefault(), "You do not own that skin");
  EnchantCard(world, account, skin, *owned);
}

}  // namespace standin
