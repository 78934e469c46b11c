/*
 * Builds the box around the selected tournament and fills it. `SetSharedData` only stores the
 * tournament and its reward; `Update` carries them into the nodes and hands the tournament to the
 * state panel that lies on top. Rendering ends with an `Update` of its own, so data bound before
 * it shows at once, while data bound later needs another call. The remaining methods play clips or
 * lock the button, and leave the data alone.
 */
#include "progression/views/tournament_scroll.h"

#include <fmt/format.h>

#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/flow/load_commands.h"
#include "framework/entities/press_feedback.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/model/tournament.h"
#include "progression/views/tournament_scroll_state.h"

namespace {

constexpr const char* kPressClip = "cardOnSelect";
// Played forward it shrinks the box and in reverse it brings it back, so both directions share
// their end points.
constexpr const char* kShrinkClip = "tournamentScrollPrepareScale";

}  // namespace

// The reward is read here and not in `Update`. Once the tournament's current reward has changed,
// it must be bound again, or the box goes on showing the earlier one.
PTournamentScroll& PTournamentScroll::SetSharedData(Ref<Tournament> shown) {
  tournament = std::move(shown);
  reward = tournament ? tournament->getCurrentReward() : nullptr;
  return *this;
}

void PTournamentScroll::RenderPipeline() {
  scrollBtn = MFactory::CreateMButton(root, nullptr, "scrollBtn", nullptr, 0, 0, 1)->SetSize(834, 445);
  // The button's own image serves only as the tap area, 834 by 445. What the player sees are its
  // children.
  scrollBtn->MImage()->SetAlpha(0);
  const auto showProgress = New<PIPELINE_SHOW_ALL_PROGRESS>(/*afterTutorial=*/false, /*animateScroll=*/false);
  // Bound once, as this command takes no tournament. The FIGHT command does, and is therefore
  // bound in `Update`.
  scrollBtn->AddPreciseTapEvent(kPressClip, showProgress);

  scroll = MFactory::CreateMImage(scrollBtn, MSpriteCache::Get("Tournament_Scroll"), "scroll", 0, 0, 1);
  // Pictures without a sprite and texts without words are placeholders that `Update` fills.
  map = MFactory::CreateMImage(scrollBtn, nullptr, "map", 0, 11, 2);
  chapter = MFactory::CreateMText(scrollBtn, "", "chapter", 0, 172, 40);
  tournamentName = MFactory::CreateMText(scrollBtn, "", "name", 0, 124, 30);
  tournamentType = MFactory::CreateMImage(scrollBtn, nullptr, "typeIcon", -248, -28, 0.44f);
  progress = MFactory::CreateMText(scrollBtn, "", "progress", -249, -73, 24);
  fightButton =
      MFactory::CreateMButton(scrollBtn, MSpriteCache::Get("Tournament_Fight_Button"), "fightBtn", nullptr, 0, -29, 1)
          ->EnableBloopAndTrackHolding(kPressClip);
  fightButtonTxt = MFactory::CreateMText(fightButton, "FIGHT", "fightBtnTxt", -5, 20, 70);
  rewardIcon = MFactory::CreateMImage(scrollBtn, nullptr, "rewardIcon", 248, 10, 0.44f);
  rewardName = MFactory::CreateMText(scrollBtn, "", "rewardName", 245, -72.7f, 24);
  // The canvas group is what the panel fades, and the raycaster lets its map catch taps before
  // they reach the FIGHT button.
  state = New<PTournamentScrollState>(MFactory::NULL_WORLD(scrollBtn)->ToCenter().AddRaycaster().AddCanvasGroup(1))
              ->Render()
              .SetName("State");
  RenderStripes();

  // Clips are added with their folder but played by the last part of the path, as in
  // `AnimateTransition`.
  root->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("tournament/tournamentScrollOnChange")
      .AddPreMadeAnimation("tournament/tournamentScrollPrepareScale")
      .PlayAutomatically(false);
  // Last, because it writes to the nodes above. Without a tournament it hides the box that was
  // just built.
  Update();
}

// One sprite serves all four corners. The upper pair sits at 329 and -329, the lower pair at 274
// and -274, and each copy is flipped to suit its corner.
void PTournamentScroll::RenderStripes() {
  const Ref<host::Sprite> stripe = MSpriteCache::Get("Tournament_Stripe");
  stripeHolder = MFactory::NULL_WORLD(scrollBtn)->ToCenter().SetName("StripeHolder");
  stripe1 = MFactory::CreateMImage(stripeHolder, stripe, "stripe1", 329, 139, 1);
  stripe2 = MFactory::CreateMImage(stripeHolder, stripe, "stripe2", -329, 139, 1)->FlipX();
  // The negative scale turns the picture over on both axes. `stripe4` is flipped on Y alone, so
  // the two mirror each other from left to right.
  stripe3 = MFactory::CreateMImage(stripeHolder, stripe, "stripe3", -274, -144, -1.05f)->SetRotation(25.5f);
  stripe4 = MFactory::CreateMImage(stripeHolder, stripe, "stripe4", 274, -144, 1.05f)->FlipY().SetRotation(-21.5f);
}

PTournamentScroll& PTournamentScroll::Update() {
  // Before the return, since a box that has lost its tournament must still be hidden.
  ShowOnlyWithTournament();
  if (!tournament) return *this;

  map->SetSprite(MSpriteCache::Get("Tournament_Map_" + tournament->getMap()));
  chapter->SetText(CONSTANTS::getChapterName(MDomainCache::player->getBelt()));
  // The "#" is plain text behind the number: "Forest" with 300 medals reads "Forest 300#".
  tournamentName->SetText(fmt::format("{} {}#", tournament->getName(), tournament->getMedalCount()));
  tournamentType->SetSprite(MSpriteCache::Get("Tournament_Type_" + tournament->getTypeIcon()));
  // The command is built with a tournament, so each update needs a new one, or the button would
  // load the fight shown before.
  fightButton->AddScriptedEvent(New<PIPELINE_LOAD_FIGHT>(*this, tournament));
  UpdateProgress();
  // A tournament bound here must have a current reward, as this line and the next read it.
  rewardIcon->SetSprite(MSpriteCache::Get(reward->getIcon()));
  rewardName->SetText("Reward\n" + reward->getName());
  state->SetSharedData(tournament).Update();
  return *this;
}

// Acts only when the visibility changes. From one tournament to another both sides of the test are
// true, and nothing is touched.
void PTournamentScroll::ShowOnlyWithTournament() {
  // Otherwise the button is left alone, as a lesson or a loading fight may have locked it.
  if (bool(tournament) == scrollBtn->IsActive()) return;
  if (tournament) {
    scrollBtn->Show();
    fightButton->Enable();
  } else {
    scrollBtn->Hide();
    fightButton->Disable();
  }
}

// Refreshes this one text without the rest of `Update`. It can be called on an empty box, where it
// does nothing.
PTournamentScroll& PTournamentScroll::UpdateProgress() {
  if (tournament) progress->SetText(tournament->getProgressFull());
  return *this;
}

PTournamentScroll& PTournamentScroll::AnimateTransition() {
  return After(root->Animations().Play("tournamentScrollOnChange"));
}

PTournamentScroll& PTournamentScroll::AnimateScaleDown() { return After(root->Animations().Play(kShrinkClip)); }

PTournamentScroll& PTournamentScroll::AnimateScaleUp() { return After(root->Animations().Reverse(kShrinkClip)); }

// The press clip runs on `scrollBtn`, while the shrink clip runs on the root, so resetting one
// does not undo the other.
PTournamentScroll& PTournamentScroll::ForceResetScrollScale() {
  return After(scrollBtn->Animations().Play(kPressClip));
}

// The panel itself decides whether there is anything to peek at, so callers need not ask whether
// the tournament is open.
PTournamentScroll& PTournamentScroll::PeekState() { return After(state->Peek()); }

PTournamentScroll& PTournamentScroll::UnpeekState() { return After(state->Unpeek()); }

// Two locks are needed: the box's own tap opens the progress screen, and the button starts the
// fight.
PTournamentScroll& PTournamentScroll::LockFight() {
  scrollBtn->GetPreciseTap().Lock();
  return After(fightButton->Disable());
}

// No locks are counted. This also enables a button that `LockFightTut` has disabled, but its grey
// goes only with `UnlockFightTut`.
PTournamentScroll& PTournamentScroll::UnlockFight() {
  scrollBtn->GetPreciseTap().Unlock();
  return After(fightButton->Enable());
}

PTournamentScroll& PTournamentScroll::LockFightTut() { return After(fightButton->Disable().MImage()->SetGrayscale()); }

PTournamentScroll& PTournamentScroll::UnlockFightTut() {
  return After(fightButton->Enable().MImage()->SetGrayscaleOff());
}
