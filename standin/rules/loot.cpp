#include "rules/loot.h"

namespace standin {
namespace {

/// The particles lesson repeats while any particle is at or above this, so one upgrade should bring them below it.
constexpr int kLessonParticles = 200;
constexpr int kSmallestTopUp = 10;

Rarity DrawRarity(Random& dice, const Loot& loot) {
  int roll = dice.Between(0, 99);
  Rarity rarity = 0;
  while (roll >= loot.chances.at(rarity)) roll -= loot.chances.at(rarity++);
  return rarity;
}

/// Falls back on the next lower rarity while the belt has no card of the one drawn.
const Card& DrawCard(Random& dice, const std::vector<const Card*>& cards, Rarity rarity) {
  std::vector<const Card*> matching = cards;
  std::erase_if(matching, [&](const Card* card) { return card->rarity != rarity; });
  return matching.empty() && rarity > 0 ? DrawCard(dice, cards, rarity - 1) : *dice.Pick(matching);
}

Reward TopUp(const Account& account, const std::string& currency, int wanted) {
  return {currency, std::max(kSmallestTopUp, wanted - account.balances.at(currency))};
}

}  // namespace

std::vector<const Card*> WinnableCards(const Content& content, std::string_view kind, BeltIndex belt) {
  std::vector<const Card*> cards;
  if (kind == "ability") {
    for (const Move& move : content.moves) cards.push_back(&move);
  } else if (kind == "character") {
    for (const Character& character : content.characters) cards.push_back(&character);
  } else {
    for (const Skin& skin : content.skins) {
      if (!skin.IsDefault()) cards.push_back(&skin);
    }
  }
  std::erase_if(cards, [&](const Card* card) { return card->belt > belt; });
  return cards;
}

Reward Draw(const Content& content, Random& dice, const Loot& loot, BeltIndex belt) {
  const Loot scaled = loot.AtBelt(belt);
  if (loot.kind == "elixir") return {dice.Pick(content.elixirs).id, scaled.most};
  if (loot.IsCurrency()) {
    const std::string currency = loot.kind == "rock" ? "rock" : kParticles.at(dice.Between(0, kElements.size() - 1));
    return {currency, dice.Between(scaled.least, scaled.most)};
  }
  const Card& card = DrawCard(dice, WinnableCards(content, loot.kind, belt), DrawRarity(dice, loot));
  return {card.id, dice.Between(scaled.least, scaled.MostCards(card.rarity))};
}

Rewards DrawChest(const Content& content, Account& account, const ChestType& type) {
  Rewards prizes;
  for (const Loot& loot : type.slots) prizes.push_back(Draw(content, account.dice, loot, account.belt));
  return prizes;
}

void RedrawWaitingChests(const Content& content, Account& account) {
  for (Chest& chest : account.chests) {
    // An open chest shows its own prizes already, and a lesson's chest shows what the lesson needs.
    if (chest.opened || chest.id.starts_with(kLessonChestPrefix)) continue;
    const std::vector<Loot>& slots = content.ChestOf(chest.type).slots;
    for (size_t row = 0; row < std::min(chest.rewards.size(), slots.size()); ++row) {
      // A card's least stays and its most only grows with the belt, so only currencies can fall short.
      if (!slots.at(row).IsCurrency()) continue;
      const Loot scaled = slots.at(row).AtBelt(account.belt);
      chest.rewards.at(row).count = account.dice.Between(scaled.least, scaled.most);
    }
  }
}

Rewards LessonPrizes(const Content& content, const Account& account, std::string_view lesson) {
  const OwnedCharacter& starter = account.characters.front();
  const Character& character = content.CharacterOf(starter.id);
  if (lesson == "ABILITY") return {{"diamond", 2}, {"ab_23", 1}};
  if (lesson == "PARTICLES") return {{"ab_11", 2}, TopUp(account, "leaf", kLessonParticles)};
  if (lesson == "CHARACTER") {
    const std::string particle = kParticles.at(IndexOf(kElements, character.element));
    const int missingCards = character.upgrades.CardsAt(starter.level) - starter.cards;
    return {{particle, character.upgrades.CostAt(starter.level)}, {starter.id, std::max(1, missingCards)}};
  }
  if (lesson == "SKINS") {
    Rewards pieces;
    for (const Skin* skin : content.BestSet(character.element, kWhiteBelt)) pieces.push_back({skin->id});
    return pieces;
  }
  const int blockCost = kBlockCosts.at(std::min<int>(account.blockLevel, kBlockCosts.size()) - 1);
  return {{"diamond", 2}, TopUp(account, "rock", blockCost)};
}

}  // namespace standin
