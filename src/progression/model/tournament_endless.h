// The tournaments that are played for the longest run of wins.
#pragma once

#include "progression/model/tournament.h"

/// A run lasts until the first loss. These are never closed.
class TournamentEndless : public TournamentRewardRounds {
 public:
  /// An empty list for a new high score, and otherwise nothing.
  std::optional<RewardList> wonMatch() override;
  bool canUsePreset() const override { return progress == 0; }

  int getTournamentMax() const { return tournamentMax; }
  /// Remembers the high score, so that the fight can tell whether this run has beaten it.
  void initBeforeMatchTournamentMax() { beforeMatchTournamentMax = tournamentMax; }
  int getBeforeMatchTournamentMax() const { return beforeMatchTournamentMax; }

  RewardList getRewards() const override;
  int getMedalCount() const override { return 0; }
  bool isForeverFinished() const override { return false; }
  int getPreviousLockedDuration() const override { return 0; }

  int getPriority() const override { return 0; }
  std::string getProgressFull() const override;
  std::string getRoundsOrHighscroeStr() const override;

 private:
  void Describe(Fields& fields) override;

  int tournamentMax = 0;
  /// The wins in a row that earn new rewards.
  int rewardBorder = 0;
  int beforeMatchTournamentMax = 0;
};

class TournamentSurvival final : public TournamentEndless {
 public:
  int getTimer() const override { return 25; }
  float waitForCountDown() const override { return 0.5f; }
  std::string getTypeIcon() const override { return "SURVIVAL"; }
};

class TournamentGoldenEndless final : public SuddenDeath<TournamentEndless> {
 public:
  std::string getTypeIcon() const override { return "GOLDEN_ENDLESS"; }
};
