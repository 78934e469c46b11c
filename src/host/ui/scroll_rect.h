// Vertical scrolling by dragging.
#pragma once

#include <utility>

#include "host/scene/behaviour.h"
#include "host/scene/handle.h"
#include "host/ui/pointer_handlers.h"

namespace host {

/// Its node's rectangle is the view. Child "viewport" clips, and that one's first child is the content, whose y is 0
/// when its top is at the top of the view and grows as the list goes down. Code may set that y at any time; the
/// content glides on after a drag, and springs back when it is out of range.
class ScrollRect final : public Behaviour, public DragHandler {
 public:
  /// Gives a node that has a rectangle its viewport, as its last child, with an empty content that fits its height to
  /// its layout. Both follow the width of the view from then on.
  static ScrollRect& Assemble(Node& view);

  ScrollRect() = default;
  /// A copy starts at rest, untouched.
  ScrollRect(const ScrollRect& other) : Behaviour(other), vertical(other.vertical) {}

  Node& Content() const;
  /// The content's y when its bottom is at the bottom of the view; 0 for a content that fits.
  float MaxScroll() const;

  /// Whether drags move the content. It starts on.
  bool IsVertical() const { return vertical; }
  void SetVertical(bool on) {
    if (std::exchange(vertical, on) != on) Edited();
  }
  void StopMovement() { velocity = 0; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDeactivate() override;
  void LateUpdate() override;

  float Overshoot(float scroll) const;
  float Glide(float scroll, float seconds);
  void ScrollTo(float scroll);

  mutable Handle<Node> content;
  /// The content's y less the pointer's, while dragging.
  float grip = 0;
  float lastScroll = 0;
  float velocity = 0;
  bool vertical = true;
  bool dragging = false;
};
template <>
inline constexpr bool kTellsOfEveryChange<ScrollRect> = true;

}  // namespace host
