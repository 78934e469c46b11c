// The levels through which a progress tournament cycles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/model/challenge_on_tournament.h"
#include "tutorial/model/tutorial_step.h"

enum class TournamentDifficulty { EASY, NORMAL, HARD, INSANE };

inline constexpr const char* kHighestAiLevel = "lvl10";

/// One step up the ladder from "lvl1" to the highest, where it stays; nothing for a word that is not on it.
std::optional<std::string> NextAiLevel(std::string_view aiLevel);

/// One round's opponents and stage. Every win makes its next visit harder.
class TournamentLevel : public Record {
 public:
  const std::vector<std::string>& getAisLevels() const { return aisLevels; }
  int getOpponentCount() const { return int(aisLevels.size()); }
  const std::string& getDifficulty() const { return difficulty; }
  void setDifficulty(std::string value) { difficulty = std::move(value); }
  const std::string& getNewMap() const { return newMap; }
  const std::string& getNewMusic() const { return newMusic; }
  /// The seconds for which winning it closes the tournament.
  int getLockingDuration() const { return lockingDuration; }
  int getFinishedThisLevelCount() const { return finishedThisLevelCount; }

  virtual TournamentLevel& finishedTournamentLevel();
  void increaseFinishedThisLevelCount();
  void increaseAiDifficulty();

 protected:
  void Describe(Fields& fields) override;
  void AfterRead() override;

 private:
  int finishedThisLevelCount = 0;
  std::vector<std::string> aisLevels;
  std::string difficulty;
  std::string newMap;
  std::string newMusic;
  int lockingDuration = 0;
};

class TournamentNormalLevel final : public TournamentLevel {};

class TournamentElementLevel final : public TournamentLevel {
 public:
  const std::string& getElementType() const { return elementType; }

 private:
  void Describe(Fields& fields) override;

  std::string elementType;
};

class TournamentChallengeLevel final : public TournamentLevel {
 public:
  const ChallengeList& getChallenges() const { return challenges; }
  TournamentLevel& finishedTournamentLevel() override;
  void changeChallengeCount();
  bool isAdditionalFailed(int scoreTwo) const;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  ChallengeList challenges;
};

class TournamentTutorialLevel final : public TournamentLevel {
 public:
  /// May be empty.
  Ref<TutorialStep> getTutorialStep() const { return tutorialStep; }

 private:
  void Describe(Fields& fields) override;

  Ref<TutorialStep> tutorialStep;
};
