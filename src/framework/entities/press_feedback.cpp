/*
 * Turns pointer events on a button into clips and commands. The components are set up first
 * through their setter or Init, and the host then calls the pointer handlers. A clip runs in
 * reverse at the press and forwards at the release, so one clip serves both.
 */
#include "framework/entities/press_feedback.h"

#include "framework/effects/animations.h"
#include "framework/entities/button.h"

namespace {

/// Where every bloop clip starts.
constexpr float kPressedScale = 0.95f;

}  // namespace

void MBloop::SetAnimation(Ref<MButton> button, std::string name) {
  m_Button = std::move(button);
  animationName = std::move(name);
}

void MBloop::OnPointerDown(const host::PointerEvent& /*event*/) {
  m_Button->Animations().Reverse(animationName);
  holding = true;
}

void MBloop::OnPointerUp(const host::PointerEvent& /*event*/) {
  m_Button->Animations().Play(animationName);
  holding = false;
}

// The base handler is called explicitly, since this override would otherwise lose the press clip
// and the holding flag.
void MButtonEventsOld::OnPointerDown(const host::PointerEvent& event) {
  MBloop::OnPointerDown(event);
  if (pipeline && !pipeline->IsRunning()) pipeline->Execute();
}

void MButtonEvents::SetEvents(Ref<AMScriptableEvent> onDown, Ref<AMScriptableEvent> onUp) {
  onDownEvent = std::move(onDown);
  onUpEvent = std::move(onUp);
}

// Either command may be left empty, and that half of the press then does nothing.
void MButtonEvents::OnPointerDown(const host::PointerEvent& /*event*/) {
  if (onDownEvent) onDownEvent->Execute();
}

void MButtonEvents::OnPointerUp(const host::PointerEvent& /*event*/) {
  if (onUpEvent) onUpEvent->Execute();
}

void MButtonPreciseTap::Init(Ref<MButton> button, Ref<AMScriptableEvent> onUp, std::string name) {
  m_Button = std::move(button);
  onUpEvent = std::move(onUp);
  animationName = std::move(name);
}

void MButtonPreciseTap::OnPointerDown(const host::PointerEvent& /*event*/) {
  m_Button->Animations().Reverse(animationName);
  canExecute = true;
}

// Plays the release only once the press clip has come to rest at exactly 0.95. At 0.97 nothing is
// played yet, but a later drag event can still find 0.95. The tap is given up in either case.
void MButtonPreciseTap::OnDrag(const host::PointerEvent& /*event*/) {
  if (m_Button->GetScale().x == kPressedScale) m_Button->Animations().Play(animationName);
  canExecute = false;
}

void MButtonPreciseTap::OnPointerUp(const host::PointerEvent& event) {
  // A press that a swipe of the pages took over, or that the input switch cut short, is no tap.
  if (onUpEvent && canExecute && !event.cancelled) onUpEvent->Execute();
}
