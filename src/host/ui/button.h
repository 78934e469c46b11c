// A node that can be clicked.
#pragma once

#include "host/scene/component.h"
#include "host/ui/listeners.h"
#include "host/ui/pointer_handlers.h"

namespace host {

/// Its node's graphic is what catches the touch, so a disabled button still swallows it.
class Button final : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Listeners<> onClick;

  /// Whether the node's graphic darkens while it is pressed. It starts on.
  bool HasPressTint() const { return pressTint; }
  void SetPressTint(bool on);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnDeactivate() override;
  void ShowPressed(bool pressed);

  bool pressTint = true;
};
template <>
inline constexpr bool kTellsOfEveryChange<Button> = true;

}  // namespace host
