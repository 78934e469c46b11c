/*
 * Makes a level harder each time it is won. `finishedTournamentLevel()` moves every opponent up
 * the ladder, counts the win and picks the difficulty from the new count; a challenge level
 * changes its challenges first. The `AfterRead` methods refuse data that the other methods could
 * not work with.
 */
#include "progression/model/tournament_level.h"

#include <algorithm>

#include "domain/constants/constants.h"
#include "domain/model/exceptions.h"

namespace {

constexpr std::array kAiLevels{"lvl1", "lvl2", "lvl3", "lvl4", "lvl5", "lvl6", "lvl7", "lvl8", "lvl9", kHighestAiLevel};

/// In the order of `TournamentDifficulty`.
constexpr std::array kDifficulties{"EASY", "NORMAL", "HARD", "INSANE"};

}  // namespace

std::optional<std::string> NextAiLevel(std::string_view aiLevel) {
  const int index = CONSTANTS::IndexOf(kAiLevels, aiLevel);
  if (index < 0) return std::nullopt;
  // The top is handled apart, since `index + 1` would lie past the end of the array there.
  return aiLevel == kHighestAiLevel ? kHighestAiLevel : kAiLevels[index + 1];
}

TournamentLevel& TournamentLevel::finishedTournamentLevel() {
  increaseAiDifficulty();
  increaseFinishedThisLevelCount();
  // Uses the count just raised: 1 gives "NORMAL" and 3 gives "INSANE", where the clamp holds it
  // for higher counts.
  difficulty = kDifficulties[std::clamp(finishedThisLevelCount, 0, int(TournamentDifficulty::INSANE))];
  return *this;
}

void TournamentLevel::increaseFinishedThisLevelCount() {
  finishedThisLevelCount = ClampedSum(finishedThisLevelCount, 1);
}

void TournamentLevel::increaseAiDifficulty() {
  // A word that is not on the ladder becomes empty, and stays empty on later calls.
  for (std::string& aiLevel : aisLevels) aiLevel = NextAiLevel(aiLevel).value_or("");
}

void TournamentLevel::Describe(Fields& fields) {
  fields("finishedThisLevelCount", finishedThisLevelCount);
  fields("aisLevels", aisLevels);
  fields("difficulty", difficulty);
  fields("newMap", newMap);
  fields("newMusic", newMusic);
  fields("lockingDuration", lockingDuration);
}

void TournamentLevel::AfterRead() {
  // `TournamentProgress::nextLevel()` takes the opponent count as the length of a round, so a
  // level without opponents is refused.
  if (aisLevels.empty()) throw SizeNotValidException("A tournament level has no opponents");
}

void TournamentElementLevel::Describe(Fields& fields) {
  TournamentLevel::Describe(fields);
  fields("elementType", elementType);
}

TournamentLevel& TournamentChallengeLevel::finishedTournamentLevel() {
  changeChallengeCount();
  return TournamentLevel::finishedTournamentLevel();
}

void TournamentChallengeLevel::changeChallengeCount() {
  for (const Ref<ChallengeOnTournament>& challenge : challenges) challenge->changeCount();
}

bool TournamentChallengeLevel::isAdditionalFailed(int scoreTwo) const {
  // One failed challenge is enough, and a level without challenges gives false.
  return std::ranges::any_of(challenges, [&](const Ref<ChallengeOnTournament>& challenge) {
    return challenge->ChallengeAdditionalFailed(scoreTwo);
  });
}

void TournamentChallengeLevel::Describe(Fields& fields) {
  TournamentLevel::Describe(fields);
  fields("challenges", challenges);
}

void TournamentChallengeLevel::AfterRead() {
  TournamentLevel::AfterRead();
  // The loops over the challenges call each one without a null check.
  RefuseNulls(challenges, "challenges");
}

void TournamentTutorialLevel::Describe(Fields& fields) {
  TournamentLevel::Describe(fields);
  fields("tutorialStep", tutorialStep);
}
