// Everything the tables under content/ hold.
#pragma once

#include <filesystem>

#include "catalog/items.h"
#include "catalog/prizes.h"
#include "catalog/stories.h"

namespace standin {

struct Content {
  std::vector<RarityRules> rarities;
  std::vector<Move> moves;
  std::vector<Character> characters;
  std::vector<Skin> skins;  ///< The sets, three pieces each, and then the belts.
  std::vector<Elixir> elixirs;
  std::vector<ChestType> chests;
  std::vector<Belt> belts;
  std::vector<OpponentLevel> opponents;
  std::vector<DailyReward> daily;
  std::vector<Achievement> achievements;
  std::vector<Honour> honours;
  std::vector<Pack> diamondPacks;
  std::vector<Pack> particlePacks;
  std::vector<Pack> offers;
  std::vector<Rival> rivals;

  // These refuse an id that the tables lack.
  const Move& MoveOf(std::string_view id) const;
  const Character& CharacterOf(std::string_view id) const;
  const Skin& SkinOf(std::string_view id) const;
  const Elixir& ElixirOf(std::string_view id) const;
  const ChestType& ChestOf(std::string_view id) const;
  const Belt& BeltOf(std::string_view word) const;
  /// The move, character, skin or belt that a reward stands for.
  const Card& CardOf(const Reward& reward) const;

  /// The highest belt that a medal total reaches.
  BeltIndex BeltWith(int medals) const;
  /// The gloves, feet and kimono of the best set of an element that a belt has opened.
  std::vector<const Skin*> BestSet(std::string_view element, BeltIndex belt) const;
};

/// Where the build puts the tables, seen from the running program.
std::filesystem::path ContentFolder();

Content LoadContent(const std::filesystem::path& folder);

}  // namespace standin
