// The commands that connect the story cards with the tournament box. For a card that is gone they do nothing.
#pragma once

#include "framework/events/scriptable_event.h"

class PStory;
class PTournamentScroll;
class Tournament;

/// A finger goes down on a card. Holding the card that was pressed last gives a peek under the box's state panel.
class EVENT_STORY_ON_HOLD final : public AMScriptableEvent {
 public:
  EVENT_STORY_ON_HOLD(Ref<PTournamentScroll> tournamentScroll, Ref<PStory> story);

 private:
  void ScriptedEvent() override;

  /// The card that was pressed last; before any press, the first one built.
  static inline Ref<PStory> selected;

  Ref<PTournamentScroll> tournamentScroll;
  Ref<PStory> story;
};

/// Selects a card and puts its tournament into the box. For the card that is selected already it only ends the peek,
/// unless `forceUpdate` asks for a redraw.
class EVENT_STORY_SELECT final : public AMScriptableEvent {
 public:
  EVENT_STORY_SELECT(Ref<PStory> story, Ref<PTournamentScroll> tournamentScroll, Ref<Tournament> tournament,
                     bool forceUpdate)
      : story(std::move(story)),
        tournamentScroll(std::move(tournamentScroll)),
        tournament(std::move(tournament)),
        forceUpdate(forceUpdate) {}

 private:
  void ScriptedEvent() override;
  void SelectFirst();
  void SelectAgain();
  void SelectInstead();
  /// Between the lessons, the hand shows a white belt the way to the next fight.
  void PointAtFightInFightStep() const;

  /// The selected card.
  static inline Ref<PStory> current;

  Ref<PStory> story;
  Ref<PTournamentScroll> tournamentScroll;
  Ref<Tournament> tournament;
  bool forceUpdate;
};

/// A card's countdown has ended: reopens its tournament and selects it.
class EVENT_STORY_UPDATE final : public AMScriptableEvent {
 public:
  EVENT_STORY_UPDATE(Ref<Tournament> tournament, Ref<PStory> story, Ref<PTournamentScroll> tournamentBox)
      : tournament(std::move(tournament)), story(std::move(story)), tournamentBox(std::move(tournamentBox)) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  Ref<Tournament> tournament;
  Ref<PStory> story;
  Ref<PTournamentScroll> tournamentBox;
};
