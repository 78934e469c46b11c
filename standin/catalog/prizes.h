// Rewards, and the tables that hand them out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/words.h"

namespace standin {

enum class RewardKind { kCurrency, kMove, kCharacter, kSkin, kBelt, kElixir, kChest };

/// So many of a currency, an item or a type of chest. The id tells which.
struct Reward {
  std::string id;
  int count = 1;

  RewardKind Kind() const;
  bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

/// The rule by which one prize is drawn, with its amounts on the white belt.
struct Loot {
  std::string kind;  ///< "particles", "rock", "elixir", "ability", "character" or "skin".
  int least = 1;
  int most = 1;
  std::array<int, kRarityWords.size()> chances{};  ///< Percent for each rarity of a card.

  bool IsCurrency() const { return kind == "particles" || kind == "rock"; }
  /// The same rule with the larger amounts of a later belt.
  Loot AtBelt(BeltIndex belt) const;
  /// Rarer cards come in smaller numbers.
  int MostCards(Rarity rarity) const;
};

struct ChestType {
  std::string id;
  std::string title;
  std::string icon;
  Rarity rarity = 0;
  std::string queue;    ///< The main page's slot that takes it; empty when it cannot be won in a fight.
  std::string upgrade;  ///< The type that an elixir turns it into, if any.
  int duration = 0;     ///< Seconds to open it, or between two free or medal chests.
  int price = 0;        ///< Diamonds, when the shop sells it.
  std::vector<Loot> slots;
};

/// Holds either a fixed reward or a rule for drawing one.
struct DailyReward {
  std::optional<Reward> reward;
  std::optional<Loot> loot;
  BeltIndex belt = kWhiteBelt;
};

struct Achievement {
  std::string id;
  std::string name;
  Reward reward;
  // What earns it:
  int wins = 0;
  BeltIndex belt = kWhiteBelt;
  bool enchanted = false;
};

/// A badge on the profile, which comes with a belt and brings a gift.
struct Honour {
  std::string id;
  std::string name;
  std::string icon;
  BeltIndex belt = kWhiteBelt;
  Reward gift;
};

/// Rewards that the shop sells together.
struct Pack {
  std::string name;
  std::string description;
  BeltIndex belt = kWhiteBelt;
  double price = 0;
  Rewards rewards;
};

}  // namespace standin
