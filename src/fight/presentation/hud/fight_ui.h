// The head-up display of a bout.
#pragma once

#include <string>

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class Ai;
class FightCamera;
class FightResolver;
class MImage;
class PAbilityQue;
class PAfterRetryOffer;
class PControls;
class PFightNextAbility;
class PFightTimer;
class PInfoBox;
class Player;
class PMinimap;
class PPlayer;
class PRangeIndicator;
class PRangeKnob;
class PScore;
class Tournament;

/// Its root is an overlay canvas. Each fighter drives its own share through a `PlayerUIElements`. The test fight's
/// display derives from it and adds its console.
class PFightUI : public AMPrefab<PFightUI> {
 public:
  using AMPrefab::AMPrefab;
  using AMPrefab::Show;

  PFightUI& SetSharedData(Ref<Player> newPlayer, Ref<Tournament> newTournament);
  PFightUI& InitializeCamera(FightCamera& camera);
  PFightUI& BindToPlayerL(const Ref<PPlayer>& fighter);
  PFightUI& BindToPlayerR(const Ref<PPlayer>& fighter);

  /// Slides it in after that many seconds, unless it has been shown and not hidden since.
  PFightUI& Show(float seconds);
  /// Has the pictures of the ring of moves, the clock, the scores and the minimap, which come in as the bout begins,
  /// taken in ahead, while it is built switched off behind the versus screen, rather than each in the first frame that
  /// draws it.
  PFightUI& PreloadPictures();
  /// Slides it out, and leaves its root active.
  PFightUI& AnimateHide();

  // The clock.
  /// The length of the tournament's bouts.
  int MatchTime() const;
  PFightUI& StartTimer(int time);
  PFightUI& ResumeTimer(int time);
  /// Whichever of the two above is right, as the clock has counted before or not.
  PFightUI& RestartTimer(int time);
  /// Only shows the time.
  PFightUI& SetTimer(int time);
  PFightUI& PauseTimer();
  PFightUI& StopBlood();
  int GetTime() const;
  bool EndGame() const;
  bool AgressiveAi() const;

  /// The close-up in slow motion. The caller sets the time scale back.
  PFightUI& FinishingStrike();
  /// Puts the scores behind the popups, or in front of them.
  PFightUI& EmphisizeScore(bool hide);
  PFightUI& ResetScores();
  PFightUI& UpdateAbilityQue();
  PFightUI& UpdateNextAbility(const Ref<Player>& left, const Ref<Ai>& right);
  /// Asks what to do with a retry that the player has just bought.
  PFightUI& ShowRetryOffer(FightResolver& resolver, const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR,
                           const Ref<Tournament>& retried);

  // The tutorial reveals the display piece by piece.
  PFightUI& HideAllElements();
  PFightUI& ShowAllElements();
  PFightUI& ShowIndicatorKnob();
  PFightUI& ShowQue();
  PFightUI& HideQue();
  PFightUI& ShowScores();
  PFightUI& ShowTimer();

  // The controls: the left one goes back or blocks, the right one goes forward or strikes.
  /// Shows or hides them as the player's setting says.
  PFightUI& UpdateControls();
  PFightUI& ShowControls();
  PFightUI& HideControls();
  PFightUI& ControlsScaleUp();
  PFightUI& EnableLeftControl();
  PFightUI& DisableLeftControl();
  PFightUI& DisableLeftControlFull();
  PFightUI& EnableRightControl();
  PFightUI& DisableRightControl();
  PFightUI& DisableRightControlFull();
  PFightUI& EnableBadInput();
  PFightUI& DisableBadInput();

  /// Whether the camera follows the fighters.
  PFightUI& DisableCamera();
  PFightUI& EnableCamera();

  // The narrator's boxes. These make the box that they need.
  PFightUI& ShowInfoBox();
  PFightUI& PrepareInfoBox(std::string titleText, std::string infoText, int fontSize, float posX, float posY,
                           int titleFontSize, float lineSpacing);
  PFightUI& MoveInNarator();
  PFightUI& SetBrenwick();
  PFightUI& CreateDistanceBox();
  PFightUI& MoveInNaratorDistance();
  // These do nothing without their box.
  PFightUI& ChangeInfoBoxParent(const Ref<MEntity>& parent);
  PFightUI& SetSensei();
  /// It stays in sight, but no longer reacts to taps.
  PFightUI& HideInfoBox();
  PFightUI& RemoveInfoBox();
  PFightUI& DestroyInfoBox();
  /// Only hides it, for the next time.
  void DestroyDistanceBox();

 protected:
  void RenderPipeline() override;

 private:
  void RenderTopBar();
  void RenderFighterMarks();
  void RenderBlackBars();
  void AnchorToEdges();
  Routine iShow(float seconds);
  PFightUI& SetElementsShown(bool shown);
  PFightUI& WithControls(PControls& (PControls::*operation)());
  /// Whether it had to be made.
  bool EnsureInfoBox();
  bool EnsureDistanceBox();

  Ref<PAbilityQue> abQue;
  Ref<MImage> header;
  Ref<PMinimap> minimap;
  Ref<PScore> scoreL;
  Ref<PScore> scoreR;
  Ref<PFightTimer> timer;
  Ref<PRangeIndicator> rangeIndicatorL;
  Ref<PRangeIndicator> rangeIndicatorR;
  Ref<PRangeKnob> rangeKnob;
  Ref<PInfoBox> infoBox;
  Ref<PInfoBox> infoBoxDistance;
  host::Handle<FightCamera> fightCamera;
  Ref<MImage> blackBarTop;
  Ref<MImage> blackBarBot;
  Ref<PFightNextAbility> nextAbilityL;
  Ref<PFightNextAbility> nextAbilityR;
  Ref<PControls> controls;
  Ref<PAfterRetryOffer> retryOffer;
  Ref<Tournament> tournament;
  Ref<Player> player;
};
