/*
 * Switches a watched sign by how much scroll is left below the list's current position.
 */
#include "customization/views/content_box/more_below.h"

#include "framework/entities/image.h"
#include "host/scene/node.h"
#include "host/ui/scroll_rect.h"

CBMoreBelow& CBMoreBelow::Watch(Ref<MImage> value) {
  sign = std::move(value);
  return *this;
}

void CBMoreBelow::LateUpdate() {
  if (!sign) return;
  const host::ScrollRect& list = GetNode().Require<host::ScrollRect>();
  // With a MaxScroll of 500, position 400 leaves exactly kMargin, which does not count as more.
  const bool more = list.MaxScroll() - list.Content().Position().y > kMargin;
  if (sign->IsActiveManual() != more) more ? sign->Enable() : sign->Disable();
}
