/*
 * Stores a new size or pivot and, only if it differs, reports the change and invalidates the
 * layout.
 */
#include "host/ui/rect_transform.h"

#include "host/ui/layout.h"

namespace host {

void RectTransform::SetSize(Vec2 value) {
  if (std::exchange(size, value) == value) return;
  Changed();
  InvalidateLayout(GetNode());
}

void RectTransform::SetPivot(Vec2 value) {
  if (std::exchange(pivot, value) == value) return;
  Changed();
  InvalidateLayout(GetNode());
}

}  // namespace host
