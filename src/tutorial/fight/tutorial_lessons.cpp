// The three lessons that come before the first bout. The waits and the places are tuned to the length of a dash.
#include "app/settings/app_settings.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/blocker.h"
#include "progression/views/comic_view.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_indicator.h"
#include "tutorial/fight/tutorial_resolver.h"
#include "tutorial/first_run/comic_pre_fight.h"
#include "tutorial/first_run/player_creation_scene.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

// Tells `Striking`, `Blocking`, `GoingForward` and `GoingBackward` which of the two fighters is
// asked about.
constexpr bool kPlayer = true;
constexpr bool kOpponent = false;

// The creation scene may hold either comic, both or neither, so each is checked by itself.
void HideLastComic() {
  const SPlayerCreationNew& creation = SPlayerCreationNew::Instance();
  if (creation.Comic) creation.Comic->Hide();
  if (creation.ComicPreFight) creation.ComicPreFight->Hide();
}

}  // namespace

// Plays its four parts strictly one after another, since each is awaited. Phase two is started as
// a routine of its own and not awaited, so this one ends there. The controls go off first, and the
// script does not switch them on again until `iTeachMoving`.
Routine TutorialResolver::iTutorialPhaseOne() {
  AppSettings::controlsNew->enabled = false;
  co_await WaitUntil([] { return SPlayerCreationNew::Instance().PLAYER_CREATION_DONE; });
  co_await WaitSeconds(PBlocker::TRANSITION_PROGRESS);
  co_await iPlayerEntrance();
  co_await iTeachMoving();
  co_await iOpponentEntrance();
  co_await iTeachStriking();
  StartRoutine(iTutorialPhaseTwo());
}

Routine TutorialResolver::iPlayerEntrance() {
  TutorialController& controller = Controller();
  controller.SetBoringVel();
  HideLastComic();
  fightUI->EnableCamera();
  controller.ShowBG();
  controller.ShowSensei();
  co_await WaitSeconds(1);

  controller.MovePlayerRAndDisableCamera();
  controller.MovePlayerL();
  playerL->ShowPlayer();
  controller.MovePlayerForwardBoost();
  controller.FadeInForeground();
  co_await WaitSeconds(0.6f);

  // `iExplain` takes only a view of the text, and this local owns the characters until the
  // narrator's box has been tapped away.
  const std::string greeting = CONSTANTS_TUTORIAL::GET_COMBAT_BASIC_TEXT(*MDomainCache::player->getCharacter());
  co_await iExplain(greeting);
  co_await WaitSeconds(0.4f);
}

// Asks for a step forward, back, forward and back again. For each, the hint and the particles of
// that direction are set before the step is awaited, and the particles of the last direction go
// off before the next ones come on.
Routine TutorialResolver::iTeachMoving() {
  TutorialController& controller = Controller();
  AppSettings::controlsNew->enabled = true;
  fightUI->ShowControls();
  controller.TutorialIndicatorForward();
  controller.EnableForwardParticles();
  co_await iAwaitStepForward();
  controller.DisableControls();
  co_await WaitSeconds(0.4f);

  controller.DisableForwardParticles();
  controller.TutorialIndicatorBackward();
  controller.EnableBackwardParticles();
  co_await iAwaitStepBack();
  controller.DisableControls();
  co_await WaitSeconds(0.4f);

  controller.DisableBackwardParticles();
  controller.TutorialIndicatorForward();
  controller.EnableForwardParticles();
  controller.DisableComboDash();
  co_await iAwaitStepForward();
  co_await WaitSeconds(0.4f);

  controller.DisableForwardParticles();
  controller.TutorialIndicatorBackward();
  controller.EnableBackwardParticles();
  co_await iAwaitStepBack();

  controller.DisableComboDash();
  controller.DisableBackwardParticles();
  controller.EnableForwardParticles();
  controller.TutorialIndicatorHide();
  controller.DisableControls();
  co_await WaitSeconds(0.6f);
}

Routine TutorialResolver::iOpponentEntrance() {
  TutorialController& controller = Controller();
  controller.MovePlayerRCloser();
  playerR->ShowPlayer();
  controller.MoveOpponentForwardBoost();
  co_await WaitSeconds(0.6f);

  fightUI->EnableCamera();
  co_await iOpponentSays(CONSTANTS_TUTORIAL::COMBAT_BASIC_DELMOTH_BEFORE_RECIEVED_STRIKE, 2);
  co_await WaitSeconds(0.4f);
}

// A last step brings the player nearer, then the range is explained with the controls hidden, and
// only then is the forward tap opened again for a strike.
Routine TutorialResolver::iTeachStriking() {
  TutorialController& controller = Controller();
  FightCamera::ENABLED = true;
  fightUI->ShowIndicatorKnob().ShowControls();
  controller.TutorialIndicatorForward();
  controller.EnableForwardParticles();
  co_await iAwaitStepForward();
  controller.DisableComboDash();
  co_await WaitSeconds(0.4f);

  controller.TutorialIndicatorHide();
  fightUI->HideControls();
  playerL->ScaleRangeIndicator();
  co_await WaitSeconds(0.5f);
  // Drawn at 0.88 of the usual scale and placed at 29, 41, where the defaults would give scale 1
  // at 0, 23.
  co_await iExplain(CONSTANTS_TUTORIAL::COMBAT_BASIC_IN_RANGE, 0.88f, 29, 41);
  co_await WaitSeconds(0.2f);
  controller.ShowAbQue();
  co_await WaitSeconds(1);

  controller.EnableForwardParticles();
  fightUI->ShowControls();
  controller.TutorialIndicatorStrike();
  controller.EnableForwardInput = true;
  // Collision stays on from here until `iTutorialPhaseTwo` turns it off before the player is to
  // back away.
  controller.EnablePlayersCollision();
  // Here a step forward is not enough. The input stays open, over several taps if need be, until
  // one of them has become a strike.
  co_await WaitUntil([&] { return controller.Striking(kPlayer); });

  controller.EnableForwardInput = false;
  controller.Indicator().HideText();
  controller.DisableControls();
  controller.TutorialIndicatorHide();
  // Stays on all through phase two. `iTutorialPhaseThree` turns it off.
  controller.EnableAutoMovement = true;
}

Routine TutorialResolver::iTutorialPhaseTwo() {
  TutorialController& controller = Controller();
  co_await WaitSeconds(0.9f);
  co_await iOpponentSays(CONSTANTS_TUTORIAL::COMBAT_BASIC_DELMOTH_AFTER_RECIEVED_STRIKE, 3.5f);
  co_await WaitSeconds(0.4f);

  controller.DisablePlayersCollision();
  controller.TutorialIndicatorBackward();
  // Each round is a pause of 0.4 seconds, the player's step back, and 0.2 seconds later the
  // opponent's move after him. The two rounds so add 1.2 seconds of waiting to the time the player
  // takes.
  for (int step = 0; step < 2; ++step) {
    co_await WaitSeconds(0.4f);
    co_await iAwaitStepBack();
    co_await WaitSeconds(0.2f);
    controller.MoveOpponentForward();
  }
  controller.TutorialIndicatorHide();
  StartRoutine(iTutorialPhaseThree());
}

Routine TutorialResolver::iTutorialPhaseThree() {
  TutorialController& controller = Controller();
  co_await WaitSeconds(0.1f);
  controller.MoveOpponentForwardNoStrike();
  // Off while the narrator speaks. `iTeachBlocking` turns it on again once a strike has been
  // drawn, and the end of this phase makes sure of it.
  controller.EnableAutoMovement = false;
  fightUI->HideQue();
  co_await WaitSeconds(0.8f);
  BringNarratorIntoView();
  co_await WaitSeconds(0.3f);
  co_await iExplain(CONSTANTS_TUTORIAL::COMBAT_BASIC_CAN_BLOCK);
  co_await WaitSeconds(0.3f);

  co_await iTeachBlocking();
  co_await iTeachCountering();

  controller.EnableAutoMovement = true;
  co_await iOpponentSays(CONSTANTS_TUTORIAL::COMBAT_BASIC_DELMOTH_AFTER_RECIEVED_STRIKE_SECOND, 4);
  co_await WaitSeconds(0.8f);
  controller.FightStart();
  controller.ShowFightUI();
  StartRoutine(iTutorialPhaseFour());
}

Routine TutorialResolver::iTeachBlocking() {
  TutorialController& controller = Controller();
  // A point scored ends the lesson as well as a block does, so a strike that lands is not followed
  // by yet another one.
  const auto learnt = [&] { return controller.Blocking(kPlayer) || RevealProperties::SOMEONE_SCORED; };
  controller.TutorialIndicatorBlock();
  co_await WaitSeconds(0.2f);

  // From too far away the tap is a step back. That is played out in normal time, and the opponent comes again.
  while (!learnt()) {
    co_await iDrawOpponentStrike();
    controller.EnableAutoMovement = true;
    // So soon after a step back, the tap would be a leap away.
    playerL->ResetComboDashBackward();
    co_await WaitSeconds(0.01f);
    controller.ShouldSlowDownTime = true;
    controller.SlowTimeToZero();
    controller.EnableBackwardInput = true;
    // Ends in three ways: the lesson is learnt, the tap has shut the move gate, or the opponent's
    // strike is over. In the last two `learnt` may still be false. A tap from too far away, for
    // example, shuts the gate without a block, so time runs on and the loop draws the next strike.
    co_await WaitUntil([&] { return learnt() || !playerL->IsMoveGateOpen() || !controller.Striking(kOpponent); });
    ResumeNormalTime();
    controller.EnableBackwardInput = false;
  }

  controller.TutorialIndicatorHide();
  playerL->FakePerfectBlock();
  co_await WaitRealSeconds(0.1f);
  // Lets the block play out before the counter is taught. The score is tested too, for the same
  // reason as in `learnt`.
  co_await WaitUntil([&] { return !controller.Blocking(kPlayer) || RevealProperties::SOMEONE_SCORED; });
  co_await WaitSeconds(0.2f);
}

// Sends the opponent forward again, each time both fighters have come to rest, until his move is a
// strike. `Striking` is asked straight after the move with no wait between, so this relies on the
// strike having begun when `MoveOpponentForward` returns.
Routine TutorialResolver::iDrawOpponentStrike() {
  TutorialController& controller = Controller();
  const auto bothRest = [&] { return !playerL->Reveal().RevealIsAction() && !playerR->Reveal().RevealIsAction(); };
  // Out of reach, his decision is a dash.
  do {
    co_await WaitUntil(bothRest);
    controller.MoveOpponentForward();
  } while (!controller.Striking(kOpponent));
}

Routine TutorialResolver::iTeachCountering() {
  TutorialController& controller = Controller();
  controller.EnablePlayersCollision();
  controller.TutorialIndicatorCounterStrike();

  // From too far away the tap is a dash, which would never end in slow motion.
  while (!controller.Striking(kPlayer)) {
    // With the gate still shut by an earlier move, the wait below would end at once, before the
    // player had a chance to tap.
    co_await WaitUntil([&] { return playerL->IsMoveGateOpen(); });
    controller.ShouldSlowDownTime = true;
    controller.SlowTimeToZeroSlower();
    controller.EnableForwardInput = true;
    // A strike and a dash both shut the gate, so this only says that a tap was taken. The loop's
    // condition then tells them apart: after a dash `Striking` is false, and time is slowed for
    // another try.
    co_await WaitUntil([&] { return !playerL->IsMoveGateOpen(); });
    controller.EnableForwardInput = false;
    ResumeNormalTime();
  }

  controller.TutorialIndicatorHide();
  controller.DisableControls();
  controller.Indicator().HideText();
  co_await WaitUntil([&] { return !controller.Striking(kPlayer); });
}

// Both slow-motion lessons call this in every pass of their loops, so that no pass leaves time
// slowed for the next one or for the waits that follow.
void TutorialResolver::ResumeNormalTime() {
  Controller().ShouldSlowDownTime = false;
  host::time::SetScale(1);
}

// Tests what the fighter is doing and not the tap itself, so one who is already going forward
// would satisfy it. The input is shut as soon as the step is seen, which keeps further taps from
// adding steps.
Routine TutorialResolver::iAwaitStepForward() {
  TutorialController& controller = Controller();
  controller.EnableForwardInput = true;
  co_await WaitUntil([&] { return controller.GoingForward(kPlayer); });
  controller.EnableForwardInput = false;
}

// The counterpart of `iAwaitStepForward`. It touches only the backward flag and leaves the forward
// one as it was.
Routine TutorialResolver::iAwaitStepBack() {
  TutorialController& controller = Controller();
  controller.EnableBackwardInput = true;
  co_await WaitUntil([&] { return controller.GoingBackward(kPlayer); });
  controller.EnableBackwardInput = false;
}

// Waits for `SetCanContinue`, which raises `canContinue`. The flag has to be false on entry, or
// the box would close unread, and so it is lowered again at the end. `BEFORE_TUTORIAL_FIGHT` stays
// true until `iTutorialPhaseFour` clears it.
Routine TutorialResolver::iExplain(std::string_view text, float scale, float posX, float posY) {
  OpenNarratorBox("Combat Basic", text, scale, posX, posY);
  RevealProperties::BEFORE_TUTORIAL_FIGHT = true;
  co_await WaitUntil([&] { return canContinue; });
  // The box is locked before the flag is lowered, so that a late tap does not raise it again for
  // the next explanation.
  Controller().Sensei().LockInfoBox();
  canContinue = false;
  Controller().HideSenseiBox();
}

// No tap ends this one. The caller sets the time, from 2 seconds for the first words to 4 for the
// last.
Routine TutorialResolver::iOpponentSays(std::string_view text, float seconds) {
  Controller().ShowPlayerRBox(std::string(text));
  co_await WaitSeconds(seconds);
  Controller().HidePlayerRBox();
}
