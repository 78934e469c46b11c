// The arithmetic of grids, rows and columns.
#include <algorithm>

#include "host/scene/node.h"
#include "host/ui/layout.h"

namespace host {
namespace {

/// Lets cells that fit exactly survive rounding.
constexpr float kFitTolerance = 0.001f;

// Rounds up, for a count of 0 or more and a positive divisor: 7 items in threes give (7 + 2) / 3 =
// 3 lines.
int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

float GridLayout::Span(Axis axis, int cells) const {
  // There is one gap fewer than cells, so three of 100 with spacing 10 span 320. Without the case
  // for 0, no cells would span minus one spacing.
  return cells == 0 ? 0 : float(cells) * cellSize[Index(axis)] + float(cells - 1) * spacing[Index(axis)];
}

int GridLayout::CellsThatFit(Axis axis, int itemCount) const {
  if (columnCount > 0) return axis == Axis::Horizontal ? columnCount : DivideUp(itemCount, columnCount);
  const float pitch = cellSize[Index(axis)] + spacing[Index(axis)];
  // Cells that do not advance have no meaningful quotient below, so all items count as fitting.
  if (pitch <= 0) return std::max(itemCount, 1);
  // The last cell needs no gap after it, so one spacing is added to the room: 320 holds (320 + 10)
  // / 110 = 3 cells of 100. At least 1, as the result serves as a divisor.
  return std::max(TruncateToInt((Room(axis) + spacing[Index(axis)] + kFitTolerance) / pitch), 1);
}

float GridLayout::NeededLength(Axis axis) const {
  if (axis == Axis::Horizontal) return PaddingAlong(axis) + Span(axis, std::max(columnCount, 1));
  const int count = int(Items().size());
  // Rows follow from the columns that fit the current width, so a stale width gives a wrong
  // height.
  return PaddingAlong(axis) + Span(axis, DivideUp(count, CellsThatFit(Axis::Horizontal, count)));
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<RectTransform*> items = Items();
  // With no items `perLine` would be 0, and `ArrangeCells` divides by it.
  if (items.empty()) return;
  // Filling column by column, an item's column depends on the height, which is only known in the vertical pass.
  if (axis == Axis::Vertical) ArrangeCells(items, Axis::Vertical);
  ArrangeCells(items, Axis::Horizontal);
}

void GridLayout::ArrangeCells(const std::vector<RectTransform*>& items, Axis axis) const {
  const int count = int(items.size());
  // Capped at the count, so that a single short line is aligned by the cells it really uses.
  const int perLine = std::min(CellsThatFit(startAxis, count), count);
  const int cells = axis == startAxis ? perLine : DivideUp(count, perLine);
  const GridCorner besideStart = axis == Axis::Horizontal ? GridCorner::UpperRight : GridCorner::LowerLeft;
  const bool backwards = startCorner == besideStart || startCorner == GridCorner::LowerRight;
  const float length = cellSize[Index(axis)];
  const float start = AlignedOffset(axis, Room(axis) - Span(axis, cells));
  for (int i = 0; i < count; ++i) {
    // With 3 per line, item 5 has step 2 along the start axis and 1 across it; backwards, step 2
    // of 3 cells becomes cell 0.
    const int step = axis == startAxis ? i % perLine : i / perLine;
    const int cell = backwards ? cells - 1 - step : step;
    Place(*items[i], axis, start + float(cell) * (length + spacing[Index(axis)]), length);
  }
}

float LinearLayout::NeededLength(Axis axis) const {
  const std::vector<RectTransform*> items = Items();
  // The size is unsigned, so for no items `size() - 1` would wrap to a huge number.
  float needed = axis == direction && !items.empty() ? spacing * float(items.size() - 1) : 0;
  for (const RectTransform* item : items) {
    const float length = NeededLengthOf(item->GetNode(), axis);
    needed = axis == direction ? needed + length : std::max(needed, length);
  }
  return PaddingAlong(axis) + needed;
}

void LinearLayout::Arrange(Axis axis) {
  const bool expand = axis == Axis::Horizontal ? expandWidth : expandHeight;
  axis == direction ? ArrangeAlong(expand) : ArrangeAcross(axis, expand);
}

void LinearLayout::ArrangeAlong(bool expand) const {
  const std::vector<RectTransform*> items = Items();
  // What each needs is asked once, as asking goes down through all the groups under it; summed as `NeededLength` sums.
  std::vector<float> lengths;
  lengths.reserve(items.size());
  float needed = items.empty() ? 0 : spacing * float(items.size() - 1);
  for (const RectTransform* item : items) {
    lengths.push_back(NeededLengthOf(item->GetNode(), direction));
    needed += lengths.back();
  }
  // Children that need more than there is start at the top or the left, whatever the alignment.
  const float spare = std::max(Room(direction) + PaddingAlong(direction) - (PaddingAlong(direction) + needed), 0.f);
  float offset = expand ? 0 : AlignedOffset(direction, spare);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Needs of 50 and 100 with spacing 10 in a room of 200 leave 40 spare: the lengths become 70
    // and 120, at offsets 0 and 80.
    const float length = lengths[i] + (expand ? spare / float(items.size()) : 0);
    Place(*items[i], direction, offset, length);
    offset += length + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis, bool expand) const {
  const float room = Room(axis);
  for (RectTransform* item : Items()) {
    // An item longer than the room makes the free length negative, so a centred one sticks out
    // equally on both sides.
    const float length = std::max(NeededLengthOf(item->GetNode(), axis), expand ? room : 0);
    Place(*item, axis, AlignedOffset(axis, room - length), length);
  }
}

}  // namespace host
