// What a component derives from to hear of the pointer.
#pragma once

#include "host/core/math.h"

namespace host {

/// In screen pixels from the lower left corner.
struct PointerEvent {
  Vec2 position{};
  Vec2 pressPosition{};
  /// Set when a press ends without a release: input was switched off, or a drag or another finger took over.
  bool cancelled = false;
};

/// A press goes to the nearest node, from the one that was hit upwards, with an enabled handler of downs, ups or
/// clicks. All such handlers on that node are told, in the order they were added.
class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Told when the press of its node ends: on release anywhere, or as soon as another node takes it over as a drag.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// Told of a press and release on its node with no drag between them, after the handlers of ups.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

/// A drag starts when the pressed pointer moves past the threshold. It goes to the nearest node with such a handler,
/// and to the enclosing scroll view as well.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In the frame that the drag begins, and in each later one in which the pointer moves.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// Told when its node becomes, or stops being, the event system's selected object. A press selects it.
class SelectionHandler {
 public:
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~SelectionHandler() = default;
};

}  // namespace host
