/*
 * Runs a tournament as rounds, each played on the level that `finishedCount` selects, starting
 * over at the end of the list. `wonMatch()` counts a win and, once the round is complete, closes
 * the tournament, fixes the payment, hardens the level and moves on. `AfterRead()` refuses a
 * tournament without the levels and rewards that this relies on.
 */
#include "progression/model/tournament_progress.h"

#include <fmt/core.h>

#include "domain/constants/constants_valute.h"
#include "domain/model/exceptions.h"

std::optional<RewardList> TournamentProgress::wonMatch() {
  advance();
  if (!isFinished()) return std::nullopt;

  // Comes before `nextLevel()`, which overwrites `lockedDuration` with that of the next level.
  lockTournament();
  // Fixed while `finishedCount` still selects the level just beaten. With a limit of 3, counts 0
  // to 2 pay medals as well, and from 3 on only the reward is paid.
  const RewardList paid = isLevelsOverLimit() ? RewardList{currentReward} : getRewards();

  // Must precede the new count, which selects another level, and `nextLevel()`, which has to copy
  // the harder values when a single level repeats.
  getCurrentTournamentLevel()->finishedTournamentLevel();
  finishedCount = ClampedSum(finishedCount, 1);
  changeReward();
  nextLevel();
  refreshTournament();
  progress = 0;
  return paid;
}

void TournamentProgress::nextLevel() {
  const Ref<TournamentLevel> level = getCurrentTournamentLevel();
  aisLevels = level->getAisLevels();
  levels = level->getOpponentCount();
  difficulty = level->getDifficulty();
  map = level->getNewMap();
  music = level->getNewMusic();
  lockedDuration = level->getLockingDuration();
}

RewardList TournamentProgress::getRewards() const {
  return {currentReward, New<Reward>(CONSTANTS_VALUTE::MEDAL, getCurrentTournamentLevel()->getOpponentCount())};
}

int TournamentProgress::getTotalMedals() const {
  const Levels all = getTournamentLevels();
  int medals = 0;
  for (int i = 0; i < std::ssize(all) && i < medalRewardLimit; ++i) medals += all[i]->getOpponentCount();
  return medals;
}

bool TournamentProgress::isTempLocked() { return locked && getTimeLeft() > 0 && !isForeverFinished(); }

int TournamentProgress::getPreviousLockedDuration() const {
  // `finishedCount` already points at the next round, so the closure comes from the one before.
  // Until a round is finished, the first level answers.
  return getLevelOfRound(finishedOnce() ? finishedCount - 1 : 0)->getLockingDuration();
}

std::string TournamentProgress::getProgressFull() const { return fmt::format("Progress\n{}/{}", progress, levels); }

std::string TournamentProgress::getRoundsOrHighscroeStr() const {
  return fmt::format("Rounds:\n{}/{}", finishedCount, getTournamentLevels().size());
}

void TournamentProgress::increseIndex(int value) {
  lastIndex = index;
  index += value;
}

void TournamentProgress::Describe(Fields& fields) {
  TournamentRewardRounds::Describe(fields);
  fields("medalRewardLimit", medalRewardLimit);
}

void TournamentProgress::AfterRead() {
  TournamentRewardRounds::AfterRead();
  if (rewards.empty()) throw SizeNotValidException(id + " has no rewards");
  if (getTournamentLevels().empty()) throw SizeNotValidException(id + " has no levels");
  RefuseNulls(rewards, "rewards");
  RefuseNulls(getTournamentLevels(), "tournamentLevels");
}

Ref<TournamentLevel> TournamentProgress::getLevelOfRound(int round) const {
  const Levels all = getTournamentLevels();
  // With 3 levels, round 4 gives index 1. For an empty list `max` avoids a division by zero, and
  // `at` throws.
  return all.at(round % std::max(int(all.size()), 1));
}

std::optional<RewardList> TournamentTutorial::wonMatch() {
  // Read first, because a completed round makes the next level current.
  const Ref<TutorialStep> step = getCurrentTournamentLevel()->getTutorialStep();
  if (step && isMainRewards()) step->playTutorialSequence();
  return TournamentProgress::wonMatch();
}
