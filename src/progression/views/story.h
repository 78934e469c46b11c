// The card of one tournament on the main page.
#pragma once

#include "framework/view_kit.h"
#include "shop/model/elixir_updatable.h"

class MParticle;
class PTimer;
class PTournamentScroll;
class Tournament;

/// Shows the tournament's map and kind under a lock, an hourglass or a check mark, and counts a closure down.
class PStory final : public AMPrefab<PStory>, public IMUpdatable, public IMElixirUpdatable {
 public:
  using AMPrefab::AMPrefab;

  /// False for no card, and from the moment that a card is destroyed although its nodes outlast the frame.
  static bool Exists(const Ref<PStory>& story) { return story && !story->destroyed; }

  PStory& SetSharedData(Ref<Tournament> shown);
  PStory& BindTournamentBox(Ref<PTournamentScroll> box);
  const Ref<Tournament>& GetTournament() const { return tournament; }
  /// The tournament's id.
  std::string GetTournamentType() const;

  void Update() override { SetState(); }
  /// The card of an open tournament also puts that into the box.
  PStory& SetState();
  PStory& OnSelect();
  PStory& OnDeselect();

  /// Sets a running countdown right, as it stands still while the page is hidden.
  PStory& UpdateTimer();
  /// Hands the countdown's time to the tournament, from which the box takes it.
  PStory& SetClientTime();
  void Destroy();

  PStory& UseElixir(const Ref<Elixir>& elixir) override;
  PStory& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& reward) override;

 private:
  void RenderPipeline() override;
  void ShowState(const std::string& sprite);
  void ShowAvailable();
  void Timer();
  Routine iHideState();

  Ref<MButton> action;
  Ref<MImage> storyGlass;
  Ref<MImage> map;
  Ref<MImage> type;
  Ref<MImage> state;
  Ref<PTimer> timer;
  Ref<PTournamentScroll> tournamentScroll;
  Ref<Tournament> tournament;
  Ref<MParticle> glowSelected;
  bool callSetState = true;
  bool destroyed = false;
};
