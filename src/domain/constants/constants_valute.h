// The words and glyphs of the currencies, and the rate between particles and diamonds.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct CONSTANTS_VALUTE {
  /// The category of a currency reward.
  static constexpr const char* VALUTE = "valute";
  /// The type of a reward whose currency follows the player's character.
  static constexpr const char* CHARACTER_BASED_VALUTE_STRING = "char_valute";

  static constexpr const char* SPARK = "spark";
  static constexpr const char* DROP = "drop";
  static constexpr const char* LEAF = "leaf";
  static constexpr const char* ROCK = "rock";
  static constexpr const char* DIAMOND = "diamond";
  static constexpr const char* MEDAL = "medal";
  static constexpr const char* KEY = "key";
  static constexpr const char* DOLLAR = "dollar";

  /// The game's font draws these characters as currency icons.
  static constexpr const char* ICON_SPARK = ">";
  static constexpr const char* ICON_DROP = "<";
  static constexpr const char* ICON_LEAF = "]";
  static constexpr const char* ICON_ROCK = "[";
  static constexpr const char* ICON_DIAMOND = "{";
  static constexpr const char* ICON_KEY = "}";

  /// The highest diamond price of missing particles that an advert can pay instead.
  static constexpr int DIAMONDS_AD_MIN = 25;

  static int getParticleFromDiamond(int diamondCount);
  /// Rounded up to whole diamonds.
  static int getDiamondFromParticle(int particleCount);
  /// The same for missing fire, water and wind particles together.
  static int getDiamondFromParticle(const std::array<int, 3>& costs);

  /// The glyph of a particle, an element or diamonds; "ERROR" for any other word.
  static std::string VALUTE_ICON(std::string_view valute);
  static std::string VALUTE_ICONS(bool isFire, bool isWater, bool isWind);
};
