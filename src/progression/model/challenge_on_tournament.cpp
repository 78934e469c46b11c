/*
 * Turns a side task's type code into a title and refuses unknown codes. AfterRead does both, for
 * constructed and for read tasks alike.
 */
#include "progression/model/challenge_on_tournament.h"

#include <fmt/core.h>

#include "domain/constants/translation_defaults.h"
#include "domain/model/exceptions.h"
#include "host/core/math.h"
#include "host/core/string_utils.h"

ChallengeOnTournament::ChallengeOnTournament(std::string challengeType, int count, int countBackupValue)
    : challengeType(std::move(challengeType)), count(count), countBackupValue(countBackupValue) {
  AfterRead();
}

// For "hw-12-Kick" the pieces count from 0: "hw", then the id "12", then the name "Kick".
std::string ChallengeOnTournament::challenge_toHitWithId() const { return strings::Piece(challengeType, '-', 1); }

std::string ChallengeOnTournament::challenge_toHitWithName() const { return strings::Piece(challengeType, '-', 2); }

std::string ChallengeOnTournament::getChallengeName() const {
  if (challenge_isRecieveHits()) return TranslationDefaults::lblReceivePoints;
  if (challenge_isHitWith()) return fmt::format("{}: {}", TranslationDefaults::lblScoreWith, challenge_toHitWithName());
  return challengeTitle;
}

// With a count of 10 and a backup value of 5, the first call gives 15 and the next 20.
void ChallengeOnTournament::changeCount() { count = ClampedSum(count, countBackupValue); }

void ChallengeOnTournament::Describe(Fields& fields) {
  // Written but not read back, because AfterRead derives it from the type.
  fields.WriteOnly("challengeTitle", challengeTitle);
  fields("challengeType", challengeType);
  fields("count", count);
  fields("countBackupValue", countBackupValue);
}

void ChallengeOnTournament::AfterRead() {
  if (challenge_isRecieveHits()) {
    challengeTitle = "Receive points";
  } else if (challenge_isPerfectBlock()) {
    challengeTitle = "Perfect blocks";
  } else if (challenge_isScoreDifference()) {
    // An "hw" type passes without a title, since getChallengeName composes one from the ability's
    // name.
    challengeTitle = "Score difference";
  } else if (!challenge_isHitWith()) {
    throw NotSupportedTypeException(challengeType);
  }
}
