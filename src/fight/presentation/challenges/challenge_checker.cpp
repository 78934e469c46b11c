/*
 * Each execution reads the counter that fits the kind of challenge and compares it with the last
 * completed count. A rise goes to the panel first and is then stored in the challenge. A score
 * difference is passed on at each execution and not stored, because a lead can shrink again.
 */
#include "fight/presentation/challenges/challenge_checker.h"

#include "fight/engine/fighter/fighter_controller.h"
#include "progression/model/challenge_on_tournament.h"

EVENT_CHALLENGE_CHECKER::EVENT_CHALLENGE_CHECKER(const Ref<IMChallengeUI>& challengeUI,
                                                 Ref<ChallengeOnTournament> challenge, const Ref<PPlayer>& playerL,
                                                 const Ref<PPlayer>& playerR, int typeToUpdate)
    : challengeUI(challengeUI),
      challenge(std::move(challenge)),
      playerL(playerL),
      playerR(playerR),
      typeToUpdate(typeToUpdate) {}

void EVENT_CHALLENGE_CHECKER::WaitForCheck() {
  // The points the player has received are the opponent's score.
  const int received = playerR->Reveal().Score;
  if (challenge->challenge_isPerfectBlock()) {
    CheckCount(playerL->GetPerfectBlocks());
  } else if (challenge->challenge_isHitWith()) {
    CheckCount(playerL->GetHitsWith(challenge->challenge_toHitWithId()));
  } else if (challenge->challenge_isScoreDifference()) {
    challengeUI->UpdateScoreDifference(typeToUpdate, playerL->Reveal().Score, received);
  } else if (challenge->challenge_isRecieveHits() && received > challenge->getLastCompleted()) {
    challengeUI->UpdateFullRecieve(typeToUpdate, received);
    challenge->setLastCompleted(received);
  }
}

void EVENT_CHALLENGE_CHECKER::CheckCount(int count) {
  // With 2 stored, a count of 2 or 1 changes nothing, while 3 is shown and stored.
  if (count <= challenge->getLastCompleted()) return;
  challengeUI->UpdateFullPerfect(typeToUpdate, count);
  challenge->setLastCompleted(count);
}
