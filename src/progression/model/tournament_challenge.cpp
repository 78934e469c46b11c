/*
 * Adds the challenges of the current level to the rules of a bout. The list is replaced whenever
 * the level moves on, and the timer, win check and status all read it. A bout may also end because
 * the opponent scored too much, which is asked of the level itself.
 */
#include "progression/model/tournament_challenge.h"

#include <fmt/core.h>

void TournamentWithChallenges::nextLevel() {
  // The base must move on first, because the challenges are then taken from the level that has
  // become current.
  TournamentProgress::nextLevel();
  currentChallenge = getCurrentTournamentLevel()->getChallenges();
}

void TournamentWithChallenges::DescribeBeforeLevels(Fields& fields) { fields("currentChallenge", currentChallenge); }

void TournamentWithChallenges::AfterRead() {
  TournamentProgress::AfterRead();
  RefuseNulls(currentChallenge, "currentChallenge");
}

// A million seconds is over eleven days, so a score-difference bout is in practice decided without
// the clock.
int TournamentChallenge::getTimer() const { return isCurrentScoreDifference() ? 1'000'000 : 45; }

bool TournamentChallenge::checkWinCondition(int scoreOne, int scoreTwo) const {
  return Tournament::checkWinCondition(scoreOne, scoreTwo) && isChallengeCompleted(scoreOne, scoreTwo);
}

bool TournamentChallenge::checkEndCondition(int scoreOne, int scoreTwo, bool timer) const {
  return Tournament::checkEndCondition(scoreOne, scoreTwo, timer) || isAdditionalFailed(scoreTwo);
}

bool TournamentChallenge::checkGoldenCondition(int scoreOne, int scoreTwo) const {
  // A tie does not lead to a golden point once the opponent has scored too much.
  return Tournament::checkGoldenCondition(scoreOne, scoreTwo) && !isAdditionalFailed(scoreTwo);
}

std::string TournamentChallenge::getProgressFull() const { return fmt::format("Progress\n{}/1", progress); }

std::vector<std::string> TournamentChallenge::getHithWithIds() const {
  std::vector<std::string> ids;
  for (const Ref<ChallengeOnTournament>& challenge : getCurrentChallenge()) {
    if (challenge->challenge_isHitWith()) ids.push_back(challenge->challenge_toHitWithId());
  }
  return ids;
}

int TournamentChallenge::getNumberOfChallengeChecks() const {
  int checks = 0;
  for (const Ref<ChallengeOnTournament>& challenge : getCurrentChallenge()) {
    checks = ClampedSum(checks, challenge->getCount());
  }
  return checks;
}

bool TournamentChallenge::isCurrentScoreDifference() const {
  return std::ranges::any_of(getCurrentChallenge(), &ChallengeOnTournament::challenge_isScoreDifference);
}

bool TournamentChallenge::isChallengeCompleted(int scoreOne, int scoreTwo) const {
  // An empty list counts as completed. Challenges listed before a score-difference one must still
  // be met.
  for (const Ref<ChallengeOnTournament>& challenge : getCurrentChallenge()) {
    if (!isCompleted(*challenge, scoreOne, scoreTwo)) return false;
    if (challenge->challenge_isScoreDifference()) break;
  }
  return true;
}

std::string TournamentChallenge::getChallengesStatus(int scoreOne, int scoreTwo) const {
  // Does not stop at a score-difference challenge, so it can give "lost" where
  // isChallengeCompleted returns true.
  for (const Ref<ChallengeOnTournament>& challenge : getCurrentChallenge()) {
    if (!isCompleted(*challenge, scoreOne, scoreTwo)) return "lost";
  }
  return "won";
}

bool TournamentChallenge::isCompleted(const ChallengeOnTournament& challenge, int scoreOne, int scoreTwo) const {
  // With a border of 7, 12-4 completes it and 11-4 does not.
  if (challenge.challenge_isScoreDifference()) return scoreOne > scoreTwo + returnScoreDifferenceBorder();
  return challenge.areCompleted();
}
