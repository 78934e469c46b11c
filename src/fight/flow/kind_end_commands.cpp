/*
 * Decides what follows a bout for each kind of tournament. Each ScriptedEvent asks IsWon and leads
 * to PostWinActions or PostLoseActions, except that a boss match first counts rounds and may go on
 * to another one. Locking the fighters runs in coroutines, mostly beside the reporting and the
 * screens. In the kinds with a retry, a used elixir comes back through ElixirUpdate, and each kind
 * resumes in its own way.
 */
#include "fight/flow/kind_end_commands.h"

#include "app/analytics/analytics_events.h"
#include "domain/constants/constants_fight.h"
#include "domain/domain_cache.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/boss_comic.h"
#include "fight/flow/load_commands.h"
#include "fight/flow/retry_commands.h"
#include "fight/presentation/challenges/challenge_ui.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/panels/boss_ui.h"
#include "fight/presentation/panels/endless_ui.h"
#include "progression/commands/comic_commands.h"
#include "progression/model/comic.h"
#include "progression/model/tournament_boss.h"
#include "progression/model/tournament_challenge.h"
#include "progression/views/comic_view.h"

namespace {

// A boss match lasts three rounds at most: at 1-1 the third one decides.
constexpr int kRoundsToWin = 2;

}  // namespace

EVENT_FIGHT_PROGRESS_END::EVENT_FIGHT_PROGRESS_END(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                                                   Ref<Tournament> tournament, host::Handle<FightResolver> resolver)
    : AFightEndWithRetry(playerL, playerR, fightUI, /*panel=*/nullptr, tournament, resolver) {}

void EVENT_FIGHT_PROGRESS_END::ScriptedEvent() {
  // Not awaited: the result is judged and reported while the fighters are still finishing their
  // moves.
  MCoroutine::Instance().Init(iEndGameActions());
  const bool won = IsWon();
  TrackOutcome(rules->getFinishedCount(), rules->getProgress(), won);
  if (won) {
    PostWinActions();
  } else {
    PostLoseActions();
  }
}

IMFightEnd& EVENT_FIGHT_PROGRESS_END::PostWinActions() {
  ReportWin();
  return *this;
}

IMFightEnd& EVENT_FIGHT_PROGRESS_END::PostLoseActions() {
  // With a progress of 0 there is nothing to save, so the lose screen comes at once; from 1 on a
  // retry is offered first.
  EndInLoss(/*offerRetry=*/rules->getProgress() > 0);
  return *this;
}

IMElixirUpdatable& EVENT_FIGHT_PROGRESS_END::ElixirUpdate(const Ref<Elixir>& /*elixir*/,
                                                          const Ref<BaseObject>& /*param*/) {
  // The elixir only opens the choice here. The match starts again when the player presses the
  // fight button in that popup.
  fightUI->ShowRetryOffer(*resolver, playerL, playerR, rules);
  return *this;
}

EVENT_FIGHT_BOSS_END::EVENT_FIGHT_BOSS_END(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL,
                                           Ref<PPlayer> playerR, Ref<PFightUI> fightUI, Ref<PBossUI> additionalFightUI,
                                           Ref<TournamentBoss> tournament)
    : AFightEndWithRetry(playerL, playerR, fightUI, additionalFightUI, tournament, resolver),
      additionalFightUI(additionalFightUI),
      tournament(tournament) {}

void EVENT_FIGHT_BOSS_END::ScriptedEvent() {
  const bool won = IsWon();
  tournament->increaseRound();
  if (won) {
    ++playerL->Reveal().RoundWins;
    additionalFightUI->UpdateRoundLeft();
  } else {
    ++playerR->Reveal().RoundWins;
    additionalFightUI->UpdateRoundRight();
  }
  TrackOutcome(1, playerL->Reveal().RoundWins, won);

  // Tested after this round has been counted. From 1-0, a loss makes it 1-1 and another round
  // follows; a win makes it 2-0 and ends the match.
  if (playerL->Reveal().RoundWins == kRoundsToWin) {
    MCoroutine::Instance().Init(iAfterWinActions());
  } else if (playerR->Reveal().RoundWins == kRoundsToWin) {
    PostLoseActions();
  } else {
    NextRound();
  }
}

void EVENT_FIGHT_BOSS_END::NextRound() {
  MCoroutine::Instance().Init(iStopInput());
  // While this flag is set neither fighter takes a decision, so the new round could not get going.
  RevealProperties::SOMEONE_SCORED = false;
  resolver->RestartPlayers(/*restartFight=*/true);
  fightUI->PauseTimer();
}

Routine EVENT_FIGHT_BOSS_END::iAfterWinActions() {
  const Ref<Comic> story = MDomainCache::myComics->getComicAfterByBelt(tournament->getBelt());
  // Without a comic for this belt the win is settled straight away.
  if (!story) {
    PostWinActions();
    co_return;
  }
  co_await WaitSeconds(CONSTANTS_FIGHT::WATCH_COMIC_WAIT);
  // Buttons are needed already during the comic, whereas EndGameActions, which otherwise enables
  // them, runs only with the final result.
  MButton::EnableEvents();
  comic = PlayBossComic(story);
  // This path does not call PostWinActions itself. The command bound to the comic is given this
  // object, through which the win can be settled once the comic is left.
  comic->SetScriptedEvent(New<EVENT_COMIC_AFTER_FIGHT>(comic, fightUI, *this));
  co_await iUntilComicIsLeft(comic);
}

void EVENT_FIGHT_BOSS_END::EndGameActions() {
  tournament->resetRounds();
  // Unlike iEndGameActions, this does not hold the buttons back until both fighters are locked.
  MCoroutine::Instance().Init(iStopInput());
  MButton::EnableEvents();
}

IMFightEnd& EVENT_FIGHT_BOSS_END::PostWinActions() {
  EndGameActions();
  ReportWin();
  return *this;
}

IMFightEnd& EVENT_FIGHT_BOSS_END::PostLoseActions() {
  EndGameActions();
  // The boss has two wins here, so the player has 0 or 1. A match lost 1-2 can be retried, one
  // lost 0-2 cannot.
  EndInLoss(/*offerRetry=*/playerL->Reveal().RoundWins == 1);
  return *this;
}

IMElixirUpdatable& EVENT_FIGHT_BOSS_END::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& /*param*/) {
  // Takes back the boss's last win, so 1-2 becomes 1-1 and the next round decides the match. The
  // panel is corrected to agree with the counter.
  --playerR->Reveal().RoundWins;
  additionalFightUI->DecreaseBossRounds();
  NextRound();
  fightUI->Show(1.5f);
  return *this;
}

EVENT_FIGHT_CHALLENGE_END::EVENT_FIGHT_CHALLENGE_END(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL,
                                                     Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                                                     Ref<PChallengeUI> additionalFightUI, Ref<PFightVFX> fightVFX,
                                                     Ref<TournamentChallenge> tournament)
    : AFightEnd(playerL, playerR, fightUI, additionalFightUI, tournament, resolver),
      fightVFX(std::move(fightVFX)),
      tournament(tournament) {}

void EVENT_FIGHT_CHALLENGE_END::ScriptedEvent() {
  // A win is tracked with fixed values, while a loss gets its own event that describes how the
  // goals stood.
  if (IsWon()) {
    TrackOutcome(1, 2, /*won=*/true);
    PostWinActions();
    return;
  }
  const int own = playerL->Reveal().Score;
  const int conceded = playerR->Reveal().Score;
  // The win condition can fail although the player leads. A failed bout at 5-3 is recorded as
  // "won-" plus the status, one at 3-3 or 3-5 as "lost-" plus the status.
  const std::string outcome = (own > conceded ? "won-" : "lost-") + tournament->getChallengesStatus(own, conceded);
  MAnalyticsEvents::Instance().A_ChallengeOutcome(tournament->getId(), tournament->getFinishedCount(), outcome);
  if (tournament->isAdditionalFailed(conceded)) fightVFX->PlayChallengeFailed();
  PostLoseActions();
}

IMFightEnd& EVENT_FIGHT_CHALLENGE_END::PostWinActions() {
  // The report does not wait for the fighters to be locked; both go on side by side.
  MCoroutine::Instance().Init(iEndGameActions());
  ReportWin();
  return *this;
}

IMFightEnd& EVENT_FIGHT_CHALLENGE_END::PostLoseActions() {
  MCoroutine::Instance().Init(iEndGameActions());
  SpawnLoseScreen();
  return *this;
}

AEndlessFightEnd::AEndlessFightEnd(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                                   Ref<PEndlessUI> additionalFightUI, Ref<Tournament> tournament,
                                   host::Handle<FightResolver> resolver)
    : AFightEndWithRetry(playerL, playerR, fightUI, additionalFightUI, tournament, resolver) {}

// A won bout only leads to the next opponent and is not tracked. The outcome is recorded once a
// loss comes, with the progress made so far.
void AEndlessFightEnd::ScriptedEvent() {
  if (IsWon()) {
    PostWinActions();
    return;
  }
  TrackOutcome(-1, rules->getProgress(), /*won=*/false);
  PostLoseActions();
}

IMFightEnd& AEndlessFightEnd::PostWinActions() {
  MCoroutine::Instance().Init(iNextOpponent());
  return *this;
}

Routine AEndlessFightEnd::iNextOpponent() {
  // The next fight is loaded only after both fighters are locked, so no move of theirs runs into
  // the change.
  co_await iStopInput();
  // The right fighter is passed before the left one here, the reverse of the order used by the
  // other commands.
  New<EVENT_LOAD_FIGHT_NO_LOADING>(rules, playerR, playerL, resolver)->Execute();
  panel->Reset();
}

IMFightEnd& AEndlessFightEnd::PostLoseActions() {
  // Runs beside the retry offer or the lose screen, neither of which waits for it.
  MCoroutine::Instance().Init(iEndRun());
  EndInLoss(/*offerRetry=*/rules->getProgress() > 0);
  return *this;
}

Routine AEndlessFightEnd::iEndRun() {
  co_await iStopInput();
  // The panel is reset once both fighters are locked, and only then do the buttons work again.
  panel->Reset();
  MButton::EnableEvents();
}

IMElixirUpdatable& AEndlessFightEnd::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& /*param*/) {
  // There is no popup in between as in a progress tournament: the elixir leads directly to the
  // retry, hence the empty offer.
  New<EVENT_LOSE_RETRY>(resolver, playerL, playerR, rules, fightUI, /*retryOffer=*/nullptr)->Execute();
  return *this;
}
