/*
 * Ties a graphic to its node's rectangle and works out the colour it is drawn in.
 */
#include "host/ui/graphic.h"

#include "host/scene/node.h"
#include "host/ui/rect_transform.h"

namespace host {

void Graphic::OnCreate() { rectangle = GetNode().GetOrAdd<RectTransform>(); }

Rect Graphic::Bounds() const { return rectangle->Bounds(); }

Color Graphic::DrawnColor() const {
  constexpr double kDimmedLevel = 0.78;
  if (!dimmed) return color;
  // Alpha is kept, so dimming does not fade: a red of 200 becomes about 156.
  return {ToByte(color.r * kDimmedLevel), ToByte(color.g * kDimmedLevel), ToByte(color.b * kDimmedLevel), color.a};
}

}  // namespace host
