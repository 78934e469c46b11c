/*
 * Shows how a bout's challenges turned out, as one animated column of rows. `Build` must come
 * first, since the other steps use the content it makes. `SetCounters` must come before
 * `SpawnChallenges`, which judges every row by the counters as they stand then; without it they
 * are zero and empty.
 */
#include "fight/end_screens/challenge_results.h"

#include "fight/presentation/challenges/challenge_row.h"
#include "framework/entities/scroll_content.h"
#include "progression/model/tournament_challenge.h"

namespace {

// Has to match the last part of the clip's path in `Build`, as it is played and reversed by this
// name.
constexpr const char* kShowClip = "challengeShow";

}  // namespace

// Replaces the earlier counts and adds nothing to them.
void ChallengeResults::SetCounters(int newPerfectBlocks, int newRecievedHits, HitCounts newHitsWith) {
  perfectBlocks = newPerfectBlocks;
  recievedHits = newRecievedHits;
  hitsWith = std::move(newHitsWith);
}

void ChallengeResults::Build(const Ref<MEntity>& canvas) {
  msvContentRoot = canvas->SetName("Challenges");
  msvContent = MFactory::CreateMSVContent(msvContentRoot, "challengesHolder", Layout::GRID, true, 336, -280);
  msvContent->SetGridLayoutParams(250, 250, 150, -102, Anchor::MiddleCenter).SetGridColumnCount(1);
  // The clip waits for `SpawnChallenges`, so the column does not open while it is still empty.
  msvContent->EnableAnimations().Animations().AddPreMadeAnimation("endscreen/challengeShow").PlayAutomatically(false);
}

// The tournament must be a `TournamentChallenge`, as the result of the cast is used unchecked.
void ChallengeResults::SpawnChallenges(const Ref<Tournament>& tournament, bool won) {
  msvContent->Animations().Play(kShowClip);
  int index = 0;
  for (const Ref<ChallengeOnTournament>& challenge : tournament.To<TournamentChallenge>()->getCurrentChallenge()) {
    const Ref<PChallenges> row = New<PChallenges>(MFactory::NULL_WORLD(msvContent))->SetSharedData(challenge).Render();
    row->SetName("Challenges " + std::to_string(index++)).Populate();
    row->SetTitleAllignement(Anchor::MiddleCenter).SetFontSize(45).SetHeaderPosition(-335, 261);
    row->SetGridAlignment(Anchor::UpperCenter).SetScale(0.4f).SetGridPosition(-275, 30).SetColumnCount(8);
    // This brings the boxes right under their own title, and clear of the next.
    row->SetGridPadding(-480, -225);
    // Judging comes last, when the row has been rendered and populated.
    row->UpdateAll(won, perfectBlocks, recievedHits, hitsWith);
  }
  // Belongs to the class and not to a row, so once after the loop is enough.
  PChallengeCheck::ResetTimeSinceLastUpdated();
}

void ChallengeResults::Shrink() { msvContent->Animations().Reverse(kShowClip); }
