/*
 * Builds a row for each current challenge and later a checker for each, and connects the two by
 * their index. `Update` executes the checkers, which call back into this panel with a row number,
 * and the panel hands the count to that row. Both loops go through the same list in the same
 * order, and the indexes match only as long as that list stays the same between them.
 */
#include "fight/presentation/challenges/challenge_ui.h"

#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/challenges/challenge_row.h"
#include "progression/model/tournament_challenge.h"

APChallengePanel& APChallengePanel::SetSharedData(const Ref<Tournament>& sharedData) {
  tournament = sharedData.To<TournamentWithChallenges>();
  return *this;
}

void APChallengePanel::RenderPipeline() {
  challenges.clear();
  SpawnChallenges();
}

APChallengePanel& APChallengePanel::SpawnChallenges() {
  challengesRoot = MFactory::NULL_WORLD(root)->SetName("ChallengesRoot");
  // Old checkers hold row numbers of the previous list, so they go when the rows are rebuilt.
  checker.clear();
  int i = 0;
  for (const Ref<ChallengeOnTournament>& challenge : tournament->getCurrentChallenge()) {
    const Ref<PChallenges> row = New<PChallenges>(MFactory::NULL_WORLD(challengesRoot))->SetSharedData(challenge);
    row->Render().SetGridPosition(-25, 150).SetScale(0.4f);
    // Rows go down in steps of 115: 100, -15, -130.
    row->SetPosition(challenge->challenge_isScoreDifference() ? -280 : -500, float(100 - 115 * i));
    // `i` advances only here, after the position has used it.
    row->SetFontSize(titleSize).SetName("Challenges " + std::to_string(i++)).Populate();
    challenges.push_back(row);
  }
  return *this;
}

APChallengePanel& APChallengePanel::InitChallenge(const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR) {
  int row = 0;
  for (const Ref<ChallengeOnTournament>& challenge : tournament->getCurrentChallenge()) {
    SetAbilityForHit(challenge, playerL);
    checker.push_back(New<EVENT_CHALLENGE_CHECKER>(*this, challenge, playerL, playerR, row++));
  }
  return *this;
}

void APChallengePanel::SetAbilityForHit(const Ref<ChallengeOnTournament>& challenge, const Ref<PPlayer>& playerL) {
  if (challenge->challenge_isHitWith()) playerL->SetAbilityForChallenge(challenge->challenge_toHitWithId());
}

void APChallengePanel::Update() {
  for (const Ref<EVENT_CHALLENGE_CHECKER>& check : checker) check->Execute();
}

void APChallengePanel::Reset() {
  // Each row also sets its challenge's count back to 0, so the existing checkers can go on without
  // being rebuilt.
  for (const Ref<PChallenges>& row : challenges) row->Reset();
}

APChallengePanel& APChallengePanel::UpdateFullRecieve(int i, int borderL) {
  // `at` throws when there is no such row.
  challenges.at(i)->UpdateFullRecieve(borderL);
  return *this;
}

APChallengePanel& APChallengePanel::UpdateScoreDifference(int i, int borderL, int borderR) {
  challenges.at(i)->UpdateScoreDifference(borderL, borderR);
  return *this;
}

APChallengePanel& APChallengePanel::UpdateFullPerfect(int i, int borderL) {
  challenges.at(i)->UpdateFullPerfect(borderL);
  return *this;
}
