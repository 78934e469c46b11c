// The watcher of the back key.
#pragma once

#include "host/scene/behaviour.h"

class PExitNew;

/// Asks whether to quit. The camera switches it on and off together with paging.
class ExitMono final : public host::Behaviour {
 public:
  void Initialize() { Enable(); }
  void Enable() { isInitialzed = true; }
  void Disable() { isInitialzed = false; }

 private:
  void Update() override;
  static void BackExit();

  static inline Ref<PExitNew> exit;

  bool isInitialzed = false;
};
