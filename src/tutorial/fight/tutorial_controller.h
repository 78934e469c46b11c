// What drives the two fighters of the first fight, and the toolbox of its lessons.
#pragma once

#include <string>

#include "fight/engine/bout/bout_controller.h"

class AIController;
class FighterBase;
class MEntity;
class PAi;
class PEdge;
class PFightMap;
class PInfoBoxNew;
class PSenseiNew;
class PTutorialIndicator;
class Tournament;
class TutorialResolver;
template <class T>
class MMonoBehaviour;

/// It does the work of a regular fight's input and movement controllers, each part behind a switch.
class TutorialController final : public BoutController {
 public:
  void Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> opponent, Ref<PEdge> leftEdge, Ref<PEdge> rightEdge,
                  Ref<PTutorialIndicator> hint, Ref<PFightVFX> effects, Ref<PFightUI> hud, Ref<PFightMap> map,
                  Ref<PSenseiNew> narrator, Ref<Tournament> rules, Ref<PInfoBoxNew> opponentBox,
                  Ref<FighterBase> leftLoadout, Ref<FighterBase> rightLoadout);

  const Ref<MMonoBehaviour<AIController>>& AiController() const { return aiController; }
  PTutorialIndicator& Indicator() const { return *indicator; }
  PSenseiNew& Sensei() const { return *sensei; }

  /// Whether the fighters drift apart when they stand too close.
  bool EnableAutoMovement = false;
  /// Whether a tap on the right half of the screen counts, and one on the left.
  bool EnableForwardInput = false;
  bool EnableBackwardInput = false;
  /// Whoever clears it sets the time scale back.
  bool ShouldSlowDownTime = false;

  // Hints. Each leaves only the control that it is about in sight.
  void TutorialIndicatorForward();
  void TutorialIndicatorBackward();
  void TutorialIndicatorBlock();
  void TutorialIndicatorStrike();
  void TutorialIndicatorCounterStrike();
  void TutorialIndicatorHide();
  void EnableForwardParticles();
  void DisableForwardParticles();
  void EnableBackwardParticles();
  void DisableBackwardParticles();
  /// Unlike a regular bout's, these leave the mark for a bad tap alone.
  void EnableControls();
  void DisableControls();

  // The fighters.
  void EnablePlayersCollision();
  void DisablePlayersCollision();
  void DisableComboDash();
  void SeparateBackward();
  void MovePlayerForwardBoost();
  void MoveOpponentForwardBoost();
  /// A strike if it reaches, and else a dash.
  void MoveOpponentForward();
  void MoveOpponentForwardNoStrike();
  /// To the places from which they make their entrances.
  void MovePlayerL();
  void MovePlayerRAndDisableCamera();
  void MovePlayerRCloser();
  /// The short steps of the lessons, and the long ones of a real bout.
  void SetBoringVel();
  void SetRealVel();
  /// These ask about the player, or with false about the opponent.
  bool GoingForward(bool player) const;
  bool GoingBackward(bool player) const;
  bool Striking(bool player) const;
  bool Blocking(bool player) const;

  // The stage and those who speak on it.
  void ShowBG();
  void FadeInForeground();
  void ShowSensei();
  void ShowSenseiBox(std::string title, std::string content, int titleFontSize, int contentFontSize, float scale,
                     float posX, float posY);
  void HideSenseiBox();
  void ShowPlayerRBox(std::string content);
  void HidePlayerRBox();

  // Slow motion: the time scale is halved again and again for as long as `ShouldSlowDownTime` is set.
  void SlowTimeToZero();
  void SlowTimeToZeroSlower();

  // The bout.
  void ShowAbQue();
  void ShowFightUI();
  /// Takes away the points that the player scored in the lessons.
  void FightStart();
  void TurnOnAi();
  bool CheckWin() const { return Lead() > 0; }
  bool CheckGolden() const { return Lead() == 0; }

  // Tools that the present lessons do without, in tutorial_controller_tools.cpp.
  void SetEnableForward(bool value) { EnableForwardInput = value; }
  void SetEnableBackward(bool value) { EnableBackwardInput = value; }
  void SetEnableAuto(bool value) { EnableAutoMovement = value; }
  void SetShouldSlowDownTime(bool value) { ShouldSlowDownTime = value; }
  void SetAiDumbLvl(int level);
  void DestroyAiController();

  void MoveOpponentBackward();
  void MovePlayerBackward();
  void NextAbOpponent();
  /// Unlike a regular bout's, this also stops both fighters dead.
  void DisablePlayerActions();
  void StopPlayers();
  void StopPlayersTS();
  void ContinuePlayersTS();
  void PlayerLPerfectBlock();
  void UpdatePlayerPositions();
  void UpdatePlayers();
  void RefreshPlayerR();
  void ShowPlayers();
  void ShowPlayerL();
  void ShowPlayerR();

  bool IsAiInStrikingDistance() const;
  bool CheckAiInRange() const;
  float ReturnDistance() const;
  bool ReturnPlayerInRange() const;
  bool CheckEnd() const;
  bool CheckDomination() const { return Lead() >= kDecidingLead; }

  void ShowIndicator();
  void HideText();
  void TutorialIndicatorDestroy();
  void ScaleIndicator();
  void RangeIndicatorInitial();
  void ShowControls();
  void HideControls();
  void ShowIndicatorKnob();
  void ShowScores();
  void HideAbQue();
  void HideUI();
  void StopTimer();
  void EnableFightCamera();
  void DisableFightCamera();
  /// The countdown with true, and the golden point's banner with false.
  void PlayStartParticle(bool isGoldenEnabled);

  void LockSenseiBox();
  void SetSenseiBoxEvent(TutorialResolver& resolver);
  void MoveSensei(float x);
  /// These work the HUD's own narrator.
  void ShowInfoBox();
  void HideInfoBox();
  void RemoveInfoBox();
  void DestroyInfoBox();
  void PrepareInfoBox(std::string titleText, std::string infoText, int fontSize, float posX, float posY,
                      int titleFontSize, float lineSpacing);
  void ChangeInfoBoxParent(const Ref<MEntity>& parent);
  void CreateDistanceBox();
  void DestroyDistanceBox();
  void MoveInNarator();
  void MoveInNaratorDistance();
  void SetSensei();

  /// These write to the log.
  void DebugMoves() const;
  void DebugBossTS() const;
  void DebugVelocities() const;

 private:
  static constexpr int kDecidingLead = 8;

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override { DestroyAiController(); }

  void PointLeft(std::string message);
  void PointRight(std::string message);
  void SetVelocities(float forward, float backward, float block, float dodge);
  Routine iSlowTimeToZero(float secondsPerHalving);
  PPlayer& Fighter(bool player) const;
  /// The player's score less the opponent's.
  int Lead() const;

  Ref<PAi> ai;
  Ref<PEdge> edgeL;
  Ref<PEdge> edgeR;
  Ref<PTutorialIndicator> indicator;
  Ref<PFightMap> fightMap;
  Ref<PSenseiNew> sensei;
  Ref<PInfoBoxNew> playerRInfoBox;
  Ref<Tournament> tournament;
  Ref<FighterBase> fighterL;
  Ref<FighterBase> fighterR;
  Ref<MMonoBehaviour<AIController>> aiController;
  bool isInitialized = false;
};
