// The things a player can own, as the tables describe them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/words.h"

namespace standin {

struct RarityRules {
  int moveLevel = 0;       ///< The level at which a move of this rarity starts.
  double coefficient = 0;  ///< The element strength of a character or a skin.
  int cardPrice = 0;       ///< Particles for one card in the shop.
  int shopCards = 0;       ///< Cards in one shop entry.
};

/// What each upgrade takes and gives, from the starting level on. The five lists are equally long.
struct Upgrades {
  std::string id;
  int startingLevel = 0;
  std::vector<int> cards;
  std::vector<int> cost;
  std::vector<double> fire;
  std::vector<double> water;
  std::vector<double> wind;

  int MaxLevel() const { return startingLevel + cost.size(); }
  int TotalCards() const;
  /// Both give the last step's value at the highest level.
  int CardsAt(int level) const;
  int CostAt(int level) const;
  /// The bonus that a card of that element has gathered on reaching the level.
  double BonusAt(std::string_view element, int level) const;
};

/// What moves, characters and skins have in common.
struct Card {
  std::string id;
  std::string name;
  std::string icon;
  std::string element;            ///< "white" when the card has none of its own.
  std::string equipName;          ///< What the fighter's skeleton puts on; empty for a move.
  std::string description = "-";  ///< What a character is like, or what a move does; a skin has none.
  Rarity rarity = 0;
  BeltIndex belt = kWhiteBelt;
  int poolIndex = 0;
  bool starter = false;
  Upgrades upgrades;
};

struct Move : Card {
  std::string animation;
  double duration = 0;
  double velocity = 0;
  double reach = 0;
  int hits = 1;
  // Of the first hit:
  std::string limb;
  bool toHead = false;
  int points = 0;
};

enum Slot { kGloves, kFeet, kKimono, kBeltSlot, kSlotCount };
inline constexpr std::array kSlotWords{"gloves", "feet", "kimono", "belt"};

/// Skin ids by `Slot`.
using Outfit = std::array<std::string, kSlotCount>;

struct Character : Card {
  std::string country;
  Outfit defaults;
};

struct Skin : Card {
  Slot slot = kGloves;
  std::string set;
  std::string tier;

  /// Belts and the two plain sets, of which each character has copies of its own.
  bool IsDefault() const { return !Contains(kElements, element); }
};

struct Elixir {
  std::string id;
  std::string name;
  std::string description;
  std::string type;
  std::string icon;
  std::string color;
  Rarity rarity = 0;
  int bonus = 1;
  int diamonds = 0;
  int dailyLimit = 0;
  std::optional<BeltIndex> advertUpTo;  ///< The last belt on which an advert can pay for it.
};

}  // namespace standin
