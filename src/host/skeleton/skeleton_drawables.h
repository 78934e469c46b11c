// The two ways to show the skeleton of the `SkeletonPlayer` on the same node.
#pragma once

#include "host/ui/graphic.h"

namespace host {

/// In the world, with a sorting order of its own. A skeleton unit is a unit of the node.
class SkeletonMesh final : public Drawable {
 public:
  SkeletonMesh() { SetSortingOrder(0); }

  void Draw(Painter& painter) const override;
  /// Where the skeleton's pictures lie as it stands posed.
  std::optional<Rect> PaintedBounds() const override;
  bool PaintedBoundsChangeUntold() const override { return true; }
};

/// Inside a canvas, tinted and touched like an image.
class SkeletonGraphic final : public Graphic {
 public:
  static constexpr float kUnitsPerSkeletonUnit = 100;

  void Draw(Painter& painter) const override;
  std::optional<Rect> PaintedBounds() const override;
  bool PaintedBoundsChangeUntold() const override { return true; }
};

}  // namespace host
