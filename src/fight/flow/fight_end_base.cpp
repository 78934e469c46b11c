/*
 * Supplies the steps from which the end commands are put together: judging the score, tracking,
 * reporting a win, locking the fighters and ending in a loss. A loss either goes straight to the
 * lose screen or first through the retry offer. During the offer FightRescue is armed with the
 * lose screen, and SpawnLoseScreen disarms it again.
 */
#include "fight/flow/fight_end_base.h"

#include "app/analytics/analytics_events.h"
#include "fight/end_screens/spawn_pipelines.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/match_reports.h"
#include "fight/flow/menu_return.h"
#include "framework/command_kit.h"
#include "framework/entities/button.h"
#include "net/calls/retry.h"
#include "progression/model/tournament.h"
#include "shop/elixirs/offer_commands.h"

AFightEnd::AFightEnd(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI, Ref<APAdditionalFightUI> panel,
                     Ref<Tournament> rules, host::Handle<FightResolver> resolver)
    : playerL(std::move(playerL)),
      playerR(std::move(playerR)),
      fightUI(std::move(fightUI)),
      panel(std::move(panel)),
      rules(std::move(rules)),
      resolver(resolver) {}

bool AFightEnd::IsWon() const { return rules->checkWinCondition(playerL->Reveal().Score, playerR->Reveal().Score); }

void AFightEnd::TrackOutcome(int rounds, int progress, bool won) const {
  MAnalyticsEvents::Instance().A_TournamentOutcome(rules->getId(), rounds, progress, won ? "won" : "lost");
}

void AFightEnd::ReportWin() const {
  // Runs as a coroutine of its own, so the caller goes on without waiting for the answer.
  MCoroutine::Instance().Init(
      iRepeatUntilAnswered<SERVER_EVENT_WIN_MATCH>(fightUI, rules, playerL, playerR, /*endless=*/false));
}

void AFightEnd::SpawnLoseScreen() const {
  // Disarmed first, so that the rescue cannot bring up a second lose screen.
  FightRescue::Disarm();
  New<PIPELINE_SPAWN_LOSE_SCREEN>(fightUI, panel, rules, playerL, playerR, *resolver)->Execute();
}

Routine AFightEnd::iStopInput() {
  // The fighters are handled one after the other: the right one stays unlocked until the left one
  // has finished his move and been locked. Locking only between moves lets a strike or block play
  // out.
  co_await WaitUntil([&] { return !playerL->Reveal().RevealIsAction(); });
  playerL->LockInput();
  co_await WaitUntil([&] { return !playerR->Reveal().RevealIsAction(); });
  playerR->LockInput();
}

Routine AFightEnd::iEndGameActions() {
  co_await iStopInput();
  MButton::EnableEvents();
}

IMElixirUpdatable& AFightEndWithRetry::UseElixir(const Ref<Elixir>& elixir) {
  elixir->useElixir();
  FightRescue::Arm();
  return *this;
}

void AFightEndWithRetry::EndInLoss(bool offerRetry) {
  if (offerRetry) {
    MCoroutine::Instance().Init(iOfferRetry());
  } else {
    SpawnLoseScreen();
  }
}

Routine AFightEndWithRetry::iOfferRetry() {
  // The callback holds a reference to this command, which keeps it alive for as long as the rescue
  // may need it.
  FightRescue::ArmWith([this, held = Ref(*this)] { SpawnLoseScreen(); });
  const auto offer = New<EVENT_ELIXIR_MAKE_OFFER_RETRY>(*this, rules);
  offer->Execute();
  // Ends when no offer can be made, or when the elixir was used or the offer ran out. Only a used
  // elixir avoids the lose screen; the match then goes on through ElixirUpdate.
  co_await WaitUntil([&] { return offer->notAvailable || Elixir::UsedOrExpired; });
  if (!Elixir::wasUsed) SpawnLoseScreen();
}
