// The shared runner of routines.
#pragma once

#include "host/scene/behaviour.h"

/// Runs every routine that no behaviour runs itself: `MCoroutine::Instance().Init(iFadeOut());`
class MCoroutine final : public host::Behaviour {
 public:
  /// Throws before the first scene is built.
  static MCoroutine& Instance();

  /// Both run the routine at once, up to its first wait.
  void Init(Routine method);
  Routine iStart(Routine method);

  /// Does nothing for a routine that is over, or for an empty handle.
  void iStop(const Routine& method);
  void StopAll();

 private:
  void OnCreate() override;
};
