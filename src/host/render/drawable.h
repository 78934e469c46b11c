// The base of all that can be seen.
#pragma once

#include <optional>
#include <utility>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class Painter;

/// A component that paints textured triangles in its node's space while it is active and enabled.
class Drawable : public Component {
 public:
  /// Without an order it is part of the canvas above it: drawn in tree order, masked and clipped, and not drawn at all
  /// outside a canvas. With one it needs no canvas, and is sorted among the canvases like one of them.
  std::optional<int> SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(std::optional<int> order) {
    if (std::exchange(sortingOrder, order) != order) Changed();
  }

  /// Called only for frames that are drawn, so it must change nothing that the game can read.
  virtual void Draw(Painter& painter) const = 0;
  /// A rectangle of the node's plane that holds all it paints, if it knows one: a list then leaves it out at once
  /// where none of that can be seen, as most of what lies on the pages beside the camera's is. A list keeps it while
  /// nothing of the node changes, so tell it (`Changed`) when it changes otherwise.
  virtual std::optional<Rect> PaintedBounds() const { return std::nullopt; }
  /// Whether what `PaintedBounds` tells may change while nothing of its node does, as a pose or moving particles change
  /// it: a list then asks it again for each picture rather than keeping it. It must then hold what `Draw` paints at the
  /// time that it is asked.
  virtual bool PaintedBoundsChangeUntold() const { return false; }
  /// Whether it paints the same triangles with the same setting while nothing of its node changes
  /// (`Node::OwnChangedAt`) and the painted parts of the pictures whose parts its painting read have not changed since
  /// (`Texture::PaintedPartsChangedSince`): a list then adds again what it painted the last time, without asking it. So
  /// one that says so tells of each change of what it paints from, and reads a picture's painted parts only through
  /// `Painter::Quad` or tells the list that it read them (`DrawList::NotePartsRead`).
  virtual bool PaintsAlikeWhileUnchanged() const { return false; }

 private:
  std::optional<int> sortingOrder;
};

}  // namespace host
