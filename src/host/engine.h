// The engine: owns the scene and runs a frame's phases in their order.
#pragma once

#include "host/scene/scene.h"

namespace host {

/// One to a process. It needs no window: whoever owns one feeds it input before a frame and draws after it.
class Engine {
 public:
  /// Advances everything by a sixtieth of a real second, up to and including layout.
  void RunFrame();

 private:
  Scene scene;
};

}  // namespace host
