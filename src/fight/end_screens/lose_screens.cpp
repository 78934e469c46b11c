/*
 * Builds the lose screens for boss, progress and challenge tournaments, and the tip that one of
 * them shows. Each runs the base's pipeline first, because that creates the texts and canvases
 * which it then relabels, moves or adds to.
 */
#include "fight/end_screens/lose_screens.h"

#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "fight/model/tips.h"
#include "fight/presentation/panels/progress_bar.h"
#include "framework/view_kit.h"
#include "progression/model/tournament.h"

// Reads the text once, so `SetSharedData` must come before `Render`.
void PTip::RenderPipeline() {
  tipText = MFactory::CreateMText(root, tipValue, "tipText", 0, -129, 40);
  root->EnableAnimations().Animations().AddPreMadeAnimation("commonAnim/elementScale");
}

void PLSBoss::RenderPipeline() {
  PLosingScreen::RenderPipeline();
  score->SetText(TranslationDefaults::lblRounds);
}

void PLSProgress::RenderPipeline() {
  PLosingScreen::RenderPipeline();
  progressBars = New<PProgressBar>(MFactory::NULL_WORLD(containerImg)->OverrideSorting(9))->SetSharedData(tournament);
  progressBars->Render().SetPosition(0, 70).SetScale(0.66f).SetName("ProgressBars").AnimateLose();
  // Picked at random each time the screen is rendered.
  tip = New<PTip>(MFactory::NULL_WORLD(containerImg))->SetSharedData(MDomainCache::tips->GetRandom());
  tip->Render().SetName("Tips");
}

PLSChallenge& PLSChallenge::SetChallengeParams(int perfectBlocks, int recievedHits,
                                               ChallengeResults::HitCounts hitsWith) {
  results.SetCounters(perfectBlocks, recievedHits, std::move(hitsWith));
  return *this;
}

void PLSChallenge::RenderPipeline() {
  PLosingScreen::RenderPipeline();
  outcome->SetSprite(MSpriteCache::Get("WinScreen_Challenge_Failed")).SetPosition(0, 498);
  // The caption goes down from 222 to 135 and the scores from 101 to 40, to suit the lower outcome
  // picture.
  score->SetPosition(0, 135);
  scorePlayer->SetPosition(-430, 40);
  separator->SetPosition(0, 40);
  scoreOpponent->SetPosition(430, 40);
  // The show clip brings this canvas up to its size.
  results.Build(MFactory::NULL_WORLD(root)->OverrideSorting(8).SetPosition(0, -129).SetScale(0));
  // The rows come later, from a routine of their own, so rendering does not wait for them.
  MCoroutine::Instance().Init(iSpawnChallenges());
}

Routine PLSChallenge::iSpawnChallenges() {
  co_await WaitSeconds(1.3f);
  // The screen may have gone during the wait, hence the check of its root. The rows are judged as
  // a lost bout.
  if (root) results.SpawnChallenges(tournament, false);
}
