/*
 * Shows a belt's tournaments as cards in two rows and decides which one the tournament box
 * presents. `SetSharedData` must precede rendering, which creates the rows and the box, and
 * `Populate` needs all of these. Populating and updating are passes: `Rank` takes the tournaments
 * one by one and keeps its choice in `current`, `priority` and `finishCount`, then `EndPass`
 * resets the two scores and selects the chosen card. The player's own selection is read from
 * `myTournaments`, apart from `current`.
 */
#include "progression/views/active_stories.h"

#include <algorithm>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "framework/view_kit.h"
#include "progression/commands/story_commands.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/story.h"
#include "progression/views/tournament_scroll.h"

namespace {

/// Below that of every kind, so that any open tournament further on takes over.
constexpr int kLockedPriority = -10;

bool BelongsInUpperRow(const Tournament& tournament) {
  return tournament.isBoss() || tournament.isFinalTournament() || tournament.isFinalSDTournament();
}

// Unlike `CanBeFought`, this does not ask whether the player has reached the tournament.
bool IsClosed(const Tournament& tournament) { return tournament.isForeverFinished() || tournament.isLocked(); }

/// As the tournament box decides between FIGHT and its state.
bool CanBeFought(const Ref<Tournament>& tournament) {
  // The null check must stay first, since `SelectedCanBeFought` passes on a selection that may be
  // empty.
  return tournament && !tournament->isTempLocked() && !tournament->isForeverFinished() &&
         MDomainCache::myTournaments->isReachedBy(tournament, *MDomainCache::player);
}

}  // namespace

PActiveStories& PActiveStories::SetSharedData(Ref<BeltTournaments> beltTournaments) {
  tournaments = std::move(beltTournaments);
  return *this;
}

void PActiveStories::RenderPipeline() {
  storiesBossesHolder = CreateRow("storiesBosses", 595);
  storiesCasualHolder = CreateRow("storiesCasual", 427);
  // `Create` binds this box to each card, so it must exist before `Populate` runs.
  tournamentBox = New<PTournamentScroll>(MFactory::NULL_WORLD(root)->ToCenter().AddRaycaster())
                      ->SetSharedData(tournaments->getFirstOrBoss())
                      .Render()
                      .SetName("TournamentScroll");
}

Ref<MSVContent> PActiveStories::CreateRow(const std::string& name, float posY) const {
  return MFactory::CreateMSVContent(root, name, Layout::GRID, false, 0, posY)
      ->SetGridLayoutParams(0, 0, 180, 0, Anchor::MiddleCenter)
      .SetGridColumnCount(6);
}

template <class Collection>
void PActiveStories::AddAll(const Ref<Collection>& collection) {
  // A kind without a collection adds no cards.
  if (!collection) return;
  for (const auto& tournament : *collection) Add(tournament);
}

PActiveStories& PActiveStories::Populate() {
  // The order of the kinds matters: the first card is the fallback in `EndPass`, the searches
  // return the earliest match, and in `Rank` a later card wins a tie.
  AddAll(tournaments->getTutorialTournament());
  AddAll(tournaments->getNormalTournament());
  AddAll(tournaments->getElementTournament());
  AddAll(tournaments->getSurvivalTournament());
  AddAll(tournaments->getGoldenEndlessTournament());
  AddAll(tournaments->getGoldenProgressTournament());
  AddAll(tournaments->getChallengeTournament());
  AddAll(tournaments->getSDProgressTournament());
  AddAll(tournaments->getBossTournament());
  EndPass(false);
  return *this;
}

void PActiveStories::Add(const Ref<Tournament>& tournament) {
  stories.push_back(Create(tournament, BelongsInUpperRow(*tournament) ? storiesBossesHolder : storiesCasualHolder));
  Rank(stories.back(), tournament);
}

Ref<PStory> PActiveStories::Create(const Ref<Tournament>& tournament, const Ref<MSVContent>& row) const {
  return New<PStory>(MFactory::NULL_WORLD(row)->AddRaycaster())
      ->SetSharedData(tournament)
      .BindTournamentBox(tournamentBox)
      .Render()
      .SetName(tournament->getName())
      .SetScale(1.1f);
}

void PActiveStories::FullUpdate() {
  for (const Ref<PStory>& story : stories) story->Destroy();
  // `current` may still hold a destroyed card here. If `Rank` does not replace it, `EndPass` does,
  // because the card is no longer in `stories`.
  stories.clear();
  Populate();
}

void PActiveStories::Update() {
  for (const Ref<PStory>& story : stories) {
    // Looked up again by id rather than taken from the card, so that the card shows what the
    // collection holds now.
    const Ref<Tournament> tournament = tournaments->find(story->GetTournamentType());
    Rank(story, tournament);
    story->SetSharedData(tournament).SetState();
  }
  tournamentBox->UpdateProgress();
  EndPass(true);
}

void PActiveStories::UpdateForceBoxUpdate() {
  // Without a call to `Rank`, `EndPass` finds `current` unchanged and selects it again, provided
  // that it is still one of these cards.
  for (const Ref<PStory>& story : stories) {
    story->SetSharedData(tournaments->find(story->GetTournamentType())).SetState();
  }
  EndPass(true);
}

void PActiveStories::Rank(const Ref<PStory>& story, const Ref<Tournament>& tournament) {
  // A tournament that is finished for good is not ranked, but its card can still be chosen as the
  // first one in `EndPass`.
  if (tournament->isForeverFinished()) return;

  int rank = kLockedPriority;
  // A temporarily closed tournament takes the place without a comparison, at -10, so the next open
  // and reached one replaces it, even with priority 0.
  if (tournament->isTempLocked()) {
    story->SetClientTime();
  } else {
    rank = tournament->getPriority();
    // If the best so far has priority 4 and two finished rounds, priority 2 loses, while another 4
    // wins with two rounds or fewer.
    const bool isBetter = rank > priority || (rank == priority && tournament->getFinishedCount() <= finishCount);
    if (!isBetter || !tournaments->isReachedBy(tournament, *MDomainCache::player)) return;
  }
  current = story;
  priority = rank;
  finishCount = tournament->getFinishedCount();
}

void PActiveStories::EndPass(bool forceUpdate) {
  // The next pass must start from zero, or the scores of this one would compete with its cards.
  priority = 0;
  finishCount = 0;
  if (stories.empty()) {
    // With no cards there is nothing to select, so the box is emptied directly.
    tournamentBox->SetSharedData(nullptr).Update();
    return;
  }
  const bool isOurs = std::ranges::any_of(stories, [](const Ref<PStory>& story) { return story == current; });
  // `current` is static, so it can stem from another instance or from cards since destroyed. The
  // membership test comes first and also keeps a null `current` from being dereferenced.
  if (!isOurs || !current->GetTournament()) current = stories.front();
  Select(current, forceUpdate);
}

void PActiveStories::Select(const Ref<PStory>& story, bool forceUpdate) const {
  New<EVENT_STORY_SELECT>(story, tournamentBox, story->GetTournament(), forceUpdate)->Execute();
}

PActiveStories& PActiveStories::SelectIfPresent(std::size_t index) {
  // An index past the end leaves the selection as it is.
  if (index < stories.size()) Select(stories[index], false);
  return *this;
}

PActiveStories& PActiveStories::CorrectIfCompletedSelected() {
  const Ref<Tournament> selected = MDomainCache::myTournaments->SELECTED_TOURNAMENT;
  if (!selected || !IsClosed(*selected)) return *this;
  const auto open =
      std::ranges::find_if(stories, [](const Ref<PStory>& story) { return !IsClosed(*story->GetTournament()); });
  // If every tournament is closed, the selection stays where it was.
  if (open != stories.end()) Select(*open, false);
  return *this;
}

Ref<PStory> PActiveStories::FirstFightable() const {
  // The order of the cards decides here, not the priority that `Rank` uses.
  const auto open =
      std::ranges::find_if(stories, [](const Ref<PStory>& story) { return CanBeFought(story->GetTournament()); });
  return open == stories.end() ? nullptr : *open;
}

bool PActiveStories::SelectedCanBeFought() const {
  return CanBeFought(MDomainCache::myTournaments->SELECTED_TOURNAMENT);
}

PActiveStories& PActiveStories::UpdateTimers() {
  for (const Ref<PStory>& story : stories) story->UpdateTimer();
  return *this;
}

PActiveStories& PActiveStories::UpdateTournamentScrollProgress() { return After(tournamentBox->UpdateProgress()); }

PActiveStories& PActiveStories::ResetTournamentScrollScale() { return After(tournamentBox->ForceResetScrollScale()); }

PActiveStories& PActiveStories::LockFightTut() { return After(tournamentBox->LockFightTut()); }

PActiveStories& PActiveStories::UnlockFightTut() { return After(tournamentBox->UnlockFightTut()); }
