/*
 * Controls a canvas and the optional components on its node: a raycaster, a grid or vertical
 * layout, and a group that fades everything under it. Each `Add` method stores a handle that the
 * related setters then use without a check, so it must come first. Most methods change the host
 * component at once and return the canvas for chaining, while the fade goes on in a coroutine over
 * later frames.
 */
#include "framework/entities/canvas.h"

#include "framework/entities/entity_cache.h"
#include "framework/events/coroutine.h"
#include "host/scene/node.h"

namespace {

// A fade from 0 takes fifty of these steps; one that starts at 0.5 takes twenty-five.
constexpr float kFadeStep = 0.02f;
/// Fifty additions of a fiftieth fall short of 1 by a rounding error, which would cost a fifty-first step.
constexpr float kFadeRounding = 1e-4f;
/// Less than a frame, but it stands still with the game's time.
constexpr float kFadeStepSeconds = 0.0005f;

}  // namespace

// The flag only chooses which entity is built. Both kinds must carry a canvas and a rect
// transform.
MCanvas::MCanvas(bool isWorld, const Ref<MEntity>& parent)
    : MEntityOf(isWorld ? MKey::mCanvasWorld : MKey::mCanvasOverlay, parent),
      canvas(GetNode().Require<host::Canvas>()),
      rectTransform(GetNode().Require<host::RectTransform>()) {}

MCanvas& MCanvas::OverrideSorting(int order) {
  canvas->OverrideSorting(order);
  return *this;
}

MCanvas& MCanvas::DisableOverride() {
  canvas->SetOverridesSorting(false);
  return *this;
}

MCanvas& MCanvas::ChangeRenderMode(RenderMode renderMode) {
  canvas->SetMode(renderMode);
  return *this;
}

MCanvas& MCanvas::Hide() {
  canvas->SetEnabled(false);
  return *this;
}

MCanvas& MCanvas::Show() {
  canvas->SetEnabled(true);
  return *this;
}

MCanvas& MCanvas::AddRaycaster() {
  // An existing raycaster is reused, and one that was disabled is switched on again by the return
  // below.
  if (!graphicRaycaster) graphicRaycaster = GetNode().Add<host::Raycaster>();
  return EnableRaycaster();
}

MCanvas& MCanvas::RemoveRaycaster() {
  // The handle is emptied before the component is destroyed, so a later `AddRaycaster` adds a new
  // one instead of enabling the old. A second removal finds nothing to do.
  if (graphicRaycaster) std::exchange(graphicRaycaster, nullptr)->Destroy();
  return *this;
}

MCanvas& MCanvas::DisableRaycaster() {
  graphicRaycaster->SetEnabled(false);
  return *this;
}

MCanvas& MCanvas::EnableRaycaster() {
  graphicRaycaster->SetEnabled(true);
  return *this;
}

// The shared set-up chooses the horizontal axis, so the vertical one has to be set after it.
MCanvas& MCanvas::AddGridLayout() { return AddGridLayoutHorizontal().SetGridStartAxis(Axis::Vertical); }

MCanvas& MCanvas::AddGridLayoutHorizontal() {
  gridLayout = GetNode().GetOrAdd<host::GridLayout>();
  gridLayout->SetAlignment(host::Anchor::MiddleCenter);
  return SetGridStartAxis(Axis::Horizontal);
}

MCanvas& MCanvas::AddVerticalLayout() {
  verticalLayoutGroup = GetNode().GetOrAdd<host::VerticalLayout>();
  verticalLayoutGroup->SetExpandHeight(false);
  return *this;
}

MCanvas& MCanvas::SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, int columnCount) {
  return SetGridLayoutParams(cellSizeX, cellSizeY, spacingX, 0, columnCount);
}

MCanvas& MCanvas::SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY,
                                      int columnCount) {
  // All three write to the grid, so one of the grid's `Add` methods must have run.
  return SetCellSize(cellSizeX, cellSizeY).SetSpacing(spacingX, spacingY).SetColumnCount(columnCount);
}

MCanvas& MCanvas::SetCellSize(float x, float y) {
  gridLayout->SetCellSize({x, y});
  return *this;
}

MCanvas& MCanvas::SetSpacing(float x, float y) {
  gridLayout->SetSpacing({x, y});
  return *this;
}

MCanvas& MCanvas::SetColumnCount(int count) {
  gridLayout->SetColumnCount(count);
  return *this;
}

MCanvas& MCanvas::SetGridStartAxis(Axis axis) {
  gridLayout->SetStartAxis(axis);
  return *this;
}

// Only x is passed on, and the default of 0 replaces y: spacing of 10 by 4 incremented by 5
// becomes 15 by 0. There is no lower limit, so a large decrement makes the spacing negative.
MCanvas& MCanvas::Increment(float value) { return SetSpacing(gridLayout->Spacing().x + value); }

MCanvas& MCanvas::Decrement(float value) { return Increment(-value); }

MCanvas& MCanvas::AddCanvasGroup(float alpha) {
  // A group already on the node is reused, but its opacity is still set to `alpha`. Pass 0 to
  // prepare a full fade-in.
  canvasGroup = GetNode().GetOrAdd<host::CanvasGroup>();
  return SetCavnasGroupAlpha(alpha);
}

MCanvas& MCanvas::SetCavnasGroupAlpha(float alpha) {
  canvasGroup->SetAlpha(alpha);
  return *this;
}

MCanvas& MCanvas::FadeInCanvas() {
  // The fade is handed to the shared coroutine runner, so the chain goes on without waiting for
  // full opacity.
  MCoroutine::Instance().Init(iFadeIn());
  return *this;
}

Routine MCanvas::iFadeIn() {
  // The handle is tested again after every wait, since the group may have gone in the meantime. A
  // group already at 1 ends the loop at once.
  while (canvasGroup && canvasGroup->Alpha() < 1) {
    const float next = canvasGroup->Alpha() + kFadeStep;
    // Ends on exactly 1, the value that stops the loop, and never above it: from 0.99 the sum is
    // 1.01, and 1 is set.
    canvasGroup->SetAlpha(next >= 1 - kFadeRounding ? 1 : next);
    co_await WaitSeconds(kFadeStepSeconds);
  }
}
