// The unit of play of every belt, and the source of every match rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chests/model/reward.h"

/// Its kind is the first letter of its id. In the rules `scoreOne` is the player's score and `scoreTwo` the opponent's.
class Tournament : public BaseObject {
 public:
  /// The duration of a closure that never ends.
  static constexpr int kLockedForever = -2;

  /// What the match paid; nothing when it was not the one that completes a round.
  virtual std::optional<RewardList> wonMatch() = 0;
  virtual Tournament& loseMatch();

  /// The length of a bout in seconds.
  virtual int getTimer() const;
  virtual bool checkWinCondition(int scoreOne, int scoreTwo) const { return scoreOne > scoreTwo; }
  /// `timer` tells that the clock has run out.
  virtual bool checkEndCondition(int scoreOne, int scoreTwo, bool timer) const;
  virtual bool checkGoldenCondition(int scoreOne, int scoreTwo) const { return scoreOne == scoreTwo; }
  /// A lead greater than this ends a bout early.
  virtual int returnScoreDifferenceBorder() const { return 7; }
  virtual bool canUsePreset() const { return true; }

  /// Seconds before the countdown, from its start to the bout, and for a change of preset.
  virtual float waitForCountDown() const { return 0.9f; }
  virtual float returnCountdownWait() const { return 2.26f; }
  virtual float returnPresetChangeWait() const { return 2; }
  /// The round that the countdown announces; 0 for none, and -1 for the golden-point banner.
  virtual int getParticleRound() const { return 0; }

  /// What the next won round pays, for display.
  virtual RewardList getRewards() const = 0;
  virtual int getMedalCount() const = 0;
  /// Whether its rounds have stopped paying medals.
  virtual bool isLevelsOverLimit() const { return false; }
  virtual int getFinishedCount() const = 0;

  /// Its rank among the story boxes; higher is preferred.
  virtual int getPriority() const = 0;
  virtual float getScale() const { return 1; }
  virtual float getMedalY() const { return 225; }
  virtual std::string getVFX() const { return ""; }
  virtual std::string getTypeIcon() const = 0;
  virtual std::string getProgressFull() const = 0;
  virtual std::string getRoundsOrHighscroeStr() const = 0;
  /// Only an element tournament has one.
  virtual std::string getElement() const { return ""; }

  const std::string& getName() const { return name; }
  const std::string& getType() const { return type; }
  const std::string& getMap() const { return map; }
  const std::string& getMusic() const { return music; }
  const std::string& getBelt() const { return belt; }
  Ref<Reward> getCurrentReward() const { return currentReward; }

  bool isBoss() const { return id.starts_with('b'); }
  bool isChallenge() const { return id.starts_with('c'); }
  bool isSDTournament() const { return id.starts_with('d'); }
  bool isElement() const { return id.starts_with('e'); }
  bool isGoldenProgress() const { return id.starts_with('f'); }
  bool isGoldenEndless() const { return id.starts_with('g'); }
  bool isNormal() const { return id.starts_with('n'); }
  bool isSurvival() const { return id.starts_with('s'); }
  bool isTutorial() const { return id.starts_with('t'); }
  bool isEndless() const { return isSurvival() || isGoldenEndless(); }
  /// Challenges do not count.
  bool isProgress() const;
  bool isFirstTutorial() const { return id == "tutorial_white_1"; }
  bool isTutorialBlock() const { return id == "challenge_yellow_1"; }
  bool isFinalTournament() const { return id == "normal_boss_final"; }
  bool isFinalSDTournament() const { return id == "d_boss_final"; }
  bool isFirstBoss() const;
  bool isSeen(int /*medals*/) const { return true; }

  /// The opponents beaten so far in this round, or in this run of an endless kind.
  int getProgress() const { return progress; }
  Tournament& saveProgress(int oldProgress);
  bool isFinished() const { return progress == levels; }
  /// Whether the next win completes the round.
  bool isMainRewards() const { return ClampedSum(progress, 1) == levels; }
  const std::vector<std::string>& getAisLevels() const { return aisLevels; }
  /// The level of the next opponent. Past the last slot they come round again, one level higher.
  std::string getCurrentAiLevel() const;

  bool isLocked() const { return locked; }
  /// Closed for a while, or for good.
  virtual bool isTempLocked() { return false; }
  virtual bool isForeverFinished() const = 0;
  /// The length of the closure that is running now.
  virtual int getPreviousLockedDuration() const = 0;
  Tournament& lockTournament();
  /// Reopens it once its closure has run out.
  Tournament& refreshTournament();
  Tournament& unlock();
  int getTimeLeft() { return refreshTournament().timeLeft; }
  /// The time left that its story box showed last.
  int getClientTime() const { return clientTime; }
  Tournament& setClientTime(int value);

 protected:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  void advance() { progress = ClampedSum(progress, 1); }
  bool isDecidedByLead(int scoreOne, int scoreTwo) const;

  std::string name;
  std::string type;
  std::string description;
  std::string map;
  std::string music;
  double posX = 0;
  double posY = 0;
  std::string belt;
  /// Only carried: the rules use `getTimer`.
  int storedTimer = 0;
  int lockedDuration = 0;
  bool locked = false;
  std::int64_t timeStarted = 0;
  int timeLeft = 0;
  std::string aisCollection;
  std::vector<std::string> aisLevels;
  /// The number of opponents in this round.
  int levels = 0;
  std::string difficulty;
  int progress = 0;
  Ref<Reward> currentReward;
  int clientTime = 0;
};

/// A tournament that is played round after round, each paying the next of a list of rewards.
class TournamentRewardRounds : public Tournament {
 public:
  int getFinishedCount() const override { return finishedCount; }
  /// Picks the reward of the coming round. Each time the list comes round again, its currencies grow.
  Ref<Reward> changeReward();

 protected:
  void Describe(Fields& fields) override;

  RewardList rewards;
  int valuteBackUpValue = 0;
  int finishedCount = 0;
};

/// The rules of the kinds in which the first point wins, laid over their family's.
template <class Family>
class SuddenDeath : public Family {
 public:
  int getTimer() const override { return 0; }
  bool checkEndCondition(int scoreOne, int scoreTwo, bool /*timer*/) const override { return scoreOne != scoreTwo; }
  int returnScoreDifferenceBorder() const override { return 0; }
  float waitForCountDown() const override { return 0.95f; }
  float returnCountdownWait() const override { return 1; }
  int getParticleRound() const override { return -1; }
};
