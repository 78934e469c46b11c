/*
 * Covers the tournament box with the reason why its tournament is closed, or fades out and lets
 * taps through when it is open. `Update` sorts the tournament into one of four cases and leaves
 * the result in `canPeek`, which `Peek` and `Unpeek` obey afterwards. Rendering does not fill the
 * panel, so a tournament must be bound and `Update` called before it says anything of use.
 */
#include "progression/views/tournament_scroll_state.h"

#include <fmt/format.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/timers/timer.h"
#include "progression/model/belt_tournaments.h"

namespace {

constexpr const char* kAppearClip = "tournamentStateAppear";
constexpr const char* kNextRound = "Next Round In:";
// Shared by the words and the digits below them, so that both have the same height.
constexpr int kCountdownSize = 49;

}  // namespace

PTournamentScrollState& PTournamentScrollState::SetSharedData(Ref<Tournament> shown) {
  tournament = std::move(shown);
  return *this;
}

void PTournamentScrollState::RenderPipeline() {
  // Same place and scale as the map of the box beneath, which it therefore covers.
  map = MFactory::CreateMImage(root, nullptr, "map", 0, 11, 2)->BlockInput();
  paper = MFactory::CreateMImage(root, MSpriteCache::Get("Tournament_Scroll_Rounds"), "paper", 0, 150, 1);
  rounds = MFactory::CreateMText(paper, "", "rounds", 0, 14, 32)->SetLineSpacing(1.1f);
  state = MFactory::CreateMText(root, kNextRound, "state", 0, -22, kCountdownSize);
  // The timer hangs on the text, so its -68 counts from there: when `ShowCountdown` moves the text
  // to 22, the digits stand at -46.
  timer = New<PTimer>(MFactory::NULL_WORLD(state)->ToCenter())
              ->Render()
              .SetFormat(PTimer::Format::H_Min)
              .SetTimerSize(kCountdownSize)
              .SetName("Timer")
              .SetPosition(0, -68);

  root->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("tournament/tournamentStateAppear")
      .PlayAutomatically(false);
}

PTournamentScrollState& PTournamentScrollState::Update() {
  const Ref<BeltTournaments>& tournaments = MDomainCache::myTournaments;
  const Player& player = *MDomainCache::player;
  // Blocks again each time, because an open tournament shown before has let the taps through.
  map->SetSprite(MSpriteCache::Get("Tournament_Map_" + tournament->getMap())).BlockInput();
  canPeek = true;

  // The same order of tests as on the tournament's card, so that card and panel agree.
  if (tournament->isTempLocked()) {
    ShowCountdown();
  } else if (tournament->isForeverFinished()) {
    ShowMessage("Completed");
  } else if (!tournaments->isReachedBy(tournament, player)) {
    ShowMessage(
        fmt::format("Reach {}# to play", tournaments->getMinimalMedals(tournament, player.getBeltBottomBorder())));
  } else {
    // Being transparent does not stop the map from catching taps, so it has to let them through to
    // the FIGHT button as well.
    canPeek = false;
    map->AllowInput();
    return Dissapear();
  }
  rounds->SetText(tournament->getRoundsOrHighscroeStr());
  return Appear();
}

void PTournamentScrollState::ShowCountdown() {
  state->SetText(kNextRound).SetFontSize(kCountdownSize).SetPosition(0, 22);
  // Takes the time that the card handed over, so that both countdowns show the same.
  timer->SetTime(tournament->getClientTime());
  if (timer->HasStarted()) {
    timer->Resume();
  } else {
    timer->Start();
  }
  // Last, because showing starts a count too, and a timer that had run out would then count double.
  timer->Show();
}

// The same text node serves countdown and message, so each of the two methods sets its words, size
// and position in full.
void PTournamentScrollState::ShowMessage(std::string message) {
  state->SetText(std::move(message)).SetFontSize(58).SetPosition(0, -22);
  timer->Hide();
}

PTournamentScrollState& PTournamentScrollState::SetOpacity(float alpha) {
  // A fade that is still under way was meant for the tournament shown before.
  root->Animations().Stop();
  return After(RootCanvas()->SetCavnasGroupAlpha(alpha));
}

PTournamentScrollState& PTournamentScrollState::Peek() {
  if (canPeek) root->Animations().Reverse(kAppearClip);
  return *this;
}

PTournamentScrollState& PTournamentScrollState::Unpeek() {
  // Without this test the panel would fade in over an open tournament, with the texts of an
  // earlier one.
  if (canPeek) root->Animations().Play(kAppearClip);
  return *this;
}
