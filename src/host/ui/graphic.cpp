#include "host/ui/graphic.h"

#include "host/scene/node.h"
#include "host/ui/rect_transform.h"

namespace host {

void Graphic::OnCreate() { rectangle = GetNode().GetOrAdd<RectTransform>(); }

Rect Graphic::Bounds() const { return rectangle->Bounds(); }

}  // namespace host
