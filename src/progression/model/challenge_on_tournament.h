// A side task that the player must complete during a bout.
#pragma once

#include <string>
#include <vector>

#include "domain/model/record.h"

/// Its type is "rh" (receive few points), "pb" (perfect blocks), "sd" (score difference) or "hw-ID-NAME" (score with
/// that ability). Any other is refused.
class ChallengeOnTournament final : public Record {
 public:
  ChallengeOnTournament() = default;
  ChallengeOnTournament(std::string challengeType, int count, int countBackupValue);

  bool challenge_isRecieveHits() const { return challengeType == "rh"; }
  bool challenge_isPerfectBlock() const { return challengeType == "pb"; }
  bool challenge_isScoreDifference() const { return challengeType == "sd"; }
  bool challenge_isHitWith() const { return challengeType.starts_with("hw"); }
  /// Empty when the type does not name one.
  std::string challenge_toHitWithId() const;
  std::string challenge_toHitWithName() const;
  std::string getChallengeName() const;

  /// The number to reach, or the points that the opponent must stay below.
  int getCount() const { return count; }
  /// Makes it one step harder.
  void changeCount();
  /// What the current bout has reached.
  int getLastCompleted() const { return lastCompleted; }
  void setLastCompleted(int value) { lastCompleted = value; }

  bool areCompleted() const { return challenge_isRecieveHits() ? lastCompleted < count : lastCompleted >= count; }
  bool ChallengeAdditionalFailed(int scoreTwo) const { return challenge_isRecieveHits() && scoreTwo >= count; }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string challengeTitle;
  std::string challengeType;
  int count = 0;
  int countBackupValue = 0;
  int lastCompleted = 0;
};

using ChallengeList = std::vector<Ref<ChallengeOnTournament>>;
