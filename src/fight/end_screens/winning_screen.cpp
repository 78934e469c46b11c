/*
 * Holds what all win screens have in common: the layout of the rewards, the sound, the buttons and
 * the loading notice. Rendering picks one of two layouts, depending on whether the tournament
 * gives its main rewards. Each layout creates its own members and its own command for the menu
 * button, so the methods that show rewards fit only the layout that made them. The reward setters
 * have to be called before rendering.
 */
#include "fight/end_screens/winning_screen.h"

#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "fight/end_screens/reward_groups.h"
#include "fight/end_screens/reward_tiles.h"
#include "fight/flow/return_commands.h"
#include "fight/presentation/fight_scene.h"
#include "framework/audio/audio_player.h"
#include "framework/view_kit.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/buttons/button_icon.h"
#include "progression/commands/won_belt.h"
#include "progression/model/tournament.h"
#include "social/profiles/progress_bar.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

constexpr const char* kLoadingClip = "elementScale";

}  // namespace

PWinningScreen& PWinningScreen::SetMainRewards(std::optional<RewardList> value) {
  mainRewards = std::move(value);
  return *this;
}

PWinningScreen& PWinningScreen::SetParticleRewards(RewardList value) {
  particleRewards = std::move(value);
  return *this;
}

PWinningScreen& PWinningScreen::SetMedalsRewards(Ref<Reward> value) {
  medals = std::move(value);
  return *this;
}

PWinningScreen& PWinningScreen::SetBeltRewards(Ref<Reward> value) {
  belt = std::move(value);
  return *this;
}

void PWinningScreen::RenderPipeline() {
  APEndScreen::RenderPipeline();
  outcome->SetSprite(MSpriteCache::Get("WinScreen_Win"));
  // The finishing layout creates the main rewards, the medals and the player's bar. The other one
  // creates the caption and the particle row.
  if (tournament->isMainRewards()) {
    RenderFinishingLayout();
  } else {
    RenderParticleLayout();
  }
  // The first tutorial is fought in a scene of its own, so its audio is silenced there.
  if (tournament->isFirstTutorial()) {
    STutorialFight::Instance().DisableAudio(tournament);
  } else {
    SFight::Instance().DisableAudio();
  }
  MAudioPlayer::Play(CONSTANTS_SOUNDS::WINSCREEN, 0.8f, false, 1);
}

void PWinningScreen::RenderFinishingLayout() {
  wrapper->SetSprite(MSpriteCache::Get("Win_BG_End"));
  SpawnCelebration();
  outcome->SetPosition(0, 362);

  pMainRewards = New<PWSMainRewards>(MFactory::NULL_WORLD(rewardsCanvas));
  // A missing list counts as empty and leaves the group without tiles. Even a full one shows
  // nothing until `ShowMainRewards` populates it.
  pMainRewards->SetSharedData(mainRewards.value_or(RewardList())).Render().SetPosition(-22, 18);
  playerProgressBar = New<PPlayerProgressBar>(MFactory::NULL_WORLD(containerImg))->SetSharedData(MDomainCache::player);
  playerProgressBar->Render().SetNextToZero().SetName("ProgressBar").SetPosition(0, -465).SetScale(1.91f);
  pwsMedals = New<PWSMedals>(MFactory::NULL_WORLD(root)->OverrideSorting(8));
  // The medals may be empty here, and the tile then shows 0.
  pwsMedals->SetSharedData(medals).Render().SetName("medalRoot").SetPosition(0, -386);
  mainMenu->SetScriptedEvent(New<EVENT_WIN_MAINMENU>(*this, tournament));
}

void PWinningScreen::RenderParticleLayout() {
  rewards = CreateRewardsCaption();
  additionalData->Show();
  pParticleRewards =
      New<PWSParticleRewards>(MFactory::NULL_WORLD(rewardsCanvas))->SetSharedData(particleRewards).Render();
  // Unlike the main rewards, the particles are populated at once, and their own delays stagger
  // them.
  ShowParticleRewards();
  mainMenu->SetScriptedEvent(New<EVENT_WIN_MAIN_MENU_NOT_FINISH>(*this, tournament));
}

void PWinningScreen::ShowParticleRewards() {
  if (root) pParticleRewards->Populate().SetName("ParticleRewards").SetPosition(0, -320);
}

void PWinningScreen::ShowMainRewards() {
  // Populating appends tiles, so a second call would show each prize twice.
  if (root) pMainRewards->Populate().SetName("MainRewards");
}

void PWinningScreen::MedalBarFillAnimtion() {
  // Without medals the bar has nothing to gain and stays still. It exists only in the finishing
  // layout.
  if (root && medals) playerProgressBar->FillAnimation();
}

PWinningScreen& PWinningScreen::SetBeltEvent(const std::string& beltId) {
  // Replaces the command that the layout gave the menu button, so it must come after rendering.
  mainMenu->SetScriptedEvent(New<EVENT_NEW_BELT>(*this, beltId));
  return *this;
}

PWinningScreen& PWinningScreen::PrepareNextMatchBtn(const Ref<Ai>& ai) {
  // The button for fighting again is reused, with another command and icon.
  fightAgain->SetScriptedEvent(New<EVENT_WIN_NEXT>(*this, tournament, ai)).SetIcon(MSpriteCache::Get("Button_Next"));
  return *this;
}

PWinningScreen& PWinningScreen::HideNextMatchBtn() {
  // With the other button gone, the menu button moves to the middle.
  mainMenu->SetPosition(0, -770);
  fightAgain->Hide();
  return *this;
}

PWinningScreen& PWinningScreen::SpawnLoading() {
  loadingTxt = MFactory::CreateMText(root, "Loading...", "loadingTxt", 16, -788, 120)->SetFont(FontID::YELLOW);
  loadingTxt->EnableAnimations().Animations().AddPreMadeAnimation("commonAnim/elementScale").Play(kLoadingClip);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading").Animate();
  loading->SetPosition(470, -866);
  return *this;
}

PWinningScreen& PWinningScreen::HideLoading() {
  // The text and the circles are created together, so testing one covers both. Hiding is harmless
  // if no loading was ever shown.
  if (!loadingTxt) return *this;
  loadingTxt->Animations().Reverse(kLoadingClip);
  loading->Hide();
  return *this;
}

PWinningScreen& PWinningScreen::SetLoadingText(std::string text) {
  // Needs `SpawnLoading` first, which creates the text.
  loadingTxt->SetText(std::move(text));
  return *this;
}
