// The current belt's tournaments on the main page.
#pragma once

#include <vector>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"

class BeltTournaments;
class MSVContent;
class PStory;
class PTournamentScroll;
class Tournament;

/// Two rows of story cards above the tournament box. After every rebuild and redraw it selects the story that the
/// player most likely wants next.
class PActiveStories final : public AMPrefab<PActiveStories>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PActiveStories& SetSharedData(Ref<BeltTournaments> beltTournaments);
  /// Builds a card for each tournament.
  PActiveStories& Populate();
  /// Replaces all the cards.
  void FullUpdate();
  /// Redraws the cards from the tournaments of the same ids, and chooses the current one anew.
  void Update() override;
  /// The same, but the current card stays.
  void UpdateForceBoxUpdate();

  PActiveStories& UpdateTimers();
  PActiveStories& UpdateTournamentScrollProgress();
  PActiveStories& ResetTournamentScrollScale();

  /// These select the first and the second card, if it is there.
  PActiveStories& ExecuteTutorialStoryOne() { return SelectIfPresent(0); }
  PActiveStories& ExecuteTutorialStoryTwo() { return SelectIfPresent(1); }
  /// Moves the selection from a closed tournament to the first open one.
  PActiveStories& CorrectIfCompletedSelected();
  /// The first card whose tournament the box would offer to fight now, or none.
  Ref<PStory> FirstFightable() const;
  /// Whether the box offers FIGHT for the selected tournament, rather than saying why it cannot be fought.
  bool SelectedCanBeFought() const;
  PActiveStories& LockFightTut();
  PActiveStories& UnlockFightTut();

 private:
  void RenderPipeline() override;
  Ref<MSVContent> CreateRow(const std::string& name, float posY) const;

  template <class Collection>
  void AddAll(const Ref<Collection>& collection);
  void Add(const Ref<Tournament>& tournament);
  Ref<PStory> Create(const Ref<Tournament>& tournament, const Ref<MSVContent>& row) const;

  void Rank(const Ref<PStory>& story, const Ref<Tournament>& tournament);
  void EndPass(bool forceUpdate);
  void Select(const Ref<PStory>& story, bool forceUpdate) const;
  PActiveStories& SelectIfPresent(std::size_t index);

  /// The card that the last pass chose, which need not be the one that the player has selected since.
  static inline Ref<PStory> current;

  Ref<MSVContent> storiesCasualHolder;
  Ref<MSVContent> storiesBossesHolder;
  Ref<PTournamentScroll> tournamentBox;
  std::vector<Ref<PStory>> stories;
  /// The rank and the finished rounds of the card chosen so far in a pass.
  int priority = 0;
  int finishCount = 0;
  Ref<BeltTournaments> tournaments;
};
