// The scene in which every tournament bout is played.
#pragma once

#include <string>

#include "fight/presentation/fight_parts.h"
#include "framework/views/scene.h"

class AIController;
class APAdditionalFightUI;
class FightResolver;
class InputController;
class MovementController;

/// It is composed for the first fight and re-bound for each later one:
/// `SetupRoot().SetSharedData(...).Initialize()`, or `Show()` and `SetSharedData(...).Update()`; then
/// `InitControllers`.
class SFight final : public AMScene<SFight>, public FightParts {
 public:
  using AMScene::AMScene;

  SFight& SetupRoot() override;
  SFight& SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  /// Re-binds every part to the bound player, opponent and tournament.
  SFight& Update();
  /// Sets the behaviours going, and with them the bout unless something else is to start it.
  SFight& InitControllers(bool startBout = true);

  using FightParts::PlayMusic;
  void StopMusic();
  using FightParts::DisableAudio;
  /// Shows the next of all the stages, or the one at that index.
  void ChangeBackground();
  void ChangeBackground(int index);

  /// Empty for the kinds of tournament that have no panel of their own.
  Ref<APAdditionalFightUI> additionFightUI;
  Ref<MMonoBehaviour<InputController>> inputController;
  Ref<MMonoBehaviour<MovementController>> playerLMovement;
  Ref<MMonoBehaviour<MovementController>> playerRMovement;
  Ref<MMonoBehaviour<AIController>> aiController;
  Ref<MMonoBehaviour<FightResolver>> fightResolver;

 private:
  void Compose() override;
  void BeforeHide() override;
  void Cleanup() override;
  void ComposeControllers();
  void ReplaceTournamentPanel();

  /// The place in the cycle of `ChangeBackground`.
  int current = 0;
};
