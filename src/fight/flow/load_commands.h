// The three ways into a tournament's bout.
#pragma once

#include "framework/events/scriptable_pipeline.h"
#include "host/scene/handle.h"

class Ai;
class FightResolver;
class PChallengeHitWithPopup;
class PPlayer;
class PTournamentScroll;
class Tournament;

/// From a tournament's box, through the versus screen.
class PIPELINE_LOAD_FIGHT final : public AMScriptablePipeline {
 public:
  PIPELINE_LOAD_FIGHT(Ref<PTournamentScroll> tournamentBox, Ref<Tournament> tournament);

 private:
  Routine iPipeline() override;
  /// Whether the challenge needs moves that are not equipped, which the player has now been told.
  bool WarnOfMissingMoves();
  void PrepareFightScene();
  Routine iComicBeforeBoss();

  static Ref<PChallengeHitWithPopup> hitWithPopup;

  Ref<PTournamentScroll> tournamentBox;
  Ref<Tournament> tournament;
};

/// From the win screen to the next opponent, who has been fetched already.
class PIPELINE_LOAD_NEXT_MATCH final : public AMScriptablePipeline {
 public:
  PIPELINE_LOAD_NEXT_MATCH(Ref<Tournament> tournament, Ref<Ai> ai);

 private:
  Routine iPipeline() override;

  Ref<Tournament> tournament;
  Ref<Ai> ai;
};

/// Books a won bout of an endless run, and brings the next opponent onto the same stage.
class EVENT_LOAD_FIGHT_NO_LOADING final : public AMScriptableEvent {
 public:
  EVENT_LOAD_FIGHT_NO_LOADING(Ref<Tournament> tournament, Ref<PPlayer> playerR, Ref<PPlayer> playerL,
                              host::Handle<FightResolver> resolver);

 private:
  void ScriptedEvent() override;
  Routine iLoadFight();

  Ref<Tournament> tournament;
  Ref<PPlayer> playerR;
  Ref<PPlayer> playerL;
  host::Handle<FightResolver> resolver;
};
