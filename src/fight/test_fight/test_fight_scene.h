// The test fight: a stage for trying loadouts and the computer's play, opened only by a developer.
#pragma once

#include "fight/presentation/fight_parts.h"
#include "framework/events/scriptable_event.h"
#include "framework/views/scene.h"
#include "host/scene/routine.h"

class AIController;
class FightCamera;
class FightResolverTest;
class InputController;
class MovementController;
class PFightTestUI;

/// `SetupRoot().InitBackgrounds().SetSharedData(...).Initialize()`, then `InitControllers`. Closing the console calls
/// `Update`, which takes the fighters' records anew from the cache and plays the next bout.
class SFightTest final : public AMScene<SFightTest>, public FightParts {
 public:
  using AMScene::AMScene;

  /// A bare root at the top level.
  SFightTest& SetupRoot() override;
  /// The stage, with no tournament: its layers stay empty until the scene is bound to one.
  SFightTest& InitBackgrounds();
  SFightTest& SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  /// Sets the behaviours going, and with them the first bout.
  SFightTest& InitControllers();
  /// Re-binds the fighters to the cache's player and opponent, brings back the computer's controllers that a bout
  /// took off, and starts the next bout.
  SFightTest& Update();

  Ref<PFightTestUI> fightTestUI;
  /// The adapter that lets the computer drive the left fighter; `pAI` drives the right one.
  Ref<PAi> aiL;
  Ref<MMonoBehaviour<FightResolverTest>> fightResolverTest;
  Ref<MMonoBehaviour<MovementController>> playerLMovment;
  Ref<MMonoBehaviour<MovementController>> playerRMovment;
  Ref<MMonoBehaviour<InputController>> inputController;
  Ref<MMonoBehaviour<AIController>> aiControllerRight;
  Ref<MMonoBehaviour<AIController>> aiControllerLeft;

 private:
  void Compose() override;
  Ref<PFightUI> CreateHud(const Ref<MCanvas>& canvas) override;
  void Cleanup() override;
  /// Makes the controllers that are missing, and gives them their fighters.
  void InitAiControllers();
  void BindConsole();
};

/// Opens the test fight from the menus, against an opponent of the belt's first tournament.
class EVENT_LOAD_FIGHT_TEST final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
  static Routine iLoad();
};
