// A finger and a keyboard for tests. Everything goes through the real input queue and hit test.
#pragma once

#include <string>

#include "host/core/math.h"

namespace host {
class Engine;
class Node;
}  // namespace host

/// Each action runs the frames that deliver it. Points are screen pixels from the lower left corner.
class Pointer {
 public:
  explicit Pointer(host::Engine& engine) : engine(engine) {}

  /// Where the middle of the node's rectangle is on screen.
  static Vec2 CenterOf(const host::Node& node);

  void Press(Vec2 point);
  void Press(const host::Node& node) { Press(CenterOf(node)); }
  void MoveTo(Vec2 point);
  void Release();

  void Tap(Vec2 point);
  void Tap(const host::Node& node) { Tap(CenterOf(node)); }
  /// Presses, moves by an equal step each frame, and releases.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  void Type(std::string text);
  void Key(std::string name);

 private:
  host::Engine& engine;
};
