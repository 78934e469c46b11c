/*
 * Ties a story card's press, selection and countdown to the tournament box. A press goes through
 * EVENT_STORY_ON_HOLD, which remembers the pressed card, and EVENT_STORY_SELECT then draws the
 * card's tournament or ends the peek. Two separate static references carry the state between
 * commands: the card pressed last and the card selected last. Either card may be destroyed in the
 * meantime, so a reference is tested before its card is used.
 */
#include "progression/commands/story_commands.h"

#include "app/navigation/menu_pages.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/story.h"
#include "progression/views/tournament_scroll.h"
#include "shop/elixirs/offer_commands.h"
#include "tutorial/guide/mask.h"
#include "tutorial/model/constants_tutorial.h"

EVENT_STORY_ON_HOLD::EVENT_STORY_ON_HOLD(Ref<PTournamentScroll> tournamentScroll, Ref<PStory> story)
    : tournamentScroll(std::move(tournamentScroll)), story(std::move(story)) {
  // Also replaces a remembered card that has since been destroyed, so after a rebuild the first
  // new card takes its place.
  if (!PStory::Exists(selected)) selected = this->story;
}

void EVENT_STORY_ON_HOLD::ScriptedEvent() {
  if (!PStory::Exists(story)) return;
  if (story == selected) tournamentScroll->AnimateScaleDown().PeekState();
  selected = story;
}

void EVENT_STORY_SELECT::ScriptedEvent() {
  if (!PStory::Exists(story)) return;
  MDomainCache::myTournaments->SELECTED_TOURNAMENT = tournament;
  // Control goes on below with `current` already set, so the first selection also passes through
  // the comparison.
  if (current.IsEmpty()) SelectFirst();

  if (tournament->isTempLocked() && MCamera::Main()->GetPosition().x == kMainPageX) {
    New<EVENT_ELIXIR_MAKE_OFFER_UNLOCK>(story, tournament)->Execute();
  }

  if (story == current) {
    SelectAgain();
  } else {
    SelectInstead();
  }
}

void EVENT_STORY_SELECT::SelectFirst() {
  current = story->OnSelect();
  tournamentScroll->SetSharedData(tournament).Update();
}

void EVENT_STORY_SELECT::SelectAgain() {
  // A plain tap on the selected card lands here after the hold has started the peek, and scales
  // the panel up again.
  if (!forceUpdate) {
    story->OnSelect();
    tournamentScroll->AnimateScaleUp().UnpeekState();
    return;
  }
  // Each open card has just drawn itself into the box, so the selected one must have the last word.
  if (tournament->isTempLocked()) story->SetClientTime();
  tournamentScroll->SetSharedData(tournament).Update();
}

void EVENT_STORY_SELECT::PointAtFightInFightStep() const {
  const Player& player = *MDomainCache::player;
  if (!CONSTANTS_TUTORIAL::isSameStep("FIGHT") || !player.isWhiteBelt()) return;
  SStaticObjects& overlays = SStaticObjects::Instance();
  overlays.CreateMask(10);
  if (!overlays.Mask) return;
  // The stories that the server sends are those that the player's medals have opened already.
  if (!tournament->isFinished() && !tournament->isForeverFinished()) {
    overlays.Mask->LoopHand(0, -5, 105, false);
  } else {
    // The hand moves 12 units per medal gained within the belt: 3 medals above the border give 3 *
    // 12 - 17 = 19.
    overlays.Mask->LoopHand(float(player.getMedals() - player.getBeltBottomBorder()) * 12 - 17, 27, 105, false);
  }
  overlays.Mask->SetAlpha(0).BlankMaskSize(0, 0);
}

void EVENT_STORY_SELECT::SelectInstead() {
  story->SetClientTime();
  if (PStory::Exists(current)) current->OnDeselect();
  current = story->OnSelect();
  tournamentScroll->SetSharedData(tournament).Update().AnimateTransition();
  PointAtFightInFightStep();
}

void EVENT_STORY_UPDATE::ScriptedEvent() {
  if (!PStory::Exists(story)) return;
  tournament = tournament->refreshTournament();
  story->SetSharedData(tournament).SetState();
  tournamentBox->SetSharedData(tournament).Update().AnimateTransition();
}

Ref<AMScriptableEvent> EVENT_STORY_UPDATE::SetNext() {
  // The forced update redraws the box even if this card is the selected one.
  return New<EVENT_STORY_SELECT>(story, tournamentBox, tournament, true);
}
