/*
 * Combines a scroll rect, a base image, a container image and the scrolled content into one
 * chained wrapper. Looks go to the two images, movement to the content, and gradual revealing to a
 * hider component that EnableScrollHider must attach before sections are added. A separate stack
 * of elements is taken down from its end by Pop.
 */
#include "framework/entities/scroll_view.h"

#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"

namespace {

// The fraction of the view's y scale that the container gets on top of it.
constexpr float kContainerExtraHeight = 0.2f;

}  // namespace

// The content node comes from the scroll rect, so that handle has to be filled before the content
// is wrapped.
MScrollView::MScrollView(const Ref<MEntity>& parent)
    : MEntityOf(MKey::MScrollView, parent),
      scrollRect(GetNode().Require<host::ScrollRect>()),
      baseImage(New<MImage>(GetNode())),
      container(New<MImage>(GetNode().Child(0))),
      content(New<MSVContent>(scrollRect->Content())) {}

MScrollView& MScrollView::SetBaseImage(const Ref<host::Sprite>& sprite) {
  baseImage->SetSprite(sprite);
  return *this;
}

MScrollView& MScrollView::SetSize(float width, float height) {
  baseImage->SetSize(width, height);
  return *this;
}

MScrollView& MScrollView::SetWidth(float width) { return SetSize(width, GetRectTransform().Size().y); }

MScrollView& MScrollView::SetOrder(int order) {
  GetCanvas().OverrideSorting(order);
  return *this;
}

MScrollView& MScrollView::CreateContainer(float pctOfBaseScale) {
  const Vec2 scale = GetScale();
  container->SetSprite(baseImage->GetImage().GetSprite());
  container->SetScale(scale.x + scale.x * pctOfBaseScale, scale.y + scale.y * kContainerExtraHeight);
  return *this;
}

// It is the container whose alpha becomes 0; the base image keeps its own.
MScrollView& MScrollView::MakeBaseTransparent() { return SetContainerAlpha(0); }

MScrollView& MScrollView::SetContainerAlpha(int value) {
  container->SetAlpha(value);
  return *this;
}

MScrollView& MScrollView::SetImageColor(Color color) {
  container->SetColor(color);
  return *this;
}

MScrollView& MScrollView::SetContainerTransform(float x, float y, float scale) {
  container->SetPosition(x, y).SetScale(scale);
  return *this;
}

MScrollView& MScrollView::SetContianerSize(float width, float height) {
  container->SetSize(width, height);
  return *this;
}

// Moves it to the last index, which is 3 with four children. The wrapper still refers to the same
// node, though that is no longer the first child.
MScrollView& MScrollView::SetContainerInFront() {
  container->SetHierarchyPosition(GetNode().ChildCount() - 1);
  return *this;
}

MScrollView& MScrollView::SetScroll(float value) {
  content->SetScroll(value);
  return *this;
}

MScrollView& MScrollView::ForceScroll(float value) {
  content->ForceScroll(value);
  return *this;
}

// Stops only the vertical movement by the player. SetScroll still works, as it moves the content
// directly.
MScrollView& MScrollView::DisableScroll() {
  scrollRect->SetVertical(false);
  return *this;
}

MScrollView& MScrollView::EnableScroll() {
  scrollRect->SetVertical(true);
  return *this;
}

// Switches off the whole scroll rect, which EnableScroll does not undo, since that sets only the
// vertical flag.
MScrollView& MScrollView::SetManualScroll() {
  scrollRect->SetEnabled(false);
  return *this;
}

MScrollView& MScrollView::EnableScrollPCBHider() {
  mScrollPCBHider = GetNode().GetOrAdd<::MScrollViewPCBHider>();
  return *this;
}

// The new hider starts with no sections, so they have to be added again after each call.
MScrollView& MScrollView::EnableScrollHider(float treshold) {
  // A former revealer would go on with sections that a refill has destroyed.
  if (mScrollViewHider) mScrollViewHider->Destroy();
  mScrollViewHider = GetNode().Add<::MScrollViewHider>();
  mScrollViewHider->SetScrollView(*this, treshold);
  return *this;
}

MScrollView& MScrollView::AddScrollElement(Ref<IMScrollHideable> element) {
  mScrollViewHider->AddElement(std::move(element));
  return *this;
}

MScrollView& MScrollView::ResetScrollHider() {
  mScrollViewHider->ResetToDefaults();
  return *this;
}

MScrollView& MScrollView::ClearScrollHider() {
  mScrollViewHider->Clear();
  return *this;
}

// Top is one past the last element. With Top at 3, index 2 is destroyed, Top becomes 2, and index
// 2 is erased. An empty stack is left alone.
MScrollView& MScrollView::Pop() {
  if (Top <= 0) return *this;
  MSVElements.at(Top - 1)->Destroy();
  --Top;
  MSVElements.erase(MSVElements.begin() + Top);
  return *this;
}

MScrollView& MScrollView::PopAll() {
  // The count is taken beforehand because every Pop shortens the vector.
  for (auto count = MSVElements.size(); count > 0; --count) Pop();
  return *this;
}

host::Canvas& MScrollView::GetCanvas() const { return GetNode().Require<host::Canvas>(); }
