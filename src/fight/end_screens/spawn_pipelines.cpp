/*
 * Takes the fight's HUD away and brings in the win or lose screen that suits the tournament. Both
 * pipelines first await the HUD's exit, then choose a screen, hand it its data, render it hidden
 * and show it with the scores. After the entrance they hide the HUD for good. The win pipeline
 * ends there, because rendering a win screen starts a reveal of its own, while the lose pipeline
 * also brings up the buttons.
 */
#include "fight/end_screens/spawn_pipelines.h"

#include "app/reconnect/reconnect.h"
#include "fight/end_screens/endless_screens.h"
#include "fight/end_screens/lose_screens.h"
#include "fight/end_screens/win_screens.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/menu_return.h"
#include "fight/flow/retry_commands.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "progression/model/tournament.h"

namespace {

constexpr float kEntranceSeconds = 0.5f;

Routine iClearHud(Ref<PFightUI> fightUI) {
  // The guard lives as long as this routine, so it covers the HUD's exit but not the screen that
  // follows.
  const ScopeExit rescue = ReturnToMenusIfStopped(nullptr);
  fightUI->AnimateHide();
  co_await WaitSeconds(0.6f);
}

template <class Screen>
Ref<Screen> NewScreen() {
  return New<Screen>(MFactory::NULL_WORLD(MCamera::Main()));
}

template <class Screen>
Ref<Screen> NewChallengeScreen(PPlayer& player, PPlayer& opponent) {
  const ChallengeResults::HitCounts hitsWith = player.GetAllHitsWith().value_or(ChallengeResults::HitCounts());
  // The opponent's score serves as the number of hits received.
  return NewScreen<Screen>()->SetChallengeParams(player.GetPerfectBlocks(), opponent.Reveal().Score, hitsWith);
}

}  // namespace

PIPELINE_SPAWN_WIN_SCREEN::PIPELINE_SPAWN_WIN_SCREEN(Ref<PFightUI> fightUI, Ref<Tournament> tournament,
                                                     Ref<Reward> belt, Ref<Reward> medals, RewardList particleRewards,
                                                     std::optional<RewardList> mainRewards, Ref<PPlayer> playerL,
                                                     Ref<PPlayer> playerR)
    : fightUI(std::move(fightUI)),
      tournament(std::move(tournament)),
      belt(std::move(belt)),
      medals(std::move(medals)),
      particleRewards(std::move(particleRewards)),
      mainRewards(std::move(mainRewards)),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)) {}

Routine PIPELINE_SPAWN_WIN_SCREEN::iPipeline() {
  const Routine clearHud = iClearHud(fightUI);
  co_await clearHud;
  const Ref<PWinningScreen> screen = ChooseScreen();
  // A kind without a win screen ends here, with the HUD already animated out.
  if (!screen) co_return;

  // All rewards must be set before rendering, which builds the layout from them and passes the
  // belt on to the boss's reveal.
  screen->SetMainRewards(mainRewards).SetParticleRewards(particleRewards).SetMedalsRewards(medals).SetBeltRewards(belt);
  // Hidden right after rendering, so that the scores are in place before anything is seen.
  screen->SetSharedData(tournament).Render().Hide();
  screen->SetScore(playerL->Reveal().Score, playerR->Reveal().Score).Show(0);
  co_await WaitSeconds(kEntranceSeconds);
  fightUI->Hide();
}

Ref<PWinningScreen> PIPELINE_SPAWN_WIN_SCREEN::ChooseScreen() const {
  // Asked first, so a final tournament gets the boss's screen whatever else it is.
  if (tournament->isBoss() || tournament->isFinalTournament()) return NewScreen<PWSBoss>();
  if (tournament->isProgress()) return NewScreen<PWSProgress>();
  if (tournament->isChallenge()) return NewChallengeScreen<PWSChallenge>(*playerL, *playerR);
  return nullptr;
}

PIPELINE_SPAWN_LOSE_SCREEN::PIPELINE_SPAWN_LOSE_SCREEN(Ref<PFightUI> fightUI,
                                                       Ref<APAdditionalFightUI> additionalFightUI,
                                                       Ref<Tournament> tournament, Ref<PPlayer> playerL,
                                                       Ref<PPlayer> playerR, FightResolver& fightResolver)
    : fightUI(std::move(fightUI)),
      additionalFightUI(std::move(additionalFightUI)),
      tournament(std::move(tournament)),
      playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      fightResolver(fightResolver) {}

Routine PIPELINE_SPAWN_LOSE_SCREEN::iPipeline() {
  const Routine clearHud = iClearHud(fightUI);
  co_await clearHud;
  const Ref<PLosingScreen> screen = ChooseScreen();
  if (!screen) co_return;

  // Only its buttons report the loss, so a reload must not take the screen away.
  const ScopeExit rescue = PReconnect::IfStoppedByReload([screen, hud = fightUI] {
    // These are the two steps that the routine would still have done after its waits. The lambda
    // holds its own references to the HUD and the screen.
    hud->Hide();
    screen->ScaleUpActions();
  });
  screen->SetSharedData(tournament).Render().Hide();
  // The retry command receives the screen itself, so it can only be created once the screen
  // exists.
  screen->Lost(
      New<EVENT_LOSE_TRY_AGAIN>(fightResolver, playerL, playerR, tournament, fightUI, additionalFightUI, screen));
  screen->SetScore(FinalScoreOf(*playerL), FinalScoreOf(*playerR)).Show(0);
  co_await WaitSeconds(kEntranceSeconds);
  fightUI->Hide();
  // The buttons follow the entrance by this further wait, so with 3 seconds they come 3.5 seconds
  // after the screen is shown.
  co_await WaitSeconds(ButtonWait());
  screen->ScaleUpActions();
}

Ref<PLosingScreen> PIPELINE_SPAWN_LOSE_SCREEN::ChooseScreen() const {
  // Progress is asked before boss here, the reverse of the win screens. A tournament that is both
  // would get `PLSProgress` on a loss but `PWSBoss` on a win.
  if (tournament->isProgress()) return NewScreen<PLSProgress>();
  if (tournament->isBoss()) return NewScreen<PLSBoss>();
  if (tournament->isChallenge()) return NewChallengeScreen<PLSChallenge>(*playerL, *playerR);
  if (tournament->isSurvival()) return NewScreen<PLSSurvival>();
  if (tournament->isGoldenEndless()) return NewScreen<PLSGolden>();
  return nullptr;
}

int PIPELINE_SPAWN_LOSE_SCREEN::FinalScoreOf(PPlayer& fighter) const {
  // A boss's screen calls its score "rounds".
  return tournament->isBoss() ? fighter.Reveal().RoundWins : fighter.Reveal().Score;
}

float PIPELINE_SPAWN_LOSE_SCREEN::ButtonWait() const {
  const bool countsWins = tournament->isProgress() || tournament->isEndless();
  // Only kinds that count wins can be cut short. An endless run with no wins waits 0.5 seconds and
  // one with 4 wins waits 3, while a boss waits 1 even if its progress is 0.
  const bool hasNothingToShow = countsWins && tournament->getProgress() == 0;
  if (hasNothingToShow) return 0.5f;
  return tournament->isEndless() ? 3 : 1;
}
