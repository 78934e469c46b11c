// The scene of a newcomer's first fight.
#pragma once

#include "fight/presentation/fight_parts.h"
#include "framework/views/scene.h"
#include "host/scene/routine.h"

class PInfoBoxNew;
class PSenseiNew;
class PTutorialIndicator;
class TutorialController;
class TutorialResolver;

/// It is built before the player exists, around a placeholder:
/// `SetupRoot().SetSharedData(...).InitBackground().Initialize()`, then `Hide`. Once he does: `RefreshPlayer`, `Show`
/// and `InitControllers`. The fighters and the HUD start out of sight, for the lessons to bring in.
class STutorialFight final : public AMScene<STutorialFight>, public FightParts {
 public:
  /// Switches for development. With either, the tutorial starts over once this scene is destroyed; the second also
  /// skips the lessons.
  static inline bool SECOND_STAGE = false;
  static inline bool NOOB_PLAYER = false;

  using AMScene::AMScene;

  STutorialFight& SetupRoot() override { return SetUpRooParent(nullptr); }
  STutorialFight& SetUpRooParent(const Ref<MEntity>& parent);
  STutorialFight& SetSharedData(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  STutorialFight& InitBackground();
  /// Gives the left fighter and the HUD this player's look and moves. The scene itself keeps the placeholder.
  STutorialFight& RefreshPlayer(const Ref<Player>& created);
  /// Starts the lessons.
  STutorialFight& InitControllers();

  /// Stops that tournament's music at once.
  void DisableAudio(const Ref<Tournament>& played);
  /// Stops the scene's own a moment later.
  Routine iDisableAudio();

  Ref<PTutorialIndicator> indicatorAnim;
  Ref<PSenseiNew> sensei;
  /// What the opponent speaks through.
  Ref<PInfoBoxNew> playerRInfoBox;
  Ref<MMonoBehaviour<TutorialController>> tutorialController;
  Ref<MMonoBehaviour<TutorialResolver>> tutorialResolver;

 private:
  void Compose() override;
  void ComposeTeachingAids();
  void Cleanup() override;
};
