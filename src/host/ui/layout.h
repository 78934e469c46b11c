// Components that place a node's children, and that size a node to them.
#pragma once

#include <vector>

#include "host/scene/component.h"
#include "host/ui/rect_transform.h"

namespace host {

enum class Axis { Horizontal, Vertical };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

/// The axis's place in a vector.
constexpr int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// Lays out what changed since the last time. The engine does so at the end of every frame.
void UpdateLayouts();
/// Has the node's own layout, and that of its parent, done again.
void InvalidateLayout(Node& node);
/// The larger of the node's minimum size and what its own layout needs. A sprite's size does not count.
float NeededLengthOf(const Node& node, Axis axis);

/// A component whose settings, and whose coming and going, change a layout.
class LayoutComponent : public Component {
 protected:
  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    Invalidate();
  }

  void Invalidate();

 private:
  void OnActivate() override { Invalidate(); }
  void OnDeactivate() override { Invalidate(); }
};

/// How a parent's layout treats this node.
class LayoutElement final : public LayoutComponent {
 public:
  bool IsIgnored() const { return ignored; }
  void SetIgnored(bool value) { Change(ignored, value); }

  Vec2 MinSize() const { return minSize; }
  void SetMinSize(Vec2 value) { Change(minSize, value); }
  void SetMinWidth(float width) { SetMinSize({width, minSize.y}); }
  void SetMinHeight(float height) { SetMinSize({minSize.x, height}); }

 private:
  Vec2 minSize{0, 0};
  bool ignored = false;
};

/// Keeps the node's height at what its layout needs.
class SizeFitter final : public LayoutComponent {};
template <>
inline constexpr bool kTellsOfEveryChange<SizeFitter> = true;

/// Has the node's rectangle follow its parent's.
class ParentFitter final : public LayoutComponent {
 public:
  /// `Width` leaves the height and the position alone; `Cover` lies exactly on the parent.
  enum class Mode { Width, Cover };

  explicit ParentFitter(Mode mode) : mode(mode) {}

  void Fit(const RectTransform& parent, RectTransform& own) const;

 private:
  Mode mode;
};
template <>
inline constexpr bool kTellsOfEveryChange<ParentFitter> = true;

/// Places and sizes the active children that have a rectangle, within the node's own. Scales play no part.
class LayoutGroup : public LayoutComponent {
 public:
  const Padding& GetPadding() const { return padding; }
  void SetPadding(Padding value) { Change(padding, value); }
  Anchor Alignment() const { return alignment; }
  void SetAlignment(Anchor value) { Change(alignment, value); }

  /// The room that the children and the padding need. Heights are asked after the widths have been arranged.
  virtual float NeededLength(Axis axis) const = 0;
  virtual void Arrange(Axis axis) = 0;

 protected:
  std::vector<RectTransform*> Items() const;
  float PaddingAlong(Axis axis) const;
  /// The node's length less the padding.
  float Room(Axis axis) const;
  /// How far into a free length the alignment puts things, from the left or the top.
  float AlignedOffset(Axis axis, float freeLength) const;
  /// The offset counts from the left or the top, inside the padding.
  void Place(RectTransform& item, Axis axis, float offset, float length) const;

 private:
  void OnCreate() final;
  void OnChildrenChanged() final { Invalidate(); }

  Padding padding;
  Anchor alignment = Anchor::UpperLeft;
};

/// Rows and columns of equal cells.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value) { Change(cellSize, value); }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value) { Change(spacing, value); }
  void SetStartCorner(GridCorner value) { Change(startCorner, value); }
  /// Horizontal fills row by row, vertical column by column.
  void SetStartAxis(Axis value) { Change(startAxis, value); }
  /// With 0, as at first, there are as many as fit.
  void SetColumnCount(int value) { Change(columnCount, value); }

  float NeededLength(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  int CellsThatFit(Axis axis, int itemCount) const;
  float Span(Axis axis, int cells) const;
  void ArrangeCells(const std::vector<RectTransform*>& items, Axis axis) const;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  int columnCount = 0;
};

/// One row or column. A child is as large as its `LayoutElement` or its own layout needs, and otherwise of size 0.
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { Change(spacing, value); }
  /// Whether the children share out the spare room. Both start on.
  void SetExpandWidth(bool value) { Change(expandWidth, value); }
  void SetExpandHeight(bool value) { Change(expandHeight, value); }

  float NeededLength(Axis axis) const override;
  void Arrange(Axis axis) override;

 protected:
  explicit LinearLayout(Axis direction) : direction(direction) {}

 private:
  void ArrangeAlong(bool expand) const;
  void ArrangeAcross(Axis axis, bool expand) const;

  Axis direction;
  float spacing = 0;
  bool expandWidth = true;
  bool expandHeight = true;
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace host
