// The layers of the interface.
#pragma once

#include <utility>

#include "host/core/math.h"
#include "host/render/screen.h"
#include "host/scene/component.h"

namespace host {

/// A `ScreenCamera` canvas is laid out as an overlay is, on the screen, but the camera draws it in its viewport, after
/// the world's canvases of the same order and under those of higher orders.
enum class RenderMode { ScreenOverlay, ScreenCamera, World };

/// Draws the graphics under it in tree order. While it is disabled nothing under it is drawn or touched.
class Canvas final : public Component {
 public:
  /// Only the outermost canvas's mode counts. An overlay's origin is the screen's middle, wherever its node is, and so
  /// is a `ScreenCamera` canvas's.
  RenderMode Mode() const { return mode; }
  void SetMode(RenderMode value) {
    // All under it is laid out and sorted by the mode.
    if (std::exchange(mode, value) != value) ChangedBelow();
  }
  /// Whether its origin and units are the screen's rather than the world's: drawing and touching both go by this.
  bool IsLaidOutOnScreen() const { return mode != RenderMode::World; }

  /// A nested canvas is drawn in its place in the outer one, unless it overrides the sorting. It is then sorted by its
  /// own order like an outermost canvas, and no mask or clip above it applies.
  bool OverridesSorting() const { return overridesSorting; }
  void SetOverridesSorting(bool value) {
    if (std::exchange(overridesSorting, value) != value) Changed();
  }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) {
    if (std::exchange(sortingOrder, value) != value) Changed();
  }
  void OverrideSorting(int order) {
    const bool same = overridesSorting && sortingOrder == order;
    overridesSorting = true;
    sortingOrder = order;
    if (!same) Changed();
  }

  /// An overlay is scaled so that the screen holds about this many of its units: all of them on a screen of its shape.
  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vec2 value) {
    if (std::exchange(referenceResolution, value) != value) ChangedBelow();
  }
  /// How many of its units the screen holds when it is laid out on it (`screen::MatchScale`).
  Vec2 SizeOnScreen() const { return screen::Size() / screen::MatchScale(referenceResolution, screen::Size()); }

 private:
  RenderMode mode = RenderMode::World;
  bool overridesSorting = false;
  int sortingOrder = 0;
  Vec2 referenceResolution = screen::kDesignSize;
};
template <>
inline constexpr bool kTellsOfEveryChange<Canvas> = true;

/// On a node laid out on the screen, it keeps the node as far from an edge or a corner of the screen as it is from
/// that of its canvas's reference resolution, so that on a taller or wider screen it moves out with the edge. The
/// node's position is unchanged; it is drawn and touched there plus the shift, in its parent's units.
class EdgeAnchor final : public Component {
 public:
  /// (0, 1) is the top edge, (0, -1) the bottom one, (-1, 1) the upper left corner.
  Vec2 Edge() const { return edge; }
  void SetEdge(Vec2 value) {
    if (std::exchange(edge, value) != value) Changed();
  }

  Vec2 Shift(const Canvas& canvas) const { return edge * (canvas.SizeOnScreen() - canvas.ReferenceResolution()) / 2.f; }

 private:
  Vec2 edge{0, 0};
};

/// Fades its node and all under it. Nested groups multiply. It has no effect on touches.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) {
    const float clamped = Clamp01(value);
    if (std::exchange(alpha, clamped) != clamped) Changed();
  }

 private:
  float alpha = 1;
};

/// While enabled on a canvas's node, it lets the graphics whose nearest canvas that is be touched.
class Raycaster final : public Component {};
template <>
inline constexpr bool kTellsOfEveryChange<Raycaster> = true;

}  // namespace host
