// All that the server keeps about one player.
#pragma once

#include <map>

#include "catalog/content.h"
#include "rules/random.h"

namespace standin {

/// Seconds since 1970.
using Time = std::int64_t;

/// What the rules need besides an account.
struct World {
  const Content& content;
  Time now = 0;
  std::uint64_t seed = 0;
};

/// The game resends at once, so an older request cannot be the copy of one that was answered.
inline constexpr int kResendSeconds = 60;
inline constexpr int kMaxKeys = 5;
inline constexpr int kKeyDuration = 30;
inline constexpr int kMaxMoveCopies = 3;
inline constexpr int kMedalsForMedalChest = 10;
inline constexpr std::array kBlockCosts{200, 400, 800, 1000, 1200, 1400, 2800, 4000, 5200, 6400, 7600, 8800};
inline constexpr int kMaxBlockLevel = kBlockCosts.size() + 1;

struct MoveCopy {
  int level = 0;
  std::string element = "no";
  /// The particles that a disenchant or a conversion gives back, by the element that they paid for: half of each
  /// price, rounded down at each payment.
  std::array<int, kElements.size()> refunds{};
};

struct OwnedMove {
  int cards = 0;
  std::vector<MoveCopy> copies;
};

/// An owned character or skin. The defaults are those of the catalogue.
struct OwnedCard {
  std::string id;
  int level = 0;
  int cards = 1;
};

struct OwnedCharacter : OwnedCard {
  Outfit worn;
};

struct ElixirStock {
  int count = 0;
  int usedToday = 0;
  Time resetTime = 0;
};

/// A chest in one of the main page's queues. Its prizes were drawn when it was won.
struct Chest {
  std::string id;
  std::string type;
  BeltIndex belt = kWhiteBelt;
  Rewards rewards;
  /// By row. A taken prize keeps its place, so that a copy of the request for it gets the same prize.
  std::vector<bool> taken;
  bool opened = false;
  /// The queue; empty for the one that its type goes to.
  std::string slot;
};

/// A free or medal chest, which comes back some time after it was taken.
struct TimedChest {
  Time lastTaken = 0;
  Rewards rewards;
  std::vector<bool> taken;
  /// A medal chest is opened, and paid for, when its first prize is taken.
  bool opened = false;
  /// The prizes of the last claim, all taken, for the copies of its requests that come just after it.
  Rewards emptied;
};

struct Preset {
  std::string character;
  std::vector<std::string> moves;  ///< Four copy ids: the move, "-" and the row.
};

/// Everything else about a story's state follows from these.
struct StoryState {
  int rounds = 0;    ///< Rounds won.
  int progress = 0;  ///< Matches won in this round, or in this run of an endless story.
  int bestRun = 0;
  bool locked = false;
  Time lockedAt = 0;
};

struct Badge {
  std::string id;
  Time awarded = 0;
  bool seen = false;
};

struct SocialLink {
  std::string id;
  std::string name;
  std::string gender;
  std::string email;
};

struct Account {
  std::string id;
  std::string name;
  std::string country;
  std::string platform;
  SocialLink social;
  Random dice;

  BeltIndex belt = kWhiteBelt;
  int wins = 0;
  int losses = 0;
  int logins = 0;
  int blockLevel = 1;
  std::map<std::string, int> balances;  ///< By currency word, keys and medals included.
  bool keyOnTimer = false;
  Time lastKey = 0;
  int medalsForChest = 0;
  int week = 0;
  int weekStartMedals = 0;

  std::map<std::string, OwnedMove> moves;  ///< Has an entry for every move, owned or not.
  std::vector<OwnedCharacter> characters;
  std::vector<OwnedCard> skins;
  std::map<std::string, ElixirStock> elixirs;
  std::vector<Preset> presets;
  int activePreset = 0;

  std::vector<Chest> chests;  ///< Of all queues, in the order won.
  /// By queue: the chest whose last prize was taken, until another chest of its queue is opened.
  std::map<std::string, Chest> emptiedChests;
  int chestsWon = 0;
  TimedChest freeChest;
  TimedChest medalChest;

  std::map<std::string, StoryState> stories;  ///< Of the current belt.
  std::map<std::string, int> doubleable;      ///< The particles of the last win or run, until an elixir doubles them.
  std::string upgradeableChest;               ///< The chest won last, until an elixir upgrades it.

  int dailyRow = 0;  ///< Days claimed, over all tracks.
  Time lastDailyClaim = 0;
  /// Chests that a daily reward has given and that "shop/redeemchest" hands out, by type.
  std::vector<std::string> owedChests;
  /// The daily chest handed out before the claim that gives it had arrived; that claim then only confirms.
  bool dailyChestAhead = false;
  Time shopRound = 0;                          ///< The half day of the daily items that `shopBought` is about.
  std::vector<std::string> shopBought;         ///< The daily items bought, and the free chest once taken.
  std::map<std::string, Rewards> redeemCodes;  ///< The codes that this account may redeem, by code.
  std::vector<std::string> redeemedCodes;
  std::map<std::string, Time> claimedAchievements;
  std::vector<Badge> badges;
  Rewards gifts;  ///< Already credited; kept until the player has been told.

  int Medals() const { return balances.at("medal"); }
  const Preset& Loadout() const { return presets.at(activePreset); }
  const OwnedCharacter& Fighter() const { return *FindById(characters, Loadout().character); }
  /// The owned character that wears a skin, or null.
  const OwnedCharacter* WearerOf(const Skin& skin) const;
  StoryState StateOf(const Story& story) const;
};

/// A white belt with one of the three starters. Its id and dice follow from the seed and the name.
Account NewAccount(const World& world, const std::string& name, const std::string& starter, const std::string& country);

/// Catches up with the clock: keys, the elixirs' daily limits and the week of the rankings.
void Refresh(const World& world, Account& account);

void ChangeCountry(Account& account, const std::string& country);

/// Puts a skin on the active character, taking it from whoever wore it.
void EquipSkin(const World& world, Account& account, const std::string& idOn, const std::string& idOff);

bool IsMedalChestWaiting(const World& world, const Account& account);

/// Weeks are counted from 1970 and begin on Monday.
int WeekOf(Time time);
Time StartOfWeek(int week);

}  // namespace standin
