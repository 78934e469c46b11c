// The belts with their tournaments, the opponents' levels and the made-up players of the rankings.
#pragma once

#include <string>
#include <vector>

#include "catalog/prizes.h"

namespace standin {

/// The first letter of a story's id.
enum class StoryKind : char {
  kBoss = 'b',
  kChallenge = 'c',
  kScoreDifference = 'd',
  kElement = 'e',
  kGoldenProgress = 'f',
  kGoldenEndless = 'g',
  kNormal = 'n',
  kSurvival = 's',
  kTutorial = 't',
};

inline constexpr int kNeverReopens = -2;
inline constexpr int kBossMedals = 2;
inline constexpr int kTopOpponentLevel = 10;

/// A side task: "pb", "rh", "sd", or the id of the move to score with.
struct Challenge {
  std::string task;
  int count = 0;
};

/// One round of a story.
struct StoryLevel {
  std::vector<int> opponents;  ///< Their levels, from 1.
  std::string element;
  std::vector<Challenge> challenges;
  int rest = 0;  ///< Seconds for which the story closes after this round, or `kNeverReopens`.
};

struct Story {
  std::string id;
  std::string name;
  std::string map;
  std::string music;
  BeltIndex belt = kWhiteBelt;
  std::vector<StoryLevel> levels;
  Rewards rewards;        ///< A boss pays all of them; the others pay one a round, in turn.
  int medalRounds = 0;    ///< How many rounds pay medals.
  int streak = 0;         ///< Of an endless story: the wins in a row that earn its reward.
  std::string boss;       ///< The opponent's character, when it is always the same.
  std::string lesson;     ///< The guided step that follows a tutorial.
  bool sparring = false;  ///< The opponent must be the plain one that the scripted lessons were timed for.

  StoryKind Kind() const { return StoryKind{id.front()}; }
  bool IsBoss() const { return Kind() == StoryKind::kBoss; }
  bool IsEndless() const { return Kind() == StoryKind::kSurvival || Kind() == StoryKind::kGoldenEndless; }
  bool IsFinal() const { return id.ends_with("_boss_final"); }
};

struct Belt {
  std::string id;
  std::string skin;
  int particles = 0;  ///< What a won match pays.
  std::vector<Story> stories;
  int bottomBorder = 0;
  int topBorder = 0;

  /// The medal total at which one of this belt's stories is revealed.
  int MedalsToReveal(const Story& story) const;
  /// The boss that awards the next belt.
  const Story& LastBoss() const;
};

struct OpponentLevel {
  std::string id;
  int dumbness = 1;
  double wait = 0;  ///< Seconds between two decisions.
  // The weights of a decision:
  double reaction = 0;
  double pressure = 0;
  double elementSense = 0;
  double caution = 0;
  // The loadout:
  int block = 1;
  int drawnMoves = 0;  ///< How many of the four moves come from the catalogue; the rest are the two punches.
  int upgrades = 0;
  bool geared = false;
  bool bossRoutine = false;  ///< A boss of this level fights by the scripted routines.
};

struct Rival {
  std::string name;
  std::string country;  ///< Empty for one who lives wherever the player does.
  int medals = 0;
  int week = 0;
  int lastWeek = 0;
  int lastSeason = 0;
};

}  // namespace standin
