// The three JSON texts of `CONSTANTS_TUTORIAL`. Pieces that occur more than once are written once and joined.
#include <initializer_list>

#include "host/json/json.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

/// One object with the members of all these texts.
Json Joined(std::initializer_list<std::string_view> texts) {
  // The pieces joined in this code share no key, so the order of the arguments decides no value. A
  // field added to a shared piece must not also be in a piece it is joined with, or the two would
  // compete for one key.
  Json joined;
  for (const std::string_view text : texts) {
    // The parsed piece is a named local so that it stays alive for the whole walk over its
    // members.
    const Json piece = Json::Parse(text);
    for (const auto& [key, value] : piece.Members()) joined.Set(key, value);
  }
  return joined;
}

// The level count of 1 goes with the single entry of tournamentLevels. That entry carries the step
// name ABILITY, the same name that the guide's resume maps to the ability equip lesson. The
// rewards are absent here because FirstTournament adds them.
constexpr const char* kTournament = R"({
  "id": "tutorial_white_1", "name": "TUTORIAL", "type": "Tutorial Tournament", "description": "", "belt": "white",
  "map": "mountain", "music": "dojoClosed", "posX": -604.0, "posY": -160.0,
  "timer": 15, "lockedDuration": -2, "locked": false, "timeStarted": 0, "timeLeft": 0,
  "aisCollection": "aisNormal", "aisLevels": ["lvl1"], "levels": 1, "difficulty": "EASY",
  "progress": 0, "finishedCount": 0, "valuteBackUpValue": 0, "medalRewardLimit": 1,
  "tournamentLevels": [{
    "tutorialStep": {"name": "ABILITY", "completed": false, "id": "id_1"},
    "finishedThisLevelCount": 0, "aisLevels": ["lvl1"], "difficulty": "EASY",
    "newMap": "mountain", "newMusic": "dojoClosed", "lockingDuration": -2
  }]
})";

constexpr const char* kReward = R"({
  "name": "chest", "type": "wood_1", "icon": "Chest_Wood", "count": 1,
  "displayTitle": "Wood Chest", "displaySubtitle": "-", "id": "wood_1"
})";

// Parses the reward once and sets it twice, as the sole element of the rewards list and as the
// current reward, so the two cannot differ.
Json FirstTournament() {
  const Json reward = Json::Parse(kReward);
  return Json::Parse(kTournament).Set("rewards", Json::Array{reward}).Set("currentReward", reward);
}

// What the opponent's moves have in common. It has no id and no enchantmentValue, as CopyOfMove
// fills in both, and its enchantmentMax of 12 agrees with maxLvl in the table below.
constexpr const char* kAbility = R"({
  "timeScale": 1, "blockBreak": 1, "points": 1, "combo": 1, "reverse": false, "originalDuration": 0,
  "enchantment": "no", "enchantmentLvl": 0, "enchantmentAdd": 0, "enchantmentMax": 12,
  "spark": 0, "leaf": 0, "drop": 0, "rock": 0,
  "belt": "white", "beltIndex": 0, "starter": true, "sellable": false, "winnable": true, "price": 6,
  "rewardType": "ability", "itemType": "ABILITY", "description": "-", "setColor": "white", "rareness": "COMMON"
})";

// The half of the upgrade table that does not depend on the move. Its lists have twelve entries,
// as many as maxLvl, and the water and wind lists of the moves keep the same length; a change of
// maxLvl has to reach all of them.
constexpr const char* kAbilityTable = R"({
  "cardsLimit": [1, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000],
  "cost": [100, 200, 300, 400, 500, 2000, 3000, 4000, 5000, 7000, 10000, 20000],
  "fire": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
  "maxLvl": 12
})";

constexpr const char* kKizamiTsuki = R"({
  "idAbility": "ab_11", "name": "Kizami Tsuki", "animationName": "10_kizami_tsuki",
  "icon": "Ability_Kizami_Tsuki_", "iconFull": "Ability_Kizami_Tsuki_", "type": "PunchHead",
  "velocity": 1300, "dynamicDistance": -11, "boneFollow": "L_Fist", "rangeIndicator": 0.5, "poolIndex": 0
})";

// The id here is that of the move, without a row, so it is the same for all copies of the move.
constexpr const char* kKizamiTsukiTable = R"({
  "id": "ab_11",
  "water": [6, 6, 5, 2.89, 2.89, 2.89, 2.89, 2.89, 2.89, 2.89, 2.89, 2.89],
  "wind": [0.1, 0.1, 0.09, 0.08, 0.08, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07]
})";

constexpr const char* kGyakuTsuki = R"({
  "idAbility": "ab_12", "name": "Gyaku Tsuki", "animationName": "12_gyaku_tsuki",
  "icon": "Ability_Gyaku_Tsuki_", "iconFull": "Ability_Gyaku_Tsuki_", "type": "PunchBody",
  "velocity": 1100, "dynamicDistance": 5, "boneFollow": "R_Fist", "rangeIndicator": 0.532, "poolIndex": 1
})";

constexpr const char* kGyakuTsukiTable = R"({
  "id": "ab_12",
  "water": [10, 9, 8, 5, 5, 5, 5, 5, 5, 5, 5, 5],
  "wind": [0.1, 0.09, 0.09, 0.08, 0.08, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07]
})";

// Builds one card of a move from the shared fields, the move's own fields and the two halves of
// its upgrade table. The row tells copies of the same move apart, so a caller must not use a row
// twice for one move.
Json CopyOfMove(std::string_view move, std::string_view table, int row) {
  Json copy = Joined({kAbility, move});
  // The id is derived from idAbility, so this has to follow the join. For ab_12 and row 2 it gives
  // "ab_12-2", with abRow set to the number 2. The active abilities of DUMMY_PLAYER are written in
  // the same form.
  copy.Set("id", copy["idAbility"].AsString() + "-" + std::to_string(row)).Set("abRow", row);
  return copy.Set("enchantmentValue", Joined({kAbilityTable, table}));
}

/// The character's upgrades and those of its equipment differ only in their cost.
constexpr const char* kCardTable = R"({
  "id": "enchantment",
  "cardsLimit": [2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000],
  "fire": [0.3, 0.3, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.26, 0.26],
  "water": [0.3, 0.3, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.26, 0.26],
  "wind": [0.3, 0.3, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.26, 0.26],
  "maxLvl": 12
})";
constexpr const char* kCharacterCost =
    R"({"cost": [100, 200, 350, 550, 1000, 2500, 4500, 6000, 7500, 10000, 15000, 20000]})";
// Entry for entry half of the character's cost: 50 against 100 at the start, 10000 against 20000
// at the end.
constexpr const char* kEquipmentCost =
    R"({"cost": [50, 100, 175, 275, 500, 1250, 2250, 3000, 3750, 5000, 7500, 10000]})";

// Shared by all four worn pieces, the belt included, so it holds nothing about price, rarity or
// upgrades.
constexpr const char* kSkin = R"({
  "setName": "White", "bindedTo": "none", "bindedToIcon": "none", "lvl": 0, "currentCards": 1,
  "fireAdd": 0, "windAdd": 0, "waterAdd": 0, "fireCoef": 0, "windCoef": 0, "waterCoef": 0, "earthCoef": 0,
  "belt": "white", "beltIndex": 0, "winnable": false,
  "rewardType": "skin", "itemType": "SKIN", "description": "-", "setColor": "white", "rareness": "COMMON"
})";

// For gloves, feet and kimono, but not the belt. The 2 in nextLevelCards is the first entry of
// cardsLimit in the card table.
constexpr const char* kEquipment = R"({
  "rarity": "0_white", "poolIndex": 1, "starter": false, "sellable": true, "price": 5, "nextLevelCards": 2
})";

constexpr const char* kGloves = R"({
  "id": "sk_21", "idSkin": "sk_21", "type": "gloves", "name": "White Gloves", "icon": "Skin_White_Gloves",
  "equipName": "equip_gear_white", "setPosition": 0
})";

constexpr const char* kFeet = R"({
  "id": "sk_22", "idSkin": "sk_22", "type": "feet", "name": "White Feet", "icon": "Skin_White_Feet",
  "equipName": "equip_gear_white", "setPosition": 1
})";

constexpr const char* kKimono = R"({
  "id": "sk_23", "idSkin": "sk_23", "type": "kimono", "name": "White Gi", "icon": "Skin_White_Kimono",
  "equipName": "equip_kimono_classic", "setPosition": 2
})";

// The belt brings its own values for the fields that the other pieces take from kEquipment, so it
// is joined with kSkin alone. It gets no enchantment table, and its nextLevelCards is -1 instead
// of a card count.
constexpr const char* kBelt = R"({
  "id": "bl_11", "idSkin": "bl_11", "type": "belt", "name": "White Belt", "icon": "Belt_White",
  "equipName": "belt_white", "setPosition": 0,
  "rarity": "Tier_0", "poolIndex": 0, "starter": true, "sellable": false, "price": 0, "nextLevelCards": -1,
  "limits": {"limit": [1, 2, 3], "wonCards": 0}
})";

// Completes one upgradable piece: the shared fields, then the piece's own, with the card table and
// the equipment cost nested under "enchantment".
Json Equipment(std::string_view piece) {
  return Joined({kSkin, kEquipment, piece}).Set("enchantment", Joined({kCardTable, kEquipmentCost}));
}

// The ids in activeSkins, and those of the three defaults, must be ids of pieces that
// OpponentCharacter builds, since the full objects are attached there.
constexpr const char* kCharacter = R"({
  "id": "ch_11", "idCharacter": "ch_11", "name": "Tolvaine Gorvath", "icon": "Char_Delmoth",
  "equipName": "char_delmoth", "countryName": "Iran", "activeSkins": ["sk_23", "sk_21", "sk_22", "bl_11"],
  "defaultKimono": "sk_23", "defaultGloves": "sk_21", "defaultFeet": "sk_22",
  "lvl": 0, "currentCards": 1, "nextLevelCards": 2,
  "fireAdd": 0, "windAdd": 0, "waterAdd": 0, "fireCoef": 1, "windCoef": 0, "waterCoef": 0, "earthCoef": 0,
  "belt": "green", "beltIndex": 4, "poolIndex": 0, "starter": false, "sellable": true, "winnable": true, "price": 6,
  "rewardType": "character", "itemType": "CHARACTER", "description": "-", "setColor": "fire", "rareness": "COMMON"
})";

Json OpponentCharacter() {
  // Gloves, feet and kimono stand in the order of their setPosition, 0 to 2, with the belt last.
  // The order differs from that of activeSkins, so the two lists match by id and not by index.
  const Json::Array skins{Equipment(kGloves), Equipment(kFeet), Equipment(kKimono), Joined({kSkin, kBelt})};
  Json character = Json::Parse(kCharacter).Set("enchantment", Joined({kCardTable, kCharacterCost}));
  // The opponent wears all it owns, so the same four objects serve as the active skins and as the
  // whole collection.
  return character.Set("activeSkinsObj", skins).Set("skins", skins);
}

constexpr const char* kOpponent = R"({
  "idAi": "lvl1white", "lvl": "lvl1white0", "id": "lvl1white0", "dumbLevel": 4, "timeToWait": 0.4,
  "ponderAgressive": 0, "ponderDangerZone": -1, "ponderInDistance": 0,
  "ponderPlayerInRange": 0.2, "ponderPlayerState": 2, "ponderStrongerElement": 0,
  "blockLvl": 1, "fireBonus": 0, "waterBonus": 0, "windBonus": 0
})";

// Assembles the opponent from its settings, four ability cards and the dressed character.
Json FirstOpponent() {
  Json::Array abilities{CopyOfMove(kKizamiTsuki, kKizamiTsukiTable, 0)};
  // Three copies of one move under rows 0, 1 and 2. With the card above, the ids are ab_11-0,
  // ab_12-0, ab_12-1 and ab_12-2, all different.
  for (const int row : {0, 1, 2}) abilities.push_back(CopyOfMove(kGyakuTsuki, kGyakuTsukiTable, row));
  return Json::Parse(kOpponent).Set("abilities", abilities).Set("character", OpponentCharacter());
}

}  // namespace

// This text and the next are built during static initialization. The pieces are constexpr
// pointers, so they are ready by then, but a static initializer in another source file must not
// read the finished strings, as the order between files is not fixed.
const std::string CONSTANTS_TUTORIAL::FISRT_TOURNAMENT = FirstTournament().Dump();

const std::string CONSTANTS_TUTORIAL::FIRST_AI = FirstOpponent().Dump();

// Written out whole and not parsed here, so unlike the two texts above, a syntax slip in it would
// not show while the strings are built. The character ch_32 is the one greeted with the speed
// text. The abilities are given by id alone, each a move and a row, and blockCost has twelve
// entries like the upgrade tables.
const std::string CONSTANTS_TUTORIAL::DUMMY_PLAYER = R"({
  "playerId": "newcomer", "id": "newcomer", "name": "Newcomer", "previewName": "Newcomer", "platform": "EDITOR",
  "countryName": "Italy", "flag": "Italy", "previewCountryName": "Italy",
  "myRank": 0, "myCountryRank": 0, "myRankInCountry": 0, "lastSeenRankingsWeek": 1, "wins": 1, "losses": 0,
  "idCharacter": "ch_32", "activeAbilities": ["ab_11-0", "ab_33-0", "ab_13-0", "ab_12-1"], "element": "wind",
  "activePresetId": 0, "fireBonus": 0.0, "waterBonus": 0.0, "windBonus": 0.0,
  "blockLvl": 1, "blockCost": [200, 400, 600, 1200, 2400, 3600, 6800, 10000, 20000, 30000, 50000, 70000],
  "perfrectBlockDistanceBonus": 0, "perfrectBlockSpeedBonus": 0,
  "spark": 80, "drop": 80, "leaf": 80, "rock": 80, "diamond": 10, "iapSpent": 0,
  "key": 5, "maxKeys": 4, "keyOnTimer": false, "lastKey": 0, "keyDuration": 7200, "currentTimeKey": 0,
  "medals": 1, "medalsForMedalChest": 1, "lastChest": 0,
  "belt": "white", "lastBelt": "bl_11", "lvl": 0, "beltBottomBorder": 0, "beltTopBorder": 7,
  "numberOfProgression": 0.0, "medalsCountForNextLvl": 0, "medalsInNewLvl": 0,
  "timesLogged": 0, "lastTimeLogged": 0, "fbConnected": false,
  "claimedBetaReward": false, "isBetaTester": false, "isBetaHallOfFame": false
})";
