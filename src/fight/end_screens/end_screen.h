// The panel that is laid over the stage when a bout is decided.
#pragma once

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class BaseObject;
class MImage;
class MText;
class PButtonIcon;
class Tournament;

/// What the win and lose screens share: the outcome, the score, the tournament's medal and two buttons.
/// Its root is a canvas under the main camera.
class APEndScreen : public AMPrefab<APEndScreen> {
 public:
  using AMPrefab::AMPrefab;

  /// Has the large pictures of the tournament's end screens decoded with the next frame. They stay loaded, as
  /// the screens themselves leave them, so that a bout's end does not stall on them. Their effects are read ahead.
  static void PreloadArt(const Tournament& tournament);
  /// The same, a picture at a time, for as the bout begins: decoding them all at once took half the cores from the
  /// drawing of its first pictures.
  static Routine iPreloadArtInTurn(Ref<Tournament> tournament);

  /// Takes the `Tournament`, before `Render`.
  virtual APEndScreen& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Green when the player is ahead, and red otherwise.
  APEndScreen& SetScore(int scoreL, int scoreR);

  using AMPrefab::Show;
  /// Brings it in at once, whatever the seconds.
  APEndScreen& Show(float seconds);
  APEndScreen& Destroy() { return DestroyNew(); }

  /// The buttons take taps only while they are scaled up.
  void ScaleUpActions();
  void ScaleDownActions();
  APEndScreen& LockActions();
  APEndScreen& UnlockActions();

 protected:
  void RenderPipeline() override;

  /// Fireworks, rays and stars around the medal.
  void SpawnCelebration();
  /// The caption above a row of rewards.
  Ref<MText> CreateRewardsCaption();

  Ref<MImage> background;
  Ref<MCanvas> containerImg;
  Ref<MImage> wrapper;
  Ref<MCanvas> rewardsCanvas;
  /// The score block, hidden until a screen asks for it.
  Ref<MCanvas> additionalData;
  Ref<MImage> tournamentType;
  Ref<MImage> outcome;
  Ref<MText> score;
  Ref<MText> scorePlayer;
  Ref<MText> separator;
  Ref<MText> scoreOpponent;
  Ref<Tournament> tournament;
  Ref<PButtonIcon> mainMenu;
  Ref<PButtonIcon> fightAgain;

 private:
  void RenderScoreBlock();
  Ref<PButtonIcon> CreateAction(const char* name, const char* icon, float x);
};
