// The rectangle of an interface node.
#pragma once

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

/// Where the node draws, catches touches and lays its children out. The node's position is that of the pivot.
class RectTransform final : public Component {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

  /// From (0, 0), the lower left corner, to (1, 1).
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// In the node's own space.
  Rect Bounds() const { return {-pivot * size, (1.f - pivot) * size}; }

 private:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};
template <>
inline constexpr bool kTellsOfEveryChange<RectTransform> = true;

/// A side or corner of a rectangle, or its middle: how texts and laid-out children are aligned.
enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The anchor's place in a rectangle, measured like a pivot.
inline Vec2 AnchorPoint(Anchor anchor) { return {float(int(anchor) % 3) / 2, 1 - float(int(anchor) / 3) / 2}; }

}  // namespace host
