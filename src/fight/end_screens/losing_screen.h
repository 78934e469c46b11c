// The base of the screens that follow a lost match.
#pragma once

#include "fight/end_screens/end_screen.h"

class AMScriptableEvent;

/// The loss is recorded by the commands of its buttons. The kinds are in lose_screens.h and endless_screens.h.
class PLosingScreen : public APEndScreen {
 public:
  using APEndScreen::APEndScreen;

  /// Binds the fight-again button.
  virtual PLosingScreen& Lost(Ref<AMScriptableEvent> scriptableEvent);

 protected:
  void RenderPipeline() override;
};
