#include "fight/end_screens/end_screen.h"

#include "domain/constants/translation_defaults.h"
#include "fight/flow/menu_return.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_icon.h"
#include "progression/model/tournament.h"

namespace {

/// At this distance from the fight's camera, the screen is as large as a page of the menus.
constexpr float kDepth = 5420;
constexpr float kScoreY = 101;
/// Of the background behind the outcome and the rewards.
constexpr Vec2 kBackgroundScale{1.08f, 1.06f};

std::string MedalOf(const Tournament& tournament) { return "Medal_" + tournament.getTypeIcon(); }

/// Between the end screens' pictures asked for in turn.
constexpr float kArtApartSeconds = 0.15f;

/// The backgrounds of a bout's end and of a tournament's, the outcomes and the tournament's progress bar, each with
/// whether it is taken at the size at which it is drawn at most; the smaller pictures load quickly enough. The
/// backgrounds, the largest of them, are drawn no larger than at their scale on a page of the menus, so they are taken
/// at that size and not whole.
std::vector<std::pair<std::string, bool>> ArtOf(const Tournament& tournament) {
  return {{"WinScreen_Win", false},      {"WinScreen_Lose", false}, {MedalOf(tournament), false},
          {"Bar_Progress_Empty", false}, {"Bar_Progress", false},   {"Win_BG", true},
          {"Win_BG_End", true}};
}

void Preload(const std::pair<std::string, bool>& art) {
  if (art.second) {
    MSpriteCache::GetPreloadedAtMost(art.first, kBackgroundScale);
  } else {
    MSpriteCache::GetPreloaded(art.first);
  }
}

/// The celebration's effects and those of the rewards of each kind, read and made on a thread while the bout goes on,
/// as reading them held up the frames that show the rewards.
void ReadEffectsAhead() {
  MParticle::ReadAhead({"endScreen/Fireworks", "endScreen/Sun_Shines_01", "endScreen/Star_01_Anim_06",
                        "endScreen/win_spark", "endScreen/win_drop", "endScreen/win_leaf", "endScreen/win_rock",
                        "endScreen/win_key", "endScreen/win_fire", "endScreen/win_water", "endScreen/win_wind",
                        "endScreen/win_earth"});
}

}  // namespace

void APEndScreen::PreloadArt(const Tournament& tournament) {
  for (const auto& art : ArtOf(tournament)) Preload(art);
  ReadEffectsAhead();
}

Routine APEndScreen::iPreloadArtInTurn(Ref<Tournament> tournament) {
  // Each is decoded within a few frames, so they are asked for far enough apart that one is done before the next.
  for (const auto& art : ArtOf(*tournament)) {
    Preload(art);
    co_await WaitSeconds(kArtApartSeconds);
  }
  ReadEffectsAhead();
}

APEndScreen& APEndScreen::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(tournament = sharedData.To<Tournament>());
}

void APEndScreen::RenderPipeline() {
  MButton::EnableEvents();
  // Its own pictures, preloaded as the bout was prepared, are asked for again, so that they are not let go of.
  PreloadArt(*tournament);
  TakeMenusBack();
  RootCanvas()->OverrideSorting(5).SetName("EndScreen").SetPosition(0, 0, kDepth);
  background = MFactory::CreateMImage(root, nullptr, "BG", 0, 0, 1)->SetSize(1080, 1920).SetColor(0, 0, 0, 180);
  background->FillScreen();

  containerImg = MFactory::NULL_WORLD(root)->OverrideSorting(7).SetName("containerImage");
  wrapper = MFactory::CreateMImage(containerImg, MSpriteCache::Get("Win_BG"), "bgImage", 0, 200, 1);
  wrapper->SetScale(kBackgroundScale.x, kBackgroundScale.y);
  const Ref<MCanvas> outcomeRoot = MFactory::NULL_WORLD(containerImg)->SetName("outcome");
  outcome = MFactory::CreateMImage(outcomeRoot, MSpriteCache::Get("WinScreen_Lose"), "victory", 0, 541, 1);
  RenderScoreBlock();

  const Ref<MCanvas> medalRoot = MFactory::NULL_WORLD(root)->OverrideSorting(8).SetName("tournamentType");
  medalRoot->SetPosition(0, 657);
  const Ref<host::Sprite> medal = MSpriteCache::Get(MedalOf(*tournament));
  tournamentType = MFactory::CreateMImage(medalRoot, medal, "medal", 0, 0, 1.8f);

  mainMenu = CreateAction("MainMenu", "Button_Main_Menu", -200);
  fightAgain = CreateAction("FightAgain", "Button_Replay", 200);
  rewardsCanvas = MFactory::NULL_WORLD(root)->OverrideSorting(8).SetName("Rewards");
  root->EnableAnimations().Animations().AddPreMadeAnimation("endscreen/WinScreenShow");
}

void APEndScreen::RenderScoreBlock() {
  additionalData = MFactory::NULL_WORLD(containerImg)->OverrideSorting(9).SetName("additionalDataHolder");
  additionalData->SetPosition(0, 196).Hide();
  score = MFactory::CreateMText(additionalData, TranslationDefaults::lblScore, "score", 0, 222, 85);
  scorePlayer = MFactory::CreateMText(additionalData, "0", "scorePlayer", -430, kScoreY, 90);
  scorePlayer->SetAlignment(Anchor::MiddleRight);
  separator = MFactory::CreateMText(additionalData, "-", "separator", 0, kScoreY, 90);
  scoreOpponent = MFactory::CreateMText(additionalData, "0", "scoreOpponent", 430, kScoreY, 90);
  scoreOpponent->SetAlignment(Anchor::MiddleLeft);
}

Ref<PButtonIcon> APEndScreen::CreateAction(const char* name, const char* icon, float x) {
  const Ref<PButtonIcon> action = New<PButtonIcon>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render();
  action->SetIcon(MSpriteCache::Get(icon)).SetName(name).SetPosition(x, -770);
  return action->EnableAnimation().ScaleDown();
}

void APEndScreen::SpawnCelebration() {
  // The show clip sets them off as the medal lands.
  MParticle::Create(root, "endScreen/Fireworks", true, false, 0, 633);
  MParticle::Create(root, "endScreen/Sun_Shines_01", true, false, 0, 633);
  MParticle::Create(root, "endScreen/Star_01_Anim_06", true, false, 24, 415);
}

Ref<MText> APEndScreen::CreateRewardsCaption() {
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(root)->OverrideSorting(8).SetName("Rewards:");
  return MFactory::CreateMText(holder, TranslationDefaults::lblRewards, "rewardsText", 0, -200, 70)
      ->SetFont(FontID::YELLOW);
}

APEndScreen& APEndScreen::SetScore(int scoreL, int scoreR) {
  const FontID font = scoreL > scoreR ? FontID::GREEN : FontID::RED;
  scorePlayer->SetText(scoreL).SetFont(font);
  separator->SetFont(font);
  return After(scoreOpponent->SetText(scoreR).SetFont(font));
}

APEndScreen& APEndScreen::Show(float /*seconds*/) {
  Show();
  return After(root->Animations().Play("winScreenShow"));
}

void APEndScreen::ScaleUpActions() {
  if (fightAgain) fightAgain->ScaleUp();
  if (mainMenu) mainMenu->ScaleUp();
}

void APEndScreen::ScaleDownActions() {
  if (fightAgain) fightAgain->ScaleDown();
  if (mainMenu) mainMenu->ScaleDown();
}

APEndScreen& APEndScreen::LockActions() {
  mainMenu->Lock();
  return After(fightAgain->Lock());
}

APEndScreen& APEndScreen::UnlockActions() {
  mainMenu->Unlock();
  return After(fightAgain->Unlock());
}
