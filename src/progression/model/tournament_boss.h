// The fight that closes a belt.
#pragma once

#include "progression/model/tournament.h"

/// A match is the best of three bouts. Once beaten, a boss is closed for good.
class TournamentBoss final : public Tournament {
 public:
  static constexpr int kMedals = 2;

  std::optional<RewardList> wonMatch() override;
  Tournament& loseMatch() override { return *this; }
  void increaseRound() { ++round; }
  void resetRounds() { round = 0; }

  bool canUsePreset() const override { return round == 0; }
  float returnCountdownWait() const override { return 1.96f; }
  int getParticleRound() const override { return round + 1; }

  RewardList getRewards() const override { return rewards; }
  int getMedalCount() const override { return kMedals; }
  int getFinishedCount() const override { return 0; }
  bool isForeverFinished() const override { return locked; }
  int getPreviousLockedDuration() const override { return kLockedForever; }

  int getPriority() const override { return 1; }
  float getScale() const override { return 1.35f; }
  float getMedalY() const override { return 250; }
  std::string getVFX() const override { return "Boss_Tournament"; }
  std::string getTypeIcon() const override { return "BOSS"; }
  std::string getProgressFull() const override;
  std::string getRoundsOrHighscroeStr() const override;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string bossIcon;
  /// The new belt is among them.
  RewardList rewards;
  /// The bouts already played in this match.
  int round = 0;
};
