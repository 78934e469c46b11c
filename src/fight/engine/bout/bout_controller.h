// What every flow of a bout does with its two fighters and the HUD.
#pragma once

#include "host/scene/behaviour.h"

class PFightUI;
class PFightVFX;
class PPlayer;

class BoutController : public host::Behaviour {
 public:
  /// The opening move, whose end releases both fighters' input. One who is near his edge comes forward.
  void SeparateFight();
  /// Hits, fouls and decisions.
  void EnablePlayerActions();
  void DisablePlayerActions();
  /// The HUD's two controls and its mark for a bad tap.
  void EnableControls();
  void DisableControls();

 protected:
  /// These switch the actions, the controls and the hints that answer a tap.
  void StartPlay();
  void StopPlay();

  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<PFightVFX> fightVFX;
  Ref<PFightUI> fightUI;
};
