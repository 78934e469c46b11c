// The scene in which every tournament bout is played.
#pragma once

#include <string>

#include "framework/views/scene.h"

class Ai;
class AIController;
class APAdditionalFightUI;
class FightCamera;
class FightResolver;
class InputController;
class MImage;
class MovementController;
class PAi;
class PEdge;
class PFightMap;
class PFightUI;
class PFightVFX;
class Player;
class PPlayer;
class PPlayerVFX;
class Tournament;
template <class T>
class MMonoBehaviour;

/// It is composed for the first fight and re-bound for each later one:
/// `SetupRoot().SetSharedData(...).Initialize()`, or `Show()` and `SetSharedData(...).Update()`; then
/// `InitControllers`.
class SFight final : public AMScene<SFight> {
 public:
  using AMScene::AMScene;

  SFight& SetupRoot() override;
  SFight& SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  /// Re-binds every part to the bound player, opponent and tournament.
  SFight& Update();
  /// Sets the behaviours going, and with them the bout.
  SFight& InitControllers();

  /// Stops the music a moment later.
  void DisableAudio();
  /// Shows the next of all the stages, or the one at that index.
  void ChangeBackground();
  void ChangeBackground(int index);

  /// The player's fighter and the opponent's.
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<PAi> pAI;
  Ref<PEdge> edgeL;
  Ref<PEdge> edgeR;
  Ref<PPlayerVFX> vfxL;
  Ref<PPlayerVFX> vfxR;
  Ref<PFightVFX> fightVFX;
  Ref<PFightUI> fightUI;
  /// Empty for the kinds of tournament that have no panel of their own.
  Ref<APAdditionalFightUI> additionFightUI;
  Ref<MImage> warningL;
  Ref<MImage> warningR;
  Ref<PFightMap> fightMap;
  Ref<MMonoBehaviour<FightCamera>> fightCamera;
  Ref<MMonoBehaviour<InputController>> inputController;
  Ref<MMonoBehaviour<MovementController>> playerLMovement;
  Ref<MMonoBehaviour<MovementController>> playerRMovement;
  Ref<MMonoBehaviour<AIController>> aiController;
  Ref<MMonoBehaviour<FightResolver>> fightResolver;

 private:
  void Compose() override;
  void ComposeFighters();
  void ComposeHud();
  void ComposeFighterEffects();
  void ComposeControllers();
  void ReplaceTournamentPanel();
  void PlayMusic();

  Ref<Player> player;
  Ref<Ai> ai;
  Ref<Tournament> tournament;
  /// The place in the cycle of `ChangeBackground`.
  int current = 0;
};
