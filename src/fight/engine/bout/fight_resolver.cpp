/*
 * Runs a bout as routines: a countdown, play until CheckEnd holds, then the verdict in iAfterEnd,
 * which leads either to a golden point or to EndFight. The public calls start a routine and do not
 * wait for it to finish. StartPlay and StopPlay mark off the time in which hits count, and the
 * AI's decision loop is revived for each stretch of play. RevealProperties::SOMEONE_SCORED, which
 * the AI controller clears, tells the golden point that it has been decided. Initialize must come
 * before any of this.
 */
#include "fight/engine/bout/fight_resolver.h"

#include <cstdlib>

#include "domain/constants/constants_fight.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/fight_end_commands.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/button.h"
#include "framework/entities/mono_behaviour.h"
#include "progression/model/tournament.h"

namespace {

/// The game seconds for which a finishing strike is shown.
constexpr float kFinishingSeconds = 0.8f;

/// The first hit of a combination has landed, and its points wait for the end of the strike.
bool HoldsPointsBack(PPlayer& attacker, const PPlayer& defender) {
  return attacker.Reveal().ComboRepeat > 0 && defender.CanCollide();
}

}  // namespace

void FightResolver::Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> opponent, Ref<PFightVFX> effects,
                               Ref<Tournament> rules, Ref<PFightUI> hud, Ref<APAdditionalFightUI> panel,
                               AiHolder aiHolder, bool startBout) {
  // This comes first because the rest needs what it stores: tournament is read just below, and the
  // routine behind StartFight uses the fighters, the HUD and the rules.
  Initialize(left, right, hud, effects, rules, aiHolder);
  ai = std::move(opponent);
  additionalFightUI = std::move(panel);
  blockTutorial = tournament->isTutorialBlock();
  if (startBout) StartFight();
  isInitialized = true;
}

// Starts no bout and leaves ai, additionalFightUI and blockTutorial as they were.
void FightResolver::Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PFightUI> hud, Ref<PFightVFX> effects,
                               Ref<Tournament> rules, AiHolder aiHolder) {
  playerL = std::move(left);
  playerR = std::move(right);
  fightUI = std::move(hud);
  fightVFX = std::move(effects);
  tournament = std::move(rules);
  aiController = std::move(aiHolder);
}

void FightResolver::StartFight() { StartRoutine(iStartWaiting()); }

void FightResolver::AfterEnd() { StartRoutine(iAfterEnd(true)); }

void FightResolver::RestartFight() { StartRoutine(iStartWaitingReset()); }

void FightResolver::RestartFightAfterGolden() { StartRoutine(iStartWaitingAfterGolden()); }

void FightResolver::RestartPlayers(bool restartFight) { StartRoutine(iRestartPlayers(restartFight)); }

bool FightResolver::CheckEnd() const {
  return tournament->checkEndCondition(playerL->Reveal().Score, playerR->Reveal().Score, fightUI->EndGame());
}

Routine FightResolver::iStartWaiting() {
  // Buttons have to answer while the opening box is up. They go off again before the lesson and
  // the countdown.
  MButton::EnableEvents();
  DisableControls();
  playerL->DisableControlParticle();
  fightUI->Show(0);
  ShowFullClock();
  co_await iOpeningInfoBox();
  MButton::DisableEvents();

  if (blockTutorial) co_await iBlockLesson();
  co_await WaitSeconds(tournament->waitForCountDown());
  PlayCountdown();
  playerL->ShowAbility();
  playerR->ShowAbility();
  co_await WaitSeconds(tournament->returnCountdownWait());

  StartPlay();
  SeparateFight();
  aiController->Controller().ReviveSelf();
  fightUI->RestartTimer(tournament->getTimer());
  co_await WaitUntil([&] { return CheckEnd(); });
  AfterEnd();
}

// Unlike iStartWaiting, this shows no box, lesson or abilities, and it resumes the timer where the
// other restarts it. It passes false to iAfterEnd, so the abilities are not hidden either.
Routine FightResolver::iStartWaitingReset() {
  MButton::EnableEvents();
  DisableControls();
  fightUI->Show(0);
  ShowFullClock();
  co_await WaitSeconds(tournament->waitForCountDown());
  PlayCountdown();
  co_await WaitSeconds(tournament->returnCountdownWait());

  fightUI->ResumeTimer(tournament->getTimer());
  StartPlay();
  SeparateFight();
  aiController->Controller().ReviveSelf();
  co_await WaitUntil([&] { return CheckEnd(); });
  co_await iAfterEnd(false);
}

void FightResolver::ShowFullClock() { fightUI->SetTimer(tournament->getTimer()); }

void FightResolver::PlayCountdown() {
  fightVFX->PlayStartCountdown(tournament->getParticleRound());
  playerL->IndicatorInitialScale();
  playerR->IndicatorInitialScale();
}

Routine FightResolver::iAfterEnd(bool hideAbilities) {
  // Play stops before the scores are read, so the verdict rests on a settled result.
  StopPlay();
  fightUI->PauseTimer();

  const int left = playerL->Reveal().Score;
  const int right = playerR->Reveal().Score;
  // The bout is not decided yet, so this path skips the closing effects and EndFight. The AI's
  // routines are stopped here, and iStartWaitingAfterGolden revives them, which keeps a second
  // decision loop from running beside the first.
  if (tournament->checkGoldenCondition(left, right)) {
    aiController->Controller().DestroySelf();
    New<EVENT_PLAY_GOLDEN_POINT>(playerL, playerR, *this)->Execute();
    co_return;
  }

  // The border itself does not count as domination: with a border of 7, a lead of 8 does and a
  // lead of 7 ends as time's up.
  if (std::abs(left - right) > tournament->returnScoreDifferenceBorder()) {
    fightUI->FinishingStrike().StopBlood();
    fightVFX->PlayDomination();
    co_await WaitSeconds(kFinishingSeconds);
  } else {
    fightVFX->PlayTimesUp();
  }
  if (hideAbilities) {
    playerR->HideAbility();
    playerL->HideAbility();
  }
  EndFight();
}

void FightResolver::EndFight() {
  New<EVENT_FIGHT_END>(playerL, playerR, fightUI, additionalFightUI, tournament, aiController->Controller(), fightVFX,
                       *this)
      ->Execute();
}

Routine FightResolver::iStartWaitingAfterGolden() {
  co_await iAnnounceGoldenPoint();
  SeparateFight();
  StartPlay();
  playerL->ShowAbility();
  playerR->ShowAbility();
  // This must come before the wait for the deciding point. It clears SOMEONE_SCORED, and a flag
  // still up from an earlier hit would end the golden point at once.
  aiController->Controller().ReviveSelf();
  co_await iPlayDecidingPoint();
  co_await WaitSeconds(kFinishingSeconds);
  EndFight();
}

// Each fighter finishes his move before he is locked. The right one may start another while the
// left is awaited, which is why he gets a wait of his own.
Routine FightResolver::iAnnounceGoldenPoint() {
  co_await WaitUntil([&] { return !playerL->Reveal().RevealIsAction(); });
  playerL->LockInput();
  co_await WaitUntil([&] { return !playerR->Reveal().RevealIsAction(); });
  playerR->LockInput();
  fightVFX->PlayGoldenPoint();
  co_await WaitSeconds(CONSTANTS_FIGHT::GOLDEN_WAIT);
}

Routine FightResolver::iPlayDecidingPoint() {
  co_await WaitUntil([] { return RevealProperties::SOMEONE_SCORED; });
  // The close comes with the scoring hit itself, while hits stay switched on until the loop below
  // is done.
  fightUI->FinishingStrike();
  // Switching hits off now would drop the points of a combination, and leave the bout tied.
  while (HoldsPointsBack(*playerL, *playerR) || HoldsPointsBack(*playerR, *playerL)) co_await NextFrame();
  StopPlay();
}

// The fighters are moved between two halos, while they are hidden. With restartFight false the
// clock is left alone and no new round begins, so the caller decides what follows.
Routine FightResolver::iRestartPlayers(bool restartFight) {
  playerL->SetScore(0);
  playerR->SetScore(0);
  if (restartFight) ShowFullClock();
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_ZERO);
  PlayHalos();
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_ONE);
  // Behind the stage, the fighters are out of sight.
  SetFighterLayers(-1);
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_TWO);

  // Following is off during the jump, so the camera glides to the middle of the stage instead of
  // chasing the fighters to their new places.
  FightCamera::ENABLED = false;
  playerL->UpdatePosition(CONSTANTS_FIGHT::START_POSITION_L_X, CONSTANTS_FIGHT::START_POSITION_Y);
  playerR->UpdatePosition(CONSTANTS_FIGHT::START_POSITION_R_X, CONSTANTS_FIGHT::START_POSITION_Y);
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_THREE);
  PlayHalos();
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_FOUR);
  SetFighterLayers(1);
  co_await WaitSeconds(CONSTANTS_FIGHT::HALO_WAIT_FIVE);

  FightCamera::ENABLED = true;
  // Comes last, when both fighters are back in front and the camera follows again, since the new
  // round starts its own routine at once.
  if (restartFight) RestartFight();
}

void FightResolver::PlayHalos() {
  playerL->PlayHaloL();
  playerR->PlayHaloR();
}

void FightResolver::SetFighterLayers(int layer) {
  playerL->SetLayerAfterRound(layer);
  playerR->SetLayerAfterRound(layer);
}
