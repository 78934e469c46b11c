/*
 * Reveals the sections of a list one at a time as its content moves down. AddElement hides what
 * lies beyond the first three, and Update compares the scroll position each frame with a limit
 * that grows with every reveal. The resets bring the counters and the sections back to the start,
 * but leave the scrolling itself to the caller.
 */
#include "framework/entities/scroll_hiders.h"

#include "framework/debug.h"
#include "framework/entities/scroll_view.h"
#include "framework/hooks.h"

void MScrollViewHider::SetScrollView(Ref<MScrollView> view, float distancePerSection) {
  scrollView = std::move(view);
  treshold = distancePerSection;
  lastScrollValue = Scroll();
  elements.clear();
}

void MScrollViewHider::AddElement(Ref<IMScrollHideable> element) {
  if (std::ssize(elements) >= kShownAtFirst) element->HideSection();
  elements.push_back(std::move(element));
}

// Starts from the present scroll position, so that only movement after this call counts. Swap mode
// stays as it was.
void MScrollViewHider::Clear() {
  elements.clear();
  nextToShow = kShownAtFirst;
  scrollIndex = 1;
  lastScrollValue = Scroll();
}

void MScrollViewHider::ResetToDefaults() {
  revealed = false;
  // The index grows with each reveal, so 1 means that there is nothing to hide again.
  if (scrollIndex == 1) return;
  lastScrollValue = 0;
  nextToShow = kShownAtFirst;
  scrollIndex = 1;
  for (int i = kShownAtFirst; i < std::ssize(elements); ++i) elements[i]->HideSection();
}

void MScrollViewHider::ForceResetToDefaults() {
  swapableUpdate = true;
  revealed = false;
  int counted = 0;
  for (int i = 0; i < std::ssize(elements); ++i) {
    IMScrollHideable& section = *elements[i];
    if (section.ShouldSkip()) {
      section.HideSection();
      continue;
    }
    counted < kShownAtFirst ? section.ShowSection() : section.HideSection();
    // The fourth section that counts is the next to reveal. With five sections of which index 1 is
    // skipped, 0, 2 and 3 are shown and nextToShow becomes 4.
    if (counted == kShownAtFirst) nextToShow = i;
    ++counted;
  }
  scrollIndex = 1;
  lastScrollValue = 0;
}

void MScrollViewHider::Update() {
  // With no sections this returns before the scroll view is touched, so an Update ahead of
  // SetScrollView does no harm.
  if (nextToShow >= std::ssize(elements)) return;
  const float scroll = Scroll();
  // With a distance of 500 the first reveal needs more than 500, the second more than 1000. One
  // frame reveals one section at most, even after a long jump.
  if (scroll > lastScrollValue && scroll > treshold * float(scrollIndex)) RevealNext();
  lastScrollValue = scroll;
}

void MScrollViewHider::RevealNext() {
  if (swapableUpdate) {
    MDebug::Log("next to show: " + std::to_string(nextToShow));
    // A section that stays hidden adds no height, so passing over it must cost no scrolling either; otherwise the
    // sections after many skipped ones could never be scrolled to.
    while (nextToShow < std::ssize(elements) && elements[nextToShow]->ShouldSkip()) ++nextToShow;
    if (nextToShow >= std::ssize(elements)) return;
  }
  // The copied Ref keeps the section alive and the counters are already moved on, should
  // ShowSection change the list.
  const Ref<IMScrollHideable> section = elements[nextToShow];
  ++nextToShow;
  ++scrollIndex;
  revealed = true;
  section->ShowSection();
}

float MScrollViewHider::Scroll() const { return scrollView->Content()->GetPosition().y; }

void MScrollViewPCBHider::OnBeginDrag(const host::PointerEvent& /*event*/) {
  if (FrameworkHooks::closeCardOptions) FrameworkHooks::closeCardOptions();
}
