// The script of the first fight.
#pragma once

#include <string_view>

#include "fight/engine/bout/fight_resolver.h"
#include "framework/widgets/narrator/info_box.h"

class TutorialController;

/// Three lessons, then a real bout that is repeated until the player wins it. Each phase starts the next.
class TutorialResolver final : public FightResolver, public IMTutorialResolver {
 public:
  /// Starts the script. The controller must have been initialised.
  void Initialize(Ref<MMonoBehaviour<TutorialController>> controller, Ref<Tournament> rules, Ref<PPlayer> left,
                  Ref<PPlayer> right, Ref<PFightUI> hud, Ref<PFightVFX> effects);
  void SetCanContinue() override { canContinue = true; }

  /// Set before `Initialize`, it leaves out the lessons.
  bool skipToFight = false;

 private:
  // The lessons, in tutorial_lessons.cpp.
  /// The entrances, moving, and a first strike.
  Routine iTutorialPhaseOne();
  Routine iPlayerEntrance();
  Routine iTeachMoving();
  Routine iOpponentEntrance();
  Routine iTeachStriking();
  /// Backing off, twice.
  Routine iTutorialPhaseTwo();
  /// A block and its counter, both in slow motion.
  Routine iTutorialPhaseThree();
  Routine iTeachBlocking();
  Routine iDrawOpponentStrike();
  Routine iTeachCountering();
  void ResumeNormalTime();

  /// These let taps on one half of the screen count until the player has made that move.
  Routine iAwaitStepForward();
  Routine iAwaitStepBack();
  /// The narrator's words stay until his box is tapped, and the opponent's for that many seconds.
  Routine iExplain(std::string_view text, float scale = 1, float posX = 0, float posY = kBoxY);
  Routine iOpponentSays(std::string_view text, float seconds);
  /// He stays on the stage while the camera follows the fighters, and his box is as wide as the screen.
  void BringNarratorIntoView();
  void OpenNarratorBox(std::string_view title, std::string_view text, float scale = 1, float posX = 0,
                       float posY = kBoxY);

  // The bout.
  Routine iTutorialPhaseFour();
  /// Over `kViewEase` seconds; what hangs on the camera keeps its place and size meanwhile.
  Routine iEaseViewAngle(float degrees);
  Routine iGoldenPoint();
  Routine iWin();
  Routine iLose();

  TutorialController& Controller() const;

  static constexpr float kBoxY = 23;
  /// Within the countdown, and within the wait before the narrator speaks after a lost bout.
  static constexpr float kViewEase = 1;

  Ref<MMonoBehaviour<TutorialController>> tutorialController;
  /// The narrator's box has been tapped.
  bool canContinue = false;
};
