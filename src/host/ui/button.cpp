/*
 * Passes clicks on to the listeners and dims the node's graphic, if it has one, during a press.
 */
#include "host/ui/button.h"

#include <utility>

#include "host/scene/node.h"
#include "host/ui/graphic.h"

namespace host {

void Button::SetPressTint(bool on) {
  if (std::exchange(pressTint, on) != on) Edited();
  // Clears a tint already showing; switching it on mid-press shows nothing until the next press.
  if (!on) ShowPressed(false);
}

void Button::OnPointerDown(const PointerEvent&) { ShowPressed(pressTint); }

void Button::OnPointerUp(const PointerEvent&) { ShowPressed(false); }

void Button::OnPointerClick(const PointerEvent&) { onClick.Notify(); }

void Button::OnDeactivate() { ShowPressed(false); }

void Button::ShowPressed(bool pressed) {
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetDimmed(pressed);
}

}  // namespace host
