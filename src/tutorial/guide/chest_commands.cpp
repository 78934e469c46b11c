#include "tutorial/guide/chest_commands.h"

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "framework/entities/camera.h"
#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"
#include "framework/events/coroutine.h"
#include "host/scene/frame_time.h"
#include "progression/views/active_stories.h"
#include "shop/views/currencies.h"
#include "tutorial/guide/mask.h"
#include "tutorial/guide/sequence.h"
#include "tutorial/model/tutorial_step.h"

namespace {

constexpr int kDiamondsMaskOrder = 8;

bool MainMenuIsActive() { return SMainMenu::IsBuilt() && SMainMenu::Instance().IsActive(); }

PActiveStories& Stories() { return *SMainMenu::Instance().ActiveStories; }

}  // namespace

void EVENT_TUTORIAL_BOSS_CHEST::ScriptedEvent() { MCoroutine::Instance().Init(iBossChest()); }

Routine EVENT_TUTORIAL_BOSS_CHEST::iBossChest() {
  co_await WaitSeconds(0.2f);
  // TODO(chests): PActiveChests::TutorialBossChestEvent on the main menu's chest row
  co_await WaitUntil([] { return MDomainCache::myChests->isEmpty(); });
  New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
}

void EVENT_TUTORIAL_DIAMONDS::ScriptedEvent() { MCoroutine::Instance().Init(iWaitForTheStories()); }

Routine EVENT_TUTORIAL_DIAMONDS::iWaitForTheStories() {
  tutorialStep->setCurrentPhase(1);
  co_await WaitUntil([] { return MainMenuIsActive(); });
  Stories().ExecuteTutorialStoryOne();
  co_await WaitUntil([] {
    const bool nothingToOpen = MDomainCache::myChests->noTutorialChests() &&
                               !MDomainCache::myMedalChests->canGetAndOpenMedalChest() && MainMenuIsActive();
    return MDomainCache::myChests->isEmpty() || nothingToOpen;
  });
  MCoroutine::Instance().Init(iPointAtTheSecondStory());
}

Routine EVENT_TUTORIAL_DIAMONDS::iPointAtTheSecondStory() {
  if (!canvas) {
    canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
    canvas->AddCanvasGroup(0).FadeInCanvas().OverrideSorting(kDiamondsMaskOrder);
    mask = New<PMask>(canvas)->Render().SetName("MASK");
    mask->SetImage("Default_Sprite");
  }
  MCamera::Main()->DisableSwipe(/*toZero=*/true);
  Stories().ExecuteTutorialStoryTwo();
  mask->LoopHand(40, 16, 25, false);
  co_await WaitSeconds(1);
  host::time::SetScale(0);
  host::time::SetScale(1);
  MCoroutine::Instance().Init(iGiveTheMenuBack());
}

Routine EVENT_TUTORIAL_DIAMONDS::iGiveTheMenuBack() {
  tutorialStep->setCurrentPhase(2);
  mask->LoopHand(14, -48, 105, false);
  co_await NextFrame();
  MEntity::Destroy(canvas);
  tutorialStep->complete();
  SMainOverlay::Instance().NavBar->EnableBar();
  SMainOverlay::Instance().Currencies->EnableCurrencies();
  MCamera::Main()->EnableSwipe();
}
