// The types of skin, the starter sets, and the rewards whose skin depends on the character.
#pragma once

#include <string_view>

#include "host/core/ref.h"

class Reward;
class Skins;

class CONSTANTS_SKINS {
 public:
  static constexpr const char* KIMONO = "kimono";
  static constexpr const char* GLOVES = "gloves";
  static constexpr const char* FEET = "feet";
  static constexpr const char* BELT = "belt";

  static constexpr const char* TORN_GLOVES_ID = "sk_11";
  static constexpr const char* TORN_FEET_ID = "sk_12";
  static constexpr const char* TORN_KIMONO_ID = "sk_13";
  static constexpr const char* WHITE_GLOVES_ID = "sk_21";
  static constexpr const char* WHITE_FEET_ID = "sk_22";
  static constexpr const char* WHITE_KIMONO_ID = "sk_23";

  /// Reward types that stand for a skin of one slot and tier, in the element of the player's character.
  static constexpr const char* CHARACTER_BASED_SKIN_FEET_STRING_TIER_1 = "char_skin_feet_1";
  static constexpr const char* CHARACTER_BASED_SKIN_KIMONO_STRING_TIER_1 = "char_skin_kimono_1";
  static constexpr const char* CHARACTER_BASED_SKIN_GLOVERS_STRING_TIER_1 = "char_skin_gloves_1";
  static constexpr const char* CHARACTER_BASED_SKIN_FEET_STRING_TIER_2 = "char_skin_feet_2";
  static constexpr const char* CHARACTER_BASED_SKIN_KIMONO_STRING_TIER_2 = "char_skin_kimono_2";
  static constexpr const char* CHARACTER_BASED_SKIN_GLOVERS_STRING_TIER_2 = "char_skin_gloves_2";
  static constexpr const char* CHARACTER_BASED_SKIN_FEET_STRING_TIER_3 = "char_skin_feet_3";
  static constexpr const char* CHARACTER_BASED_SKIN_KIMONO_STRING_TIER_3 = "char_skin_kimono_3";
  static constexpr const char* CHARACTER_BASED_SKIN_GLOVERS_STRING_TIER_3 = "char_skin_gloves_3";
  static constexpr const char* CHARACTER_BASED_SKIN_FEET_STRING_TIER_HYBRID = "char_skin_feet_hybrid";
  static constexpr const char* CHARACTER_BASED_SKIN_KIMONO_STRING_TIER_HYBRID = "char_skin_kimono_hybrid";
  static constexpr const char* CHARACTER_BASED_SKIN_GLOVERS_STRING_TIER_HYBRID = "char_skin_gloves_hybrid";

  static CONSTANTS_SKINS& getInstance();

  static bool isSkinType(std::string_view word);
  /// Whether an id belongs to the torn or the white starter set.
  static bool isStarter(std::string_view id);
  /// Whether every character has its own copy of a skin: a belt or a starter.
  static bool isDefault(std::string_view idOn) { return idOn.starts_with('b') || isStarter(idOn); }

  /// The skin reward that one of the types above stands for; empty when `skins` has none that fits.
  Ref<Reward> getIdBasedCharacter(std::string_view id, std::string_view element) const;

  /// The catalogue that such rewards are looked up in.
  Ref<Skins> skins;

 private:
  CONSTANTS_SKINS() = default;
};
