// The flow of the test fight: a bout without a tournament, a clock or an end.
#pragma once

#include "fight/engine/bout/bout_controller.h"
#include "host/scene/routine.h"

class AIController;
class PAi;
class PFightTestUI;
template <class T>
class MMonoBehaviour;

/// Either fighter may be driven by the computer, as the console's stored settings say. A bout lasts until the console
/// is opened; `StartFight` plays the next one.
class FightResolverTest final : public BoutController {
 public:
  using AiHolder = Ref<MMonoBehaviour<AIController>>;

  /// Starts the first bout.
  void Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> adapterR, Ref<PAi> adapterL, Ref<PFightVFX> effects,
                  Ref<PFightTestUI> hud, AiHolder controllerR, AiHolder controllerL);
  void StartFight();
  /// Takes the controllers that the scene made in place of those that a bout removed.
  void SetAiControllers(AiHolder controllerR, AiHolder controllerL);
  /// Whether the console is open, which holds the bout.
  bool CheckEnd() const;
  bool IsInitialized() const { return isInitialized; }
  /// Whether a bout is under way.
  bool IsPlaying() const { return playing; }

 private:
  void Update() override;
  Routine iStartWaiting();
  /// Takes the stored difficulty and mode into the two controllers.
  void ApplyConsoleSettings();

  bool isInitialized = false;
  bool playing = false;
  Ref<PAi> aiR;
  Ref<PAi> aiL;
  Ref<PFightTestUI> testUI;
  AiHolder aiControllerR;
  AiHolder aiControllerL;
};
