/*
 * Adapts the common win screen to each kind of tournament. Each one renders the common parts
 * first, then changes or adds its own, and last starts the pipeline that reveals the rewards,
 * since that works on the finished screen.
 */
#include "fight/end_screens/win_screens.h"

#include "domain/constants/translation_defaults.h"
#include "fight/end_screens/reveal_pipelines.h"
#include "fight/presentation/panels/progress_bar.h"
#include "framework/view_kit.h"
#include "progression/model/tournament_challenge.h"

void PWSBoss::RenderPipeline() {
  PWinningScreen::RenderPipeline();
  score->SetText(TranslationDefaults::lblRounds);
  New<PIPELINE_PWS_BOSS_SHOW_REWARDS>(*this, tournament, belt)->Execute();
}

PWSChallenge& PWSChallenge::SetChallengeParams(int perfectBlocks, int recievedHits,
                                               ChallengeResults::HitCounts hitsWith) {
  // Set before rendering, as the spawning pipeline does, so that the results have their numbers
  // when they are built.
  results.SetCounters(perfectBlocks, recievedHits, std::move(hitsWith));
  return *this;
}

void PWSChallenge::RenderPipeline() {
  PWinningScreen::RenderPipeline();
  outcome->SetSprite(MSpriteCache::Get("WinScreen_Challenge_Completed")).SetPosition(0, 365).SetScale(1.18f);
  // Has to follow the common rendering, whose particle layout shows this element.
  additionalData->Hide();
  results.Build(MFactory::NULL_WORLD(root)->OverrideSorting(9).SetPosition(0, -48));
  New<PIPELINE_PWS_CHALLENGE_SHOW_REWARDS>(*this, tournament.To<TournamentChallenge>())->Execute();
}

void PWSProgress::RenderPipeline() {
  PWinningScreen::RenderPipeline();
  // Only created here. It stays unrendered until `ShowProgressBar`, which therefore needs this to
  // have run.
  progressBars = New<PProgressBar>(MFactory::NULL_WORLD(containerImg)->OverrideSorting(9))->SetSharedData(tournament);
  New<PIPELINE_PWS_PROGRESS_SHOW_REWARDS>(*this, tournament)->Execute();
}

void PWSProgress::ShowProgressBar() {
  progressBars->Render().SetPosition(0, 70).SetScale(0.66f).SetName("ProgressBars").AnimateWin();
}
