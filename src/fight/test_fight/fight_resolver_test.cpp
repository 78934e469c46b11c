/*
 * Runs the test fight as one routine per bout: a countdown with controls off, then open play until
 * the console opens. `StartFight` begins each bout, and the stored console settings are read only
 * once its countdown is over. The scene keeps the resolver between bouts, passing it the current
 * computer controllers through `SetAiControllers` before it calls `StartFight` again.
 */
#include "fight/test_fight/fight_resolver_test.h"

#include "domain/constants/constants_fight.h"
#include "domain/player_prefs.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/test_fight/console_views.h"
#include "framework/entities/mono_behaviour.h"
#include "host/core/scope_exit.h"

namespace {

constexpr int kFirstRound = 0;

}  // namespace

void FightResolverTest::Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> adapterR, Ref<PAi> adapterL,
                                   Ref<PFightVFX> effects, Ref<PFightTestUI> hud, AiHolder controllerR,
                                   AiHolder controllerL) {
  playerL = std::move(left);
  playerR = std::move(right);
  aiR = std::move(adapterR);
  aiL = std::move(adapterL);
  fightVFX = std::move(effects);
  testUI = std::move(hud);
  // The base class and this one share one HUD: `fightUI` shows it, while `testUI` reaches the
  // console's state in `CheckEnd`.
  fightUI = testUI;
  aiControllerR = std::move(controllerR);
  aiControllerL = std::move(controllerL);
  // Comes after the assignments, because the routine uses the left fighter, the HUD and the
  // effects.
  StartFight();
  isInitialized = true;
}

void FightResolverTest::StartFight() { StartRoutine(iStartWaiting()); }

void FightResolverTest::SetAiControllers(AiHolder controllerR, AiHolder controllerL) {
  aiControllerR = std::move(controllerR);
  aiControllerL = std::move(controllerL);
}

bool FightResolverTest::CheckEnd() const { return testUI->SettingsOpened(); }

void FightResolverTest::Update() {
  if (isInitialized) playerL->ScaleRangeIndicator();
}

Routine FightResolverTest::iStartWaiting() {
  DisableControls();
  DisablePlayerActions();
  playerL->IndicatorInitialScale();
  fightUI->Show(0);
  fightVFX->PlayStartCountdown(kFirstRound);
  co_await WaitSeconds(CONSTANTS_FIGHT::COUNTDOWN_TIME);

  EnablePlayerActions();
  EnableControls();
  playerL->EnableControlParticle();
  SeparateFight();
  playing = true;
  // Clears the flag however the routine ends, whether it runs to its last line or leaves by an
  // exception.
  const ScopeExit stopped([this] { playing = false; });
  ApplyConsoleSettings();
  co_await WaitUntil([&] { return CheckEnd(); });

  DisablePlayerActions();
  DisableControls();
  playerL->DisableControlParticle();
}

void FightResolverTest::ApplyConsoleSettings() {
  const MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // A controller that an earlier bout removed is gone until the scene makes it again, as it does for each bout.
  if (aiControllerL) aiControllerL->Controller().ReviveSelf();
  if (aiControllerR) aiControllerR->Controller().ReviveSelf();
  if (aiControllerL) aiControllerL->Controller().CheckTestDifficulty(prefs.GetTestDifficultyLeft());
  if (aiControllerR) aiControllerR->Controller().CheckTestDifficulty(prefs.GetTestDifficultyRight());
  const std::string mode = prefs.GetTestMode();
  // "ai" keeps both controllers and "off" removes both. Any other mode, such as "player", removes
  // just the left one, so the computer still drives the right fighter.
  if (mode != "ai" && aiControllerL) aiControllerL->Destroy();
  if (mode == "off" && aiControllerR) aiControllerR->Destroy();
}
