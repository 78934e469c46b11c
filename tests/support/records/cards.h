// Small cards and players for tests, read from JSON as the server's are. Each takes the members that it should have
// instead of its defaults: `MakeSkin("sk_31", "gloves", R"({"fireCoef": 2})")`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/player/player.h"
#include "items/model/characters.h"
#include "items/model/enchantment.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "support/records/reading.h"

/// Levels 1 to 4.
inline Json SmallTable() {
  return Json::Parse(R"({"cardsLimit": [2, 4, 10], "cost": [201, 400, 1000], "fire": [1, 2, 3], "water": [9.3, 20, 30],
                         "wind": [0.25, 0.5, 1], "startingLvl": 1, "maxLvl": 4, "maxCards": 16})");
}

/// A move without an element, at level 1.
inline Ref<Ability> MakeAbility(const std::string& moveId, std::string_view changes = "{}") {
  Json record = Json::Parse(R"({"itemType": "ABILITY", "icon": "Move_", "enchantment": "no", "enchantmentLvl": 1,
                                "startingLvl": 1, "timeScale": 1, "points": 1, "belt": "white"})");
  record.Set("id", moveId).Set("idAbility", moveId).Set("name", "Move " + moveId).Set("enchantmentValue", SmallTable());
  return ReadWith<Ability>(record, changes);
}

inline Ref<AbilitySlot> MakeSlot(const std::string& moveId, int copies, int cards = 0) {
  const auto slot = FromJson<Ref<AbilitySlot>>(Json::Object{{"id", moveId}, {"cards", cards}});
  slot->changeCollection({});
  for (int row = 0; row < copies; ++row) slot->add(New<Ability>(MakeAbility(moveId), row)->calculateOther());
  return slot;
}

inline Ref<Skin> MakeSkin(const std::string& id, const std::string& type, std::string_view changes = "{}") {
  Json record =
      Json::Parse(R"({"lvl": 1, "currentCards": 1, "nextLevelCards": 2, "setName": "Plain", "belt": "white"})");
  record.Set("id", id).Set("idSkin", id).Set("type", type).Set("enchantment", SmallTable());
  return ReadWith<Skin>(record, changes);
}

/// A character without elements, which has and wears the torn set and the white belt.
inline Ref<Character> MakeCharacter(const std::string& id, std::string_view changes = "{}") {
  Json record = Json::Parse(R"({"lvl": 1, "currentCards": 1, "nextLevelCards": 2, "name": "Ana Roskel", "belt": "white",
                                "icon": "Char_Roskel", "activeSkins": ["sk_11", "sk_12", "sk_13", "bl_11"],
                                "defaultGloves": "sk_11", "defaultFeet": "sk_12", "defaultKimono": "sk_13"})");
  const std::vector skins = {MakeSkin("sk_11", "gloves"), MakeSkin("sk_12", "feet"), MakeSkin("sk_13", "kimono"),
                             MakeSkin("bl_11", "belt")};
  record.Set("id", id).Set("idCharacter", id).Set("enchantment", SmallTable()).Set("skins", WriteValue(skins));
  return ReadWith<Character>(record, changes);
}

/// A new player at block level 1, with the character "ch_31" and no abilities.
inline Ref<Player> MakePlayer(std::string_view changes = "{}") {
  const Json record = Player("p1", "Ana", "ch_31", "Serbia", 0, "ANDROID").ToJson().Set("blockLvl", 1);
  const auto player = ReadWith<Player>(record, changes);
  player->setCharacter(MakeCharacter("ch_31"));
  return player;
}

/// The ids in a list or a collection; an empty entry gives "".
std::vector<std::string> IdsOf(const auto& records) {
  std::vector<std::string> ids;
  for (const auto& record : records) ids.push_back(record ? record->getId() : "");
  return ids;
}
