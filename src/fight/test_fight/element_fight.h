// A second fight scene for element tournaments, and two ways into a bout that stand beside the usual loading.
#pragma once

#include <string>

#include "fight/presentation/fight_parts.h"
#include "framework/events/scriptable_event.h"
#include "framework/events/scriptable_pipeline.h"
#include "framework/views/scene.h"

class AIController;
class FightResolver;
class InputController;
class MovementController;

/// The fight scene's stage, fighters, effects, camera and display, without a tournament's panel. Its behaviours are
/// made, but nothing sets them going: after its loading the fighters stand still.
class SFightChakra final : public AMScene<SFightChakra>, public FightParts {
 public:
  using AMScene::AMScene;

  SFightChakra& SetupRoot() override;
  SFightChakra& SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  SFightChakra& Update();
  /// Does nothing.
  SFightChakra& InitControllers() { return *this; }
  using FightParts::DisableAudio;

  Ref<MMonoBehaviour<InputController>> inputController;
  Ref<MMonoBehaviour<MovementController>> playerLMovement;
  Ref<MMonoBehaviour<MovementController>> playerRMovement;
  Ref<MMonoBehaviour<AIController>> aiController;
  Ref<MMonoBehaviour<FightResolver>> fightResolver;

 private:
  void Compose() override;
};

/// Loads an element tournament's bout into `SFightChakra`, through the versus screen.
class PIPELINE_LOAD_FIGHT_EVENT_CHAKRA final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_LOAD_FIGHT_EVENT_CHAKRA(Ref<Tournament> tournament) : tournament(std::move(tournament)) {}

 private:
  Routine iPipeline() override;
  void PrepareScene();

  Ref<Tournament> tournament;
};

/// Puts the fight scene on at once, with no versus screen, for the cache's player and opponent.
class EVENT_START_FIGHT final : public AMScriptableEvent {
 public:
  explicit EVENT_START_FIGHT(Ref<Tournament> tournament) : tournament(std::move(tournament)) {}

 private:
  void ScriptedEvent() override;

  Ref<Tournament> tournament;
};

/// The narrator explains a challenge, survival or boss tournament the first time, and then the countdown starts.
class EVENT_TOURNAMENT_EXPLANATION final : public AMScriptableEvent {
 public:
  EVENT_TOURNAMENT_EXPLANATION(Ref<Tournament> tournament, host::Handle<FightResolver> resolver, Ref<PFightUI> fightUI)
      : tournament(std::move(tournament)), resolver(resolver), fightUI(std::move(fightUI)) {}

 private:
  void ScriptedEvent() override;
  static Routine iExplain(Ref<Tournament> tournament, host::Handle<FightResolver> resolver, Ref<PFightUI> fightUI);

  Ref<Tournament> tournament;
  host::Handle<FightResolver> resolver;
  Ref<PFightUI> fightUI;
};
