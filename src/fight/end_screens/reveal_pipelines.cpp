/*
 * Plays the timed steps that follow a won match, with one pipeline for each kind of win screen.
 * Each lets the outcome be seen, shows the main rewards if the match finishes a level, records the
 * win and only then scales up the buttons. A guard held for the length of the routine deals with a
 * reveal that is stopped midway.
 */
#include "fight/end_screens/reveal_pipelines.h"

#include "app/reconnect/reconnect.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/commands/get_ai.h"
#include "fight/end_screens/win_screens.h"
#include "fight/flow/menu_return.h"
#include "framework/command_kit.h"
#include "progression/commands/won_belt.h"
#include "progression/model/tournament_challenge.h"

namespace {

/// The outcome has the screen to itself for this long.
constexpr float kCelebrationSeconds = 3;

}  // namespace

AMRevealPipeline::AMRevealPipeline() : player(MDomainCache::player) {}

// Counts the win for the tournament and for the player, so a reveal must pass here just once.
void AMRevealPipeline::RecordWin(Tournament& tournament) {
  tournament.wonMatch();
  player->increaseWins();
}

PIPELINE_PWS_BOSS_SHOW_REWARDS::PIPELINE_PWS_BOSS_SHOW_REWARDS(Ref<PWSBoss> winningScreen, Ref<Tournament> tournament,
                                                               Ref<Reward> belt)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)), belt(std::move(belt)) {}

Routine PIPELINE_PWS_BOSS_SHOW_REWARDS::iPipeline() {
  // A belt has its own way out when stopped, so this path does not take the guard below.
  if (belt) {
    co_await iRevealWithBelt();
    co_return;
  }
  const ScopeExit rescue = ReturnToMenusIfStopped(winningScreen);
  co_await iShowRewards();
  winningScreen->HideNextMatchBtn().ScaleUpActions();
}

// The belt's call starts before the reveal, so that the server's time is hidden behind it. A
// finishing reveal waits 3 + 1 + 0.5 = 4.5 seconds: an answer after 2 seconds shows no loading
// sign, one after 6 shows it for about 1.5.
Routine PIPELINE_PWS_BOSS_SHOW_REWARDS::iRevealWithBelt() {
  // A reload that stops us has fetched all that the belt's call was to bring, so the belt is offered all the same.
  const ScopeExit rescue = PReconnect::IfStoppedByReload([self = Ref(*this)] { self->OfferBelt(); });
  const auto call = New<SERVER_EVENT_WON_BELT>(belt->getId());
  call->ExecuteOnThread();
  co_await iShowRewards();
  if (!call->CallFinished()) {
    winningScreen->SpawnLoading();
    co_await WaitUntil([&] { return call->CallFinished(); });
  }
  OfferBelt();
}

Routine PIPELINE_PWS_BOSS_SHOW_REWARDS::iShowRewards() {
  co_await WaitSeconds(kCelebrationSeconds);
  if (winningScreen->FinishesLevel()) {
    ShowMainRewardsOnce();
    co_await WaitSeconds(1);
    winningScreen->MedalBarFillAnimtion();
    co_await WaitSeconds(0.5f);
  }
  // Reached whether or not the level is finished; only the rewards and the medal bar depend on
  // that.
  RecordWin(*tournament);
}

// The flag is set as it is read, so the first call shows the rewards and later ones do nothing.
// `OfferBelt` relies on this, as it may run after `iShowRewards` has shown them or before.
void PIPELINE_PWS_BOSS_SHOW_REWARDS::ShowMainRewardsOnce() {
  if (!std::exchange(mainRewardsShown, true)) winningScreen->ShowMainRewards();
}

// Also runs when a reload stops the reveal, so it makes up for rewards not yet shown, and hides
// the loading sign whether or not there was one.
void PIPELINE_PWS_BOSS_SHOW_REWARDS::OfferBelt() {
  if (winningScreen->FinishesLevel()) ShowMainRewardsOnce();
  winningScreen->HideLoading().SetBeltEvent(belt->getId()).HideNextMatchBtn().ScaleUpActions();
}

PIPELINE_PWS_CHALLENGE_SHOW_REWARDS::PIPELINE_PWS_CHALLENGE_SHOW_REWARDS(Ref<PWSChallenge> winningScreen,
                                                                         Ref<TournamentChallenge> tournament)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)) {}

Routine PIPELINE_PWS_CHALLENGE_SHOW_REWARDS::iPipeline() {
  const ScopeExit rescue = ReturnToMenusIfStopped(winningScreen);
  // Grows with the number of checks: 5 of them give 5 * 0.2 + 0.6 = 1.6 seconds, and the wait
  // below adds 0.4 to make 2.
  const float rowTime = float(tournament->getNumberOfChallengeChecks()) * 0.2f + 0.6f;
  co_await WaitSeconds(2.7f);
  winningScreen->AnimateAndSpawnChallenges();
  co_await WaitSeconds(rowTime + 0.4f);
  // The column shrinks before the main rewards appear, so that the two do not compete for the
  // screen.
  winningScreen->ReverseSpawnAnimation();
  co_await WaitSeconds(0.3f);
  if (winningScreen->FinishesLevel()) {
    winningScreen->ShowMainRewards();
    co_await WaitSeconds(0.6f);
    winningScreen->MedalBarFillAnimtion();
    co_await WaitSeconds(1);
  }
  RecordWin(*tournament);
  winningScreen->HideNextMatchBtn().ScaleUpActions();
}

PIPELINE_PWS_PROGRESS_SHOW_REWARDS::PIPELINE_PWS_PROGRESS_SHOW_REWARDS(Ref<PWSProgress> winningScreen,
                                                                       Ref<Tournament> tournament)
    : winningScreen(std::move(winningScreen)), tournament(std::move(tournament)) {}

Routine PIPELINE_PWS_PROGRESS_SHOW_REWARDS::iPipeline() {
  const ScopeExit rescue = ReturnToMenusIfStopped(winningScreen);
  // Chosen before the win is recorded, as both branches record it themselves.
  const Routine steps = winningScreen->FinishesLevel() ? iFinishLevel() : iOfferNextMatch();
  co_await steps;
  co_await WaitSeconds(0.2f);
  winningScreen->ScaleUpActions();
}

Routine PIPELINE_PWS_PROGRESS_SHOW_REWARDS::iFinishLevel() {
  co_await WaitSeconds(kCelebrationSeconds);
  winningScreen->ShowMainRewards();
  co_await WaitSeconds(1);
  winningScreen->MedalBarFillAnimtion();
  co_await WaitSeconds(0.7f);
  RecordWin(*tournament);
  winningScreen->HideNextMatchBtn();
}

// Goes straight to the progress bar, without the long celebration of a finished level.
Routine PIPELINE_PWS_PROGRESS_SHOW_REWARDS::iOfferNextMatch() {
  winningScreen->ShowProgressBar();
  co_await WaitSeconds(0.7f);
  // Must precede the request, which takes its level and progress from the tournament as the win
  // leaves it.
  RecordWin(*tournament);
  const auto opponent = New<SERVER_EVENT_GET_AI>(tournament);
  // On success `currentAi` is already set, because the call stores it before it reports that it is
  // done.
  if (co_await opponent->Run()) {
    winningScreen->PrepareNextMatchBtn(MDomainCache::currentAi);
  } else {
    // Without an opponent there is no next match to offer, but `iPipeline` still goes on to scale
    // up the actions.
    winningScreen->HideNextMatchBtn();
  }
}
