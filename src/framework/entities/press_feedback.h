// Components that make a button react to presses as well as clicks. `MButton` attaches them.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"
#include "host/scene/component.h"
#include "host/ui/pointer_handlers.h"

class MButton;

/// Plays a clip backwards to press the button, and forwards to release it.
class MBloop : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
 public:
  void SetAnimation(Ref<MButton> button, std::string name);
  bool IsHolding() const { return holding; }

  void OnPointerDown(const host::PointerEvent& event) override;
  void OnPointerUp(const host::PointerEvent& event) override;

 private:
  Ref<MButton> m_Button;
  std::string animationName;
  bool holding = false;
};

/// A bloop whose press also starts a pipeline, unless that is still running.
class MButtonEventsOld final : public MBloop {
 public:
  void SetPipeline(Ref<AMScriptablePipeline> OnHoldEvent) { pipeline = std::move(OnHoldEvent); }

  void OnPointerDown(const host::PointerEvent& event) override;

 private:
  Ref<AMScriptablePipeline> pipeline;
};

/// Runs one command at the press and another at the release.
class MButtonEvents final : public host::Component, public host::PointerDownHandler, public host::PointerUpHandler {
 public:
  void SetEvents(Ref<AMScriptableEvent> onDown, Ref<AMScriptableEvent> onUp);

  void OnPointerDown(const host::PointerEvent& event) override;
  void OnPointerUp(const host::PointerEvent& event) override;

 private:
  Ref<AMScriptableEvent> onDownEvent;
  Ref<AMScriptableEvent> onUpEvent;
};

/// Runs a command for a press and release with no drag between them.
class MButtonPreciseTap final : public host::Component,
                                public host::PointerDownHandler,
                                public host::PointerUpHandler,
                                public host::DragHandler {
 public:
  void Init(Ref<MButton> button, Ref<AMScriptableEvent> onUp, std::string name);
  void Lock() { SetEnabled(false); }
  void Unlock() { SetEnabled(true); }

  void OnPointerDown(const host::PointerEvent& event) override;
  void OnDrag(const host::PointerEvent& event) override;
  void OnPointerUp(const host::PointerEvent& event) override;

 private:
  Ref<MButton> m_Button;
  Ref<AMScriptableEvent> onUpEvent;
  std::string animationName;
  bool canExecute = false;
};
