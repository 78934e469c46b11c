#include "tutorial/fight/tutorial_resolver.h"

#include <algorithm>

#include "domain/constants/constants_fight.h"
#include "domain/domain_cache.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/widgets/narrator/sensei.h"
#include "host/render/camera.h"
#include "host/scene/frame_time.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_fight_scene.h"

void TutorialResolver::Initialize(Ref<MMonoBehaviour<TutorialController>> controller, Ref<Tournament> rules,
                                  Ref<PPlayer> left, Ref<PPlayer> right, Ref<PFightUI> hud, Ref<PFightVFX> effects) {
  tutorialController = std::move(controller);
  FightResolver::Initialize(left, right, hud, effects, rules, Controller().AiController());
  Controller().Sensei().SetTutorialEvent(*this);
  StartRoutine(STutorialFight::NOOB_PLAYER || skipToFight ? iTutorialPhaseFour() : iTutorialPhaseOne());
}

TutorialController& TutorialResolver::Controller() const { return tutorialController->Controller(); }

void TutorialResolver::BringNarratorIntoView() { Controller().Sensei().Move(MCamera::Main()->GetCameraPosition().x); }

void TutorialResolver::OpenNarratorBox(std::string_view title, std::string_view text, float scale, float posX,
                                       float posY) {
  Controller().ShowSenseiBox(std::string(title), std::string(text), 60, 55, scale, posX, posY);
}

Routine TutorialResolver::iEaseViewAngle(float degrees) {
  MCamera& camera = *MCamera::Main();
  const float from = camera.GetCamera().FieldOfView();
  for (float elapsed = 0; elapsed < kViewEase;) {
    co_await NextFrame();
    elapsed += host::time::Delta();
    const float done = std::min(elapsed / kViewEase, 1.f);
    camera.SetViewAngle(from + (degrees - from) * done * done * (3 - 2 * done));
  }
}

Routine TutorialResolver::iTutorialPhaseFour() {
  TutorialController& controller = Controller();
  RevealProperties::BEFORE_TUTORIAL_FIGHT = false;
  controller.SetRealVel();
  // Beyond the first fight's script: a bout fought again would count down under the clock the lost one stopped at.
  ShowFullClock();
  co_await WaitSeconds(0.8f);
  fightVFX->PlayStartCountdown(0);
  // The fighters step apart once it has counted down, and the fight's wider view keeps them on the screen.
  StartRoutine(iEaseViewAngle(MCamera::FIGHT_VIEW_ANGLE));
  co_await WaitSeconds(CONSTANTS_FIGHT::COUNTDOWN_TIME);

  controller.EnableControls();
  EnablePlayerActions();
  // After a bout that was lost early the clock is only paused, and starting it anew would make it count double.
  fightUI->RestartTimer(tournament->getTimer());
  controller.SeparateBackward();
  controller.EnableAutoMovement = true;
  controller.EnableForwardInput = true;
  controller.EnableBackwardInput = true;
  controller.TurnOnAi();
  co_await WaitUntil([&] { return CheckEnd(); });

  if (controller.CheckGolden()) co_await iGoldenPoint();
  StartRoutine(controller.CheckWin() ? iWin() : iLose());
}

Routine TutorialResolver::iGoldenPoint() {
  co_await iAnnounceGoldenPoint();
  SeparateFight();
  StartPlay();
  co_await iPlayDecidingPoint();
}

Routine TutorialResolver::iWin() {
  // The newcomer's collections load in the background, and may be late. Nobody scores meanwhile.
  StopPlay();
  fightUI->PauseTimer();
  while (!MDomainCache::myTournaments) co_await NextFrame();
  SetTournament(MDomainCache::myTournaments->getFirst());
  AfterEnd();
}

Routine TutorialResolver::iLose() {
  TutorialController& controller = Controller();
  fightUI->AnimateHide().PauseTimer();
  DisablePlayerActions();
  controller.DisableControls();
  // A point that ended the bout early is played out first: with the scores cleared, it would set the clock going again.
  if (!fightUI->EndGame()) co_await WaitSeconds(0.6f);
  RestartPlayers(false);
  // The narrator's words on the stage are laid out for the usual view.
  StartRoutine(iEaseViewAngle(MCamera::VIEW_ANGLE));
  co_await WaitSeconds(1.5f);

  // The camera is on its way to the middle of the stage.
  controller.Sensei().Move(0);
  OpenNarratorBox("Sensei", "Try harder, You can do it warrior!");
  co_await WaitSeconds(3);
  controller.HideSenseiBox();
  StartRoutine(iTutorialPhaseFour());
  controller.ShowAbQue();
}
