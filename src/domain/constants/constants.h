// The game's fixed words and values, and the functions over its belts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/core/math.h"

struct CONSTANTS {
  static constexpr bool DEBUG = true;
  static constexpr const char* VERSION = "ReleaseRest-2.1";
  static constexpr const char* TUTORIAL_VERSION = "1";
  /// The TCP port of the socket transport.
  static constexpr int PORT = 4505;

  static constexpr const char* FIRE = "fire";
  static constexpr const char* WATER = "water";
  static constexpr const char* WIND = "wind";
  static constexpr const char* EARTH = "earth";

  static constexpr const char* STRENGTH = "Strength";
  static constexpr const char* SPEED = "Speed";
  static constexpr const char* RANGE = "Range";
  static constexpr const char* BLOCK = "Block";

  static constexpr const char* VALUTE_DIAMOND = "diamond";
  static constexpr const char* VALUTE_MEDAL = "medal";
  static constexpr const char* VALUTE_KEY = "key";
  static constexpr const char* VALUTE_FIRE = FIRE;
  static constexpr const char* VALUTE_WATER = WATER;
  static constexpr const char* VALUTE_WIND = WIND;
  static constexpr const char* VALUTE_EARTH = EARTH;
  static constexpr const char* VALUTE_FIRE_CAPITAL = "FIRE";
  static constexpr const char* VALUTE_WATER_CAPITAL = "WATER";
  static constexpr const char* VALUTE_WIND_CAPITAL = "WIND";
  static constexpr const char* VALUTE_EARTH_CAPITAL = "EARTH";

  static constexpr const char* RARITY_Common = "Common";
  static constexpr const char* RARITY_Rare = "Rare";
  static constexpr const char* RARITY_Epic = "Epic";
  static constexpr const char* RARITY_Legendary = "Legendary";
  static constexpr Color COLOR_COMMON{157, 157, 157};
  static constexpr Color COLOR_RARE{61, 157, 251};
  static constexpr Color COLOR_EPIC{190, 68, 255};
  static constexpr Color COLOR_LEGENDARY{248, 129, 16};

  static constexpr const char* BELT_WHITE = "white";
  static constexpr const char* BELT_YELLOW = "yellow";
  static constexpr const char* BELT_ORANGE = "orange";
  static constexpr const char* BELT_RED = "red";
  static constexpr const char* BELT_GREEN = "green";
  static constexpr const char* BELT_BLUE = "blue";
  static constexpr const char* BELT_PURPLE = "purple";
  static constexpr const char* BELT_BROWN = "brown";
  static constexpr const char* BELT_BLACK = "black";
  static constexpr const char* BELT_DAN1 = "dan1";
  static constexpr const char* BELT_DAN2 = "dan2";

  /// The belts in the order in which they are earned, then the skin and the sprite of each.
  static constexpr std::array BELTS{BELT_WHITE,  BELT_YELLOW, BELT_ORANGE, BELT_RED,  BELT_GREEN, BELT_BLUE,
                                    BELT_PURPLE, BELT_BROWN,  BELT_BLACK,  BELT_DAN1, BELT_DAN2};
  static constexpr std::array BELT_IDS{"bl_11", "bl_12", "bl_13", "bl_21", "bl_22", "bl_23",
                                       "bl_31", "bl_32", "bl_33", "bl_41", "bl_42"};
  static constexpr std::array BELT_ICONS{"Belt_White", "Belt_Yellow", "Belt_Orange", "Belt_Red",
                                         "Belt_Green", "Belt_Blue",   "Belt_Purple", "Belt_Brown",
                                         "Belt_Black", "Belt_Dan1",   "Belt_Dan2"};

  /// The characters that a new player chooses from.
  static constexpr const char* ROSKEL_ID = "ch_31";
  static constexpr const char* HESTREL_ID = "ch_32";
  static constexpr const char* TARQUELL_ID = "ch_33";

  /// The character skins that an opponent may wear.
  static constexpr std::array CHAR_EQUIP{
      "char_brenwick", "char_delmoth",  "char_fenrow",   "char_galdrin",  "char_hestrel",  "char_ilvane",
      "char_kelmor",   "char_olvetch",  "char_selvrin",  "char_tarquell", "char_vandrel",  "char_wistrane",
      "char_ashvenn",  "char_brolvane", "char_cindrel",  "char_faldrin",  "char_gorvath",  "char_hemlark",
      "char_jarvolk",  "char_mardell",  "char_rastwell", "char_nerwick",  "char_selvrin",  "char_ashvenn",
      "char_zelmont",  "char_kestrin",  "char_nasterin", "char_yarlow",   "char_quintaro", "char_lorvain",
      "char_pellard",  "char_ulmarek",  "char_morvale",  "char_corvane",  "char_jostrel",  "char_ermstead",
      "char_dravick",  "char_larnick",  "char_istrane"};
  static constexpr std::array MAPS{"serbia", "dojo",     "newyork",   "japan",      "desert",      "bridge", "garden",
                                   "lake",   "mountain", "waterfall", "dojoclosed", "desert_dark", "arena"};
  static constexpr std::array MUSIC{"arenaMetal", "bridge", "dojoBoss", "dojoClosed", "egypt",
                                    "egyptDark",  "france", "germany",  "islam",      "islam2",
                                    "islam3",     "lake",   "mountain", "serbia",     "synth",
                                    "synthBoss",  "turkey", "tutorial", "waterfall",  "lotr"};

  static constexpr const char* FREE_CHEST_ID = "6";
  static constexpr const char* BOUGHT_CHEST_ID = "5";
  static constexpr int CHEST_ORDER_SIZE = 3;
  static constexpr int PRESETS_LIMIT = 4;
  /// The value that fills a stat bar.
  static constexpr int MAX_STAT_VALUE = 1600;

  /// What a new player starts with.
  static constexpr int START_SPARK = 10;
  static constexpr int START_DROP = 10;
  static constexpr int START_LEAF = 80;
  static constexpr int START_ROCK = 10;
  static constexpr int START_DIAMOND = 35;
  static constexpr std::array BLOCK_COST{200, 400, 800, 1000, 1200, 1400, 2800, 4000, 5200, 6400, 7600, 8800};
  static constexpr std::array START_ABILITIES{"ab_11-0", "ab_12-0"};
  static constexpr std::array START_ABILITIES_FULL{"ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"};
  static constexpr std::array STARTER_SKINS_IDS{"sk_11", "sk_12", "sk_13", "bl_11"};
  static constexpr std::array PLAYER_COLLECTIONS{"players",      "myAbilities",  "myAis",    "myBelts",
                                                 "myChallenges", "myCharacters", "myChests", "myElixirs",
                                                 "myFriends",    "myMessages",   "mySkins",  "myTournaments"};

  /// The position of a word in one of the lists above, or -1.
  static int IndexOf(std::span<const char* const> words, std::string_view word);
  static bool Contains(std::span<const char* const> words, std::string_view word) { return IndexOf(words, word) >= 0; }

  /// The belt that a medal total earns.
  static std::string getBelt(int medals);
  /// The last belt follows itself, and the first follows a word that is no belt.
  static std::string getNextBelt(std::string_view belt);
  static std::string getNextBeltId(std::string_view belt);
  static std::string getNextBeltIcon(std::string_view belt);
  /// Throws for a word that is no belt.
  static std::string getBeltId(std::string_view belt);
  /// Counts from 1. A word that is no belt gets the highest level.
  static int getBeltLvl(std::string_view belt);
  /// Whether the player has reached `beltToSee`. A word that is no belt counts as the first.
  static bool isOverBelt(std::string_view beltToSee, std::string_view playerBelt);
  /// Whether a title begins with a belt's word.
  static bool isBelt(std::string_view title);
  static std::string getBeltFullName(std::string_view belt);
  static std::string getChapterName(std::string_view belt);
  static Color getBeltColor(std::string_view belt);
  static std::string GET_DEBUG_BELT(int index);

  /// Both give any other word back unchanged.
  static std::string ParticleToElement(std::string_view type);
  static std::string ElementToParticle(std::string_view type);

  /// Both count from the start of 1970, in universal time.
  static std::int64_t CurrentTimeMillis();
  static std::int64_t CurrentTimeInSecounds();
  static constexpr std::int64_t getSecounsFromHours(int hours) { return std::int64_t{hours} * 3600; }
};
