// The tournaments that are played as a cycle of levels.
#pragma once

#include "progression/model/tournament.h"
#include "progression/model/tournament_level.h"

/// Beating all opponents of a level completes a round, pays, and closes the tournament for that level's duration.
class TournamentProgress : public TournamentRewardRounds {
 public:
  using Levels = std::vector<Ref<TournamentLevel>>;

  std::optional<RewardList> wonMatch() override;
  /// Takes over the opponents, the stage and the closure of the current level.
  virtual void nextLevel();
  virtual Levels getTournamentLevels() const = 0;
  Ref<TournamentLevel> getCurrentTournamentLevel() const { return getLevelOfRound(finishedCount); }
  bool finishedOnce() const { return finishedCount > 0; }

  RewardList getRewards() const override;
  int getMedalCount() const override { return levels; }
  bool isLevelsOverLimit() const override { return finishedCount >= medalRewardLimit; }
  /// A level pays one medal for each of its opponents.
  int getFirstLevelMedals() const { return getLevelOfRound(0)->getOpponentCount(); }
  int getMedalsFirst() const { return getFirstLevelMedals(); }
  int getTotalMedals() const;

  bool isTempLocked() override;
  bool isForeverFinished() const override { return locked && getPreviousLockedDuration() == kLockedForever; }
  int getPreviousLockedDuration() const override;

  int getPriority() const override { return 4; }
  std::string getProgressFull() const override;
  std::string getRoundsOrHighscroeStr() const override;

  /// A cursor that remembers where it was before.
  int getIndex() const { return index; }
  int getLastIndex() const { return lastIndex; }
  void incrementIndex() { increseIndex(1); }
  void increseIndex(int value);

 protected:
  void Describe(Fields& fields) override;
  void AfterRead() override;

 private:
  Ref<TournamentLevel> getLevelOfRound(int round) const;

  /// The number of rounds that pay medals.
  int medalRewardLimit = 0;
  int lastIndex = 0;
  int index = 0;
};

/// Holds the levels as the type that a kind has them in.
template <class Level>
class TournamentOfLevels : public TournamentProgress {
 public:
  Levels getTournamentLevels() const override { return Levels(tournamentLevels.begin(), tournamentLevels.end()); }
  Ref<Level> getCurrentTournamentLevel() const { return TournamentProgress::getCurrentTournamentLevel().To<Level>(); }

 protected:
  void Describe(Fields& fields) override {
    TournamentProgress::Describe(fields);
    DescribeBeforeLevels(fields);
    fields("tournamentLevels", tournamentLevels);
  }
  /// A kind's own fields, which come before its levels when it is written.
  virtual void DescribeBeforeLevels(Fields& /*fields*/) {}

 private:
  std::vector<Ref<Level>> tournamentLevels;
};

class TournamentNormal final : public TournamentOfLevels<TournamentNormalLevel> {
 public:
  std::string getTypeIcon() const override { return "NORMAL"; }
};

class TournamentElement final : public TournamentOfLevels<TournamentElementLevel> {
 public:
  std::string getElement() const override { return getCurrentTournamentLevel()->getElementType(); }
  int getPriority() const override { return 2; }
  std::string getTypeIcon() const override { return "ELEMENT_" + getElement(); }
};

class TournamentGoldenProgress final : public SuddenDeath<TournamentOfLevels<TournamentLevel>> {
 public:
  std::string getTypeIcon() const override { return "GOLDEN_PROGRESS"; }
};

class TournamentTutorial final : public TournamentOfLevels<TournamentTutorialLevel> {
 public:
  /// Completing a level also starts its guided step.
  std::optional<RewardList> wonMatch() override;
  int getTimer() const override { return isFirstTutorial() ? 15 : 30; }
  float returnPresetChangeWait() const override { return 0; }
  std::string getTypeIcon() const override { return "TUTORIAL"; }
};
