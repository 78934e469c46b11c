/*
 * Wraps a container node whose children are arranged by a layout component. Construction finds the
 * parts that the node brings along, while layouts and the image get their handles only when
 * SetLayout or AddImageComponent is called. SetLayout therefore has to come before the grid or
 * vertical setters. Scrolling is done by moving the node itself along y.
 */
#include "framework/entities/scroll_content.h"

#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"

MSVContent::MSVContent(const Ref<MEntity>& parent) : MEntityOf(MKey::MSVContent, parent) { FindParts(); }

MSVContent::MSVContent(host::Node& existing) : MEntityOf(existing) { FindParts(); }

// The rect and the size fitter are required, but the canvas is merely looked up, because the
// content of a scroll view has none and must still be wrapped.
void MSVContent::FindParts() {
  contentRectTransform = GetNode().Require<host::RectTransform>();
  contentSizeFitter = GetNode().Require<host::SizeFitter>();
  canvas = GetNode().Get<host::Canvas>();
}

// Works on the node alone and makes no wrapper. An existing grid is reused and its settings are
// overwritten, so a second call adds no second grid.
void MSVContent::ConvertToMSVContent(const Ref<MEntity>& mEntity, Padding padding, float cellSizeX, float cellSizeY,
                                     float spacingX, float spacingY) {
  auto& grid = mEntity->GetNode().GetOrAdd<host::GridLayout>();
  grid.SetPadding(padding);
  grid.SetCellSize({cellSizeX, cellSizeY});
  grid.SetColumnCount(3);
  grid.SetAlignment(Anchor::MiddleCenter);
  grid.SetSpacing({spacingX, spacingY});
}

// Fills the handle of the chosen layout only. A layout that is already on the node is taken over,
// and one of another kind is not removed.
MSVContent& MSVContent::SetLayout(Layout layout) {
  switch (layout) {
    case Layout::GRID:
      gridLayout = GetNode().GetOrAdd<host::GridLayout>();
      break;
    case Layout::HORIZONTAL:
      horizontalLayout = GetNode().GetOrAdd<host::HorizontalLayout>();
      break;
    case Layout::VERTICAL:
      verticalLayout = GetNode().GetOrAdd<host::VerticalLayout>();
      // Each call with VERTICAL switches the height expansion off again, so
      // SetVerticalLayoutConstraints has to come after it.
      verticalLayout->SetExpandHeight(false);
      break;
  }
  return *this;
}

MSVContent& MSVContent::SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY,
                                            Anchor alignment) {
  gridLayout->SetCellSize({cellSizeX, cellSizeY});
  gridLayout->SetSpacing({spacingX, spacingY});
  return SetGridAlignment(alignment);
}

MSVContent& MSVContent::SetGridColumnCount(int columnSize) {
  gridLayout->SetColumnCount(columnSize);
  return *this;
}

MSVContent& MSVContent::SetGridLayoutStartCorner(GridCorner corner) {
  gridLayout->SetStartCorner(corner);
  return *this;
}

MSVContent& MSVContent::SetGridPadding(float left, float right, float top, float bottom) {
  gridLayout->SetPadding({left, right, top, bottom});
  return *this;
}

MSVContent& MSVContent::SetGridAlignment(Anchor alignment) {
  gridLayout->SetAlignment(alignment);
  return *this;
}

MSVContent& MSVContent::SetVerticalLayoutParams(Anchor alignment, float spacing) {
  verticalLayout->SetAlignment(alignment);
  verticalLayout->SetSpacing(spacing);
  return *this;
}

MSVContent& MSVContent::SetVerticalLayoutConstraints(bool forceExpandWidth, bool forceExpandHeight) {
  verticalLayout->SetExpandWidth(forceExpandWidth);
  verticalLayout->SetExpandHeight(forceExpandHeight);
  return *this;
}

MSVContent& MSVContent::SetVerticalPadding(float left, float right, float top, float bottom) {
  verticalLayout->SetPadding({left, right, top, bottom});
  return *this;
}

// The component stays on the node with its settings, which is why EnableVLayoutGroup can simply
// switch it on again.
MSVContent& MSVContent::DisableVLayoutGroup() {
  verticalLayout->SetEnabled(false);
  return *this;
}

MSVContent& MSVContent::EnableVLayoutGroup() {
  verticalLayout->SetEnabled(true);
  return *this;
}

// The check lets a repeated call pass, as the handle is empty once the fitter is destroyed.
MSVContent& MSVContent::RemoveSizeFitter() {
  if (contentSizeFitter) contentSizeFitter->Destroy();
  return *this;
}

MSVContent& MSVContent::RemoveRaycaster() {
  if (auto* raycaster = GetNode().Get<host::Raycaster>()) raycaster->Destroy();
  return *this;
}

MSVContent& MSVContent::OverrideSorting(int order) {
  canvas->OverrideSorting(order);
  return *this;
}

// The child needs a canvas of its own, and the index must be that of an existing child. The canvas
// of this container plays no part.
MSVContent& MSVContent::OverrideSortingChild(int child, int order) {
  GetNode().Child(child).Require<host::Canvas>().OverrideSorting(order);
  return *this;
}

MSVContent& MSVContent::DisableCanvas() {
  canvas->SetEnabled(false);
  return *this;
}

MSVContent& MSVContent::EnableCanvas() {
  canvas->SetEnabled(true);
  return *this;
}

// Reuses the group if there is one, so later calls just change the alpha.
MSVContent& MSVContent::AddCanvasGroup(float alpha) {
  GetNode().GetOrAdd<host::CanvasGroup>().SetAlpha(alpha);
  return *this;
}

// Until this has run, GetImage has nothing to return, even if the node already carries an image.
MSVContent& MSVContent::AddImageComponent(const Ref<host::Sprite>& sprite) {
  image = GetNode().GetOrAdd<host::Image>();
  image->SetSprite(sprite);
  return *this;
}

// Also puts x back to 0, so any sideways shift of the content is lost.
MSVContent& MSVContent::SetScroll(float value) { return SetPosition(0, value); }

// Counts from the present place: at 120, a value of 30 scrolls to 150 and -30 back to 90.
MSVContent& MSVContent::ForceScroll(float value) { return SetScroll(GetPosition().y + value); }
