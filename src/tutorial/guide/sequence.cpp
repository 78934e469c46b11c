#include "tutorial/guide/sequence.h"

#include <optional>
#include <utility>

#include "app/navigation/nav_bar.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/model/my_chests.h"
#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/button.h"
#include "framework/entities/camera.h"
#include "framework/events/coroutine.h"
#include "framework/widgets/narrator/sensei.h"
#include "host/input/input.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/kind_tournaments.h"
#include "progression/model/tournament_level.h"
#include "progression/model/tournament_progress.h"
#include "progression/views/active_stories.h"
#include "progression/views/story.h"
#include "shop/views/currencies.h"
#include "tutorial/guide/ability_lessons.h"
#include "tutorial/guide/dojo_lessons.h"
#include "tutorial/guide/mask.h"
#include "tutorial/model/constants_tutorial.h"
#include "tutorial/model/tutorial_step.h"

namespace {

/// Just short of the dojo's page at -1120, where the swipe comes to rest.
constexpr float kOnCustomizationX = -1110;
constexpr int kResumeMaskOrder = 10;

bool OnCustomization() { return MCamera::Main()->GetCameraPosition().x < kOnCustomizationX; }

bool StepIsDue() {
  const Player& player = *MDomainCache::player;
  return !MPlayerPrefs::Instance().GetTutorialStep().empty() && MDomainCache::myChests->noTutorialChests() &&
         player.isTutorialPhase();
}

bool MainMenuIsActive() { return SMainMenu::IsBuilt() && SMainMenu::Instance().IsActive(); }

void LockFight(bool locked) {
  if (!SMainMenu::IsBuilt() || !SMainMenu::Instance().ActiveStories) return;
  PActiveStories& stories = *SMainMenu::Instance().ActiveStories;
  locked ? stories.LockFightTut() : stories.UnlockFightTut();
}

void ShowCardInfo() {
  if (SCustomization::IsBuilt()) SCustomization::Instance().PCBOptions->ShowInfo();
}

void SelectPlayableStory() {
  if (SMainMenu::IsBuilt() && SMainMenu::Instance().ActiveStories) {
    SMainMenu::Instance().ActiveStories->CorrectIfCompletedSelected();
  }
}

bool FinishedAllTutorials() {
  const Ref<TutorialTournaments> tutorials = MDomainCache::myTournaments->getTutorialTournament();
  return tutorials->hasFinishedAll();
}

/// The step name after the version, if the stored step has one.
std::optional<std::string> StoredStepName() {
  const std::string step = MPlayerPrefs::Instance().GetTutorialStep();
  const size_t underscore = step.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  const size_t end = step.find('_', underscore + 1);
  return step.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

/// A tutorial win stores its lesson's step only on its win screen, seconds after the server confirmed the win, so a
/// client killed in between comes back with the fight step. While that win's chest still waits, its lesson has not
/// begun: the step that the server's last won tutorial tournament names is the one due. So the start-up reads more
/// than the stored step here, or a kill would skip that lesson for good.
void CatchUpWithConfirmedWin() {
  const Player& player = *MDomainCache::player;
  if (!CONSTANTS_TUTORIAL::isSameStep("FIGHT") || MDomainCache::myChests->noTutorialChests() || !player.isWhiteBelt() ||
      !player.isTutorialPhase()) {
    return;
  }
  const Ref<TutorialTournaments> tutorials = MDomainCache::myTournaments->getTutorialTournament();
  Ref<TournamentTutorial> lastWon;
  for (const Ref<TournamentTutorial>& tournament : *tutorials) {
    if (tournament->finishedOnce()) lastWon = tournament;
  }
  if (!lastWon) return;
  const Ref<TournamentTutorialLevel> level = lastWon->getTournamentLevels().back().To<TournamentTutorialLevel>();
  if (const Ref<TutorialStep> step = level->getTutorialStep()) step->playTutorialSequence();
}

}  // namespace

void PIPELINE_TUTORIAL_SEQUENCE::ResumeAtStartUp() {
  CatchUpWithConfirmedWin();
  if (!StepIsDue()) return;
  if (MDomainCache::player->isWhiteBelt()) {
    New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
  } else {
    MPlayerPrefs::Instance().SetTutorialStep("");
  }
}

void PIPELINE_TUTORIAL_SEQUENCE::ResumeAfterLoss() {
  if (StepIsDue()) New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
}

Ref<PMask> PIPELINE_TUTORIAL_SEQUENCE::Mask() {
  return SStaticObjects::IsBuilt() ? SStaticObjects::Instance().Mask : nullptr;
}

Routine PIPELINE_TUTORIAL_SEQUENCE::iPipeline() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  const std::optional<std::string> name = StoredStepName();
  // The chest lesson locks FIGHT before the guide resumes: with no lesson to resume, it is let go.
  if (prefs.GetTutorialVersion() != CONSTANTS::TUTORIAL_VERSION || !name) {
    LockFight(false);
    co_return;
  }

  if (*name == "ABILITY") {
    New<EVENT_TUTORIAL_ABILITY_EQUIP>(3)->Execute();
  } else if (*name == "PARTICLES") {
    New<EVENT_TUTORIAL_ENCHANT>(0)->Execute();
  } else if (*name == "SKINS") {
    New<EVENT_TUTORIAL_SKIN_BIND>(0)->Execute();
  } else if (*name == "BLOCK") {
    New<EVENT_TUTORIAL_BLOCK>()->Execute();
  } else if (*name == "CHARACTER") {
    New<EVENT_TUTORIAL_CHARACTER_ENCHANT>()->Execute();
  } else if (*name == "FIGHT") {
    FinishStep(CONSTANTS::isOverBelt(CONSTANTS::BELT_YELLOW, MDomainCache::player->getBelt()));
  } else {
    LockFight(false);
    co_return;
  }

  // While a tutorial chest waits, its lesson keeps the hand on the chest's slot; the lesson resumed waits for it.
  const bool chestFirst = !MDomainCache::myChests->noTutorialChests();
  SStaticObjects::Instance().CreateMask(kResumeMaskOrder);
  if (const Ref<PMask> mask = Mask(); mask && !chestFirst) mask->LoopHandOverlay().SetAlpha(0).BlankMaskSize(0, 0);
  LockFight(true);
}

Routine PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  MCamera::Main()->EnableSwipe();
  co_await WaitUntil([] { return MDomainCache::myChests->noTutorialChests(); });
  co_await WaitUntil([] { return OnCustomization(); });
  canContinue = true;
}

Routine PIPELINE_TUTORIAL_SEQUENCE::iPressAndRelease() {
  co_await WaitUntil([] { return host::input::PointerWentDown(); });
  co_await WaitUntil([] { return host::input::PointerWentUp(); });
}

void PIPELINE_TUTORIAL_SEQUENCE::RestartPhaseTwo() { MCoroutine::Instance().Init(iPhaseTwo()); }

void PIPELINE_TUTORIAL_SEQUENCE::EndWithFightStep() {
  StoreFightStep();
  FinishStep(false);
}

void PIPELINE_TUTORIAL_SEQUENCE::StoreFightStep() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetTutorialPhase("");
  prefs.SetTutorialStep(prefs.GetTutorialVersion() + "_FIGHT");
}

void PIPELINE_TUTORIAL_SEQUENCE::EndBasicTraining() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetTutorialPhase("");
  prefs.SetTutorialStep("");
  FinishStep(true);
}

void PIPELINE_TUTORIAL_SEQUENCE::FinishStep(bool complete) { MCoroutine::Instance().Init(iFinish(complete)); }

Routine PIPELINE_TUTORIAL_SEQUENCE::iFinish(bool complete) {
  // With the step emptied already, the start-up rule would not finish basic training: the finish itself starts over.
  const ScopeExit reload = PReconnect::IfStoppedByReload([complete] {
    MPlayerPrefs::Instance().GetTutorialStep().empty() ? MCoroutine::Instance().Init(iFinish(complete)) : AfterReload();
  });
  co_await WaitUntil([] { return MainMenuIsActive(); });
  SStaticObjects::Instance().CreateMask(0);
  if (const Ref<PMask> mask = Mask()) {
    mask->SetPosition(PMask::kCustomizationX, 0).LoopHandOverlayHome().SetAlpha(0).BlankMaskSize(0, 0);
  }
  ShowCardInfo();
  co_await WaitUntil(
      [] { return MCamera::Main()->GetCameraPosition().x >= 0 || !MDomainCache::player->isWhiteBelt(); });

  MButton::DisableEvents();
  if (complete || FinishedAllTutorials()) {
    EndBasicTrainingNow();
    co_return;
  }
  MButton::EnableEvents();
  co_await WaitUntil([] { return MainMenuIsActive(); });

  SelectPlayableStory();
  if (const Ref<PMask> mask = Mask()) mask->BlankMaskSize(0, 0).Show(10).SetPosition(0, 0).LoopHand(0, -5, 105, false);
  co_await WaitSeconds(0.5f);
  MButton::EnableEvents();
  LockFight(false);
  // Loading a fight turns input off. Until then a story that cannot be fought may be chosen, which puts its state
  // where FIGHT was: the hand then shows a story that can be, and goes back to FIGHT once one is chosen.
  for (bool atFight = true; MButton::EventsEnabled(); co_await NextFrame()) {
    const Ref<PMask> mask = Mask();
    if (!mask || !SMainMenu::IsBuilt() || !SMainMenu::Instance().ActiveStories) continue;
    const PActiveStories& stories = *SMainMenu::Instance().ActiveStories;
    const Ref<PStory> fightable = stories.SelectedCanBeFought() ? nullptr : stories.FirstFightable();
    if (fightable && atFight) mask->LoopHandAt(*fightable->Root(), 105);
    if (!fightable && !atFight) mask->LoopHand(0, -5, 105, false);
    atFight = !fightable;
  }
  if (const Ref<PMask> mask = Mask()) mask->Hide();
}

void PIPELINE_TUTORIAL_SEQUENCE::EndBasicTrainingNow() {
  SelectPlayableStory();
  ShowCardInfo();
  MButton::EnableEvents();
  if (SMainOverlay::IsBuilt()) {
    SMainOverlay::Instance().NavBar->EnableBar();
    SMainOverlay::Instance().Currencies->EnableCurrencies();
  }
  MCamera::Main()->EnableSwipesMain().EnableSwipe();
  if (const Ref<PMask> mask = Mask()) mask->Hide();
  LockFight(false);
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetTutorialStep("");
  prefs.SetTutorialPhase("");
  SStaticObjects& overlays = SStaticObjects::Instance();
  overlays.CreateSensei("CONGRATULATIONS", "Basic training is done. You are now ready for first serious battle.", 70,
                        55);
  overlays.SenseiBox->EnableBlocker();
}

ScopeExit PIPELINE_TUTORIAL_SEQUENCE::ResumeIfReloaded() { return PReconnect::IfStoppedByReload(AfterReload); }

void PIPELINE_TUTORIAL_SEQUENCE::AfterReload() {
  // Several routines of the guide may have been stopped by the same reload; one resume serves them all.
  if (std::exchange(resumeQueued, true)) return;
  MCoroutine::Instance().Init(iResumeAfterReload());
}

Routine PIPELINE_TUTORIAL_SEQUENCE::iResumeAfterReload() {
  co_await NextFrame();
  resumeQueued = false;
  if (!MDomainCache::player) co_return;
  LockFight(false);
  const Ref<PMask> mask = Mask();
  if (mask) {
    // The reload may have cut its fade in short.
    mask->RootCanvas()->SetCavnasGroupAlpha(1);
    // A tutorial chest's slot has pointed it at itself again by now.
    if (MDomainCache::myChests->noTutorialChests()) mask->Hide();
  }
  ResumeAtStartUp();
}
