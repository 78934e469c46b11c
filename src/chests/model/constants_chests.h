// The chest types, with the durations, key prices and descriptions that go with them.
#pragma once

#include <string>
#include <string_view>

struct CONSTANTS_CHESTS {
  /// The category of a chest reward.
  static constexpr const char* CHEST = "chest";

  static constexpr const char* WOOD = "wood";
  static constexpr const char* GIFT = "gift";
  static constexpr const char* SILVER = "silver";
  static constexpr const char* GOLD = "gold";
  static constexpr const char* EPIC = "epic";
  static constexpr const char* LEGENDARY = "legendary";
  static constexpr const char* MEDAL = "medal";
  /// A boss's chest.
  static constexpr const char* FINAL = "final";
  /// The shop's chests.
  static constexpr const char* SAMURAI = "samurai";
  static constexpr const char* SAKURA = "sakura";
  static constexpr const char* DRAGON = "dragon";
  /// Only rewards have these two types. The server picks the chest for the first.
  static constexpr const char* RANDOM = "random";
  static constexpr const char* SLOTS_FULL = "slotsfull";

  /// In seconds.
  static constexpr int WOOD_CHEST_DURRATION = 120;
  static constexpr int SILVER_CHEST_DURRATION = 7200;
  static constexpr int GOLD_CHEST_DURRATION = 28800;
  static constexpr int EPIC_CHEST_DURRATION = 43200;
  static constexpr int LEGENDARY_CHEST_DURRATION = 86400;
  static constexpr int MEDAL_CHEST_DURRATION = 0;

  static constexpr int SILVER_CHEST_KEYS = 1;
  static constexpr int GOLD_CHEST_KEYS = 2;
  static constexpr int EPIC_CHEST_KEYS = 3;

  static constexpr const char* WOOD_CHEST_DESC =
      "In WOOD_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* SILVER_CHEST_DESC =
      "In SILVER_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* GOLD_CHEST_DESC =
      "In GOLD_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* EPIC_CHEST_DESC =
      "In EPIC_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* LEGENDARY_CHEST_DESC =
      "In LEGENDARY_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* MEDAL_CHEST_DESC =
      "In MEDAL_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";
  static constexpr const char* BOSS_CHEST_DESC =
      "In boss_CHEST_DESC chest you can get particles, multiplier, diamond or common ability";

  /// Empty and 0 for a type that has none.
  static std::string getChestDescription(std::string_view type);
  static int getChestDuration(std::string_view type);
};
