// The tournaments whose bouts come with side tasks.
#pragma once

#include "progression/model/tournament_progress.h"

class TournamentWithChallenges : public TournamentOfLevels<TournamentChallengeLevel> {
 public:
  const ChallengeList& getCurrentChallenge() const { return currentChallenge; }
  void nextLevel() override;
  std::string getTypeIcon() const override { return "CHALLENGE"; }

 private:
  void DescribeBeforeLevels(Fields& fields) override;
  void AfterRead() override;

  ChallengeList currentChallenge;
};

/// A bout is only won with its challenges completed.
class TournamentChallenge final : public TournamentWithChallenges {
 public:
  int getTimer() const override;
  bool checkWinCondition(int scoreOne, int scoreTwo) const override;
  bool checkEndCondition(int scoreOne, int scoreTwo, bool timer) const override;
  bool checkGoldenCondition(int scoreOne, int scoreTwo) const override;
  int getPriority() const override { return 3; }
  std::string getProgressFull() const override;

  /// Whether the player must score with certain abilities, and their ids.
  bool isHithWithTournament() const { return !getHithWithIds().empty(); }
  std::vector<std::string> getHithWithIds() const;
  int getNumberOfChallengeChecks() const;
  bool isCurrentScoreDifference() const;

  /// Whether the opponent has already scored too much.
  bool isAdditionalFailed(int scoreTwo) const { return getCurrentTournamentLevel()->isAdditionalFailed(scoreTwo); }
  /// A score-difference challenge settles it: those listed after it are not looked at.
  bool isChallengeCompleted(int scoreOne, int scoreTwo) const;
  /// "won" when every challenge is completed, else "lost".
  std::string getChallengesStatus(int scoreOne, int scoreTwo) const;

 private:
  bool isCompleted(const ChallengeOnTournament& challenge, int scoreOne, int scoreTwo) const;
};

/// Only a clear lead ends a bout: there is no clock and no golden point.
class TournamentSDProgress final : public TournamentWithChallenges {
 public:
  int getTimer() const override { return 10'000'000; }
  bool checkEndCondition(int scoreOne, int scoreTwo, bool /*timer*/) const override {
    return isDecidedByLead(scoreOne, scoreTwo);
  }
  bool checkGoldenCondition(int /*scoreOne*/, int /*scoreTwo*/) const override { return false; }
  int getPriority() const override { return 1; }
};
