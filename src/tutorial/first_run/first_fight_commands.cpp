#include "tutorial/first_run/first_fight_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/splash_progress.h"
#include "app/startup/splash_screen.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/end_screens/winning_screen.h"
#include "fight/flow/versus_screen.h"
#include "framework/entities/camera.h"
#include "framework/widgets/popups/blocker.h"
#include "host/input/input.h"
#include "net/calls/retry.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/model/comic.h"
#include "progression/views/comic_view.h"
#include "shop/shop_scene.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/comic_pre_fight.h"
#include "tutorial/first_run/player_creation_scene.h"

namespace {

/// Seconds that a comic's step stays after its animation.
constexpr float kAddTime = 0.1f;
/// From here the perspective camera shows the comic as large as the flat one does, at the usual angle of view.
constexpr Vec3 kFightCamera{0, -0.48f, -5459};
constexpr int kMenusPercent = 60;

/// The first win pays the medal that opens the next tournament. If the answer to its report was lost, only the server
/// knows of that medal and of the chest.
Routine iFetchMissedRewards() {
  if (MDomainCache::player->getMedals() > 0) co_return;
  const Routine player = iRepeatUntilAnswered<SERVER_EVENT_GET_MY_PLAYER>();
  co_await player;
  const Routine collections = iRepeatUntilAnswered<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
  co_await collections;
}

}  // namespace

Routine PIPELINE_START_TUTORIAL_FIGHT::iPipeline() {
  co_await iPlayComic();

  MCamera& camera = *MCamera::Main();
  camera.DisableSwipe(/*toZero=*/false).ToPerspectiveFULL().SetViewAngle(MCamera::VIEW_ANGLE).SetPosition(kFightCamera);
  host::input::SetMultiTouch(true);
  SPlayerCreationNew& creation = SPlayerCreationNew::Instance();
  creation.PlayTransition4();
  co_await WaitSeconds(PBlocker::TRANSITION_PROGRESS);
  // The lessons keep the usual view, at which the narrator and the opponent's words on the stage are laid out; the
  // bout widens it as it counts down.

  creation.PLAYER_CREATION_DONE = true;
  STutorialFight::Instance().Show();
  STutorialFight::Instance().InitControllers();
  MAnalyticsEvents::Instance().A_TutorialTournamentStarted("tutorial_white_1");
}

Routine PIPELINE_START_TUTORIAL_FIGHT::iPlayComic() {
  comic->SetSharedData(Comics::GetTutorialComic(4)).Update();
  MButton::EnableEvents();
  co_await WaitSeconds(comic->GetAnimationDuration());
  co_await WaitSeconds(kAddTime);

  comic->Play();
  co_await WaitUntil([&] { return comic->IsBeforeLastStep(); });
  comicPreFight->Show().ShowUsername();
  co_await WaitUntil([&] { return comic->IsLastStep(); });
  co_await WaitSeconds(comic->GetAnimationDuration());
  co_await WaitSeconds(kAddTime + 0.3f);
}

Routine PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT::iPipeline() {
  MenuBuild::Begin();
  winningScreen->ScaleDownActions();
  Splash().Show().SetLoadingText(0).FadeIn();
  co_await WaitSeconds(0.5f);
  co_await iFetchMissedRewards();

  SplashCounter counter(0);
  co_await counter.iCountTo(kMenusPercent);
  BuildMenus();
  co_await counter.iCountTo(100);

  ClearFirstRun();
  MCamera::Main()->InitSwipe();
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Show();
  MCoroutine::Instance().Init(iFadeSplashAway());
  MenuBuild::End();
  New<PIPELINE_SHOW_ALL_PROGRESS>(/*afterTutorial=*/true, /*animateScroll=*/false)->Execute();
}

void PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT::BuildMenus() {
  bool built = MenuBuild::Try("Main Menu", MenuBuild::Compose<SMainMenu>);
  // This switches the back key off, whose question would open behind the splash.
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  built &= MenuBuild::Try("Main Overlay", MenuBuild::Compose<SMainOverlay>);
  built &= MenuBuild::Try("Customization", [] {
    SMainOverlay::Instance().Hide();
    MenuBuild::Compose<SCustomization>();
  });
  built &= MenuBuild::Try("Shop", MenuBuild::Compose<SShop>);
  if (!built) Splash().SetSupportTip();
  MenuBuild::Try("fight loading screen", SLoadingScreen::BuildHidden);
}

void PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT::ClearFirstRun() const {
  winningScreen->Destroy();
  SPlayerCreationNew::Instance().Destroy();
  STutorialFight::Instance().Destroy();
  MCamera::Main()->ToOrthographicFULL().DisableSwipe(/*toZero=*/true);
  MSpriteCache::Dispose();
  MAudioCache::Dispose();
}
