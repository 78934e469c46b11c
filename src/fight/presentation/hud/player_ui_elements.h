// One fighter's share of the head-up display.
#pragma once

#include <string>

#include "host/core/math.h"
#include "host/scene/handle.h"

class Ability;
class FightCamera;
class PAbilityQue;
class PControls;
class PFightNextAbility;
class PFightTimer;
class PMinimap;
class PRangeIndicator;
class PRangeKnob;
class PScore;

/// Any element but the camera may be missing. What would act on it then does nothing, and a question gets a no.
class PlayerUIElements final : public Shared {
 public:
  // The elements are of different types, so swapping two of them does not compile, but a null fits
  // any of them and has to be put in the right place by hand. For the right fighter the nulls are
  // the first, fifth and eighth arguments.
  PlayerUIElements(Ref<PFightTimer> timer, Ref<PScore> score, Ref<PMinimap> minimap,
                   Ref<PRangeIndicator> rangeIndicator, Ref<PAbilityQue> abQue, Ref<PRangeKnob> rangeKnob,
                   FightCamera& fightCamera, Ref<PControls> controls, Ref<PFightNextAbility> nextAbility);

  /// The score jumps unless `toAdd` is 0.
  PlayerUIElements& UpdateScore(int totalScore, int toAdd);
  // `left` tells which fighter's marker and warning to update, since both fighters share one
  // minimap.
  PlayerUIElements& UpdateMiniMap(float positionBar, float positionTriangle, bool dangerZone, bool left);
  PlayerUIElements& RotateAbQue();

  PlayerUIElements& PauseTimer();
  PlayerUIElements& ResumeTimer();
  // For this and the three questions below, a no can mean either that the clock says so or that
  // there is no clock.
  bool GetEnd() const;
  bool GetAgressive() const;
  bool GetCanBecomeAgressive() const;
  bool GetCanMirror() const;
  void SetCanBecomeAgressive(bool value);
  void SetAgressiveLimit(int limit);

  PlayerUIElements& ScaleRangeIndicator(float value);
  PlayerUIElements& ScaleRangeIndicatorWithAnim(float value);
  PlayerUIElements& SetIndicatorAlpha(bool inRange, Color color);
  PlayerUIElements& SetKnobAlpha(bool inRange, const std::string& enchant);

  PlayerUIElements& SetCameraShake(float shakeAmount);
  PlayerUIElements& SetFinishingStrike(bool value);

  // From here to `BadInput`, the calls have an effect only for the fighter that was given the
  // controls.
  PlayerUIElements& SetControlStrike();
  PlayerUIElements& SetControlBlock();
  PlayerUIElements& SetControlForward();
  PlayerUIElements& SetControlBack();
  PlayerUIElements& SetControlDashForward();
  PlayerUIElements& SetControlDashBackward();
  PlayerUIElements& SetForwardActive(bool isActive);
  PlayerUIElements& SetBackwardActive(bool isActive);
  PlayerUIElements& DisableLeft();
  PlayerUIElements& DisableRight();
  PlayerUIElements& EnableLeft();
  PlayerUIElements& EnableRight();
  PlayerUIElements& BadInput(float posX, float posY);

  PlayerUIElements& UnbindNextAbility();
  PlayerUIElements& ShowNextAbility(const Ref<Ability>& ability);
  PlayerUIElements& ShowAbility();
  PlayerUIElements& HideAbility();

  // Code that uses these directly, and not through the methods above, has to test for null itself.
  Ref<PFightTimer> timer;
  Ref<PScore> score;
  Ref<PMinimap> minimap;
  Ref<PRangeIndicator> rangeIndicator;
  Ref<PAbilityQue> abQue;
  Ref<PRangeKnob> rangeKnob;
  // The one element that is always given.
  host::Handle<FightCamera> fightCamera;
  Ref<PControls> controls;
  Ref<PFightNextAbility> nextAbility;
};
