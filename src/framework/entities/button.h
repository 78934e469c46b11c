// The wrapper of everything that can be tapped.
#pragma once

#include <string>

#include "framework/entities/image.h"
#include "host/ui/button.h"

namespace host {
class EventSystem;
}
class AMScriptableEvent;
class AMScriptablePipeline;
class BoundCommand;
class MBloop;
class MButtonEvents;
class MButtonEventsOld;
class MButtonPreciseTap;

/// A click flips `IsPressed`, runs the bound command and plays the click sound. The commands live on the button's node,
/// so they may hold the view that the button belongs to.
class MButton final : public MEntityOf<MButton> {
 public:
  explicit MButton(const Ref<MEntity>& parent);

  /// The switch of all interface input.
  static void EnableEvents();
  static void DisableEvents();
  static bool EventsEnabled();
  static host::EventSystem& GetEventSystem();

  /// Makes it react to clicks; the factory does this.
  MButton& AddDefaultListeners();
  /// Replaces the bound command.
  MButton& AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent);
  MButton& OverrideDefaultClickAudio(std::string sound);
  /// The two halves of a click.
  MButton& OnPressed();
  MButton& OnPressedAudio();
  /// Only runs the command; throws when none is bound.
  MButton& ForceExecute();
  MButton& DEBUG_BUTTON_PRESS() { return *this; }
  /// A latch: each click flips it, and `Disable` and `Hide` clear it.
  bool IsPressed() const { return isPressed; }

  /// Unlike an entity's, these leave it drawn and only switch its clicks.
  MButton& Disable();
  MButton& Enable();
  /// These switch the node.
  MButton& Hide();
  MButton& Show();
  /// No clicks, and faded; and back.
  MButton& TurnOff(int alpha = 120);
  MButton& TurnOn();
  MButton& SetSize(float width, float height);

  /// Takes the sprite shown now for off, and its "_Pressed" companion for on. The toggles throw before this.
  MButton& ActivateToggable();
  MButton& ToggleOn();
  MButton& ToggleOff();
  bool IsToggledOn() const { return toggled; }

  /// Press feedback by a clip under "buttonBloop/", in place of the tint.
  MButton& EnableBloopAndTrackHolding(const std::string& animationName);
  /// The same, and each press also starts the pipeline unless it is running.
  MButton& EnableBloopAndTrackHoldingOld(const std::string& animationName, Ref<AMScriptablePipeline> pipeline);
  MButton& UpdatePipeline(Ref<AMScriptablePipeline> pipeline);
  /// Throws without one of those two kinds of feedback.
  bool IsHolding() const;
  /// The clip, and a command for a press and release with no drag between them.
  MButton& AddPreciseTapEvent(const std::string& animationName, Ref<AMScriptableEvent> onUpEvent);
  MButton& AddDownAndUpEvents(Ref<AMScriptableEvent> onDownEvent, Ref<AMScriptableEvent> onUpEvent);
  /// No tint while it is pressed.
  MButton& DisableTransition();

  /// The button's own picture.
  const Ref<::MImage>& MImage() const { return mImage; }
  host::RectTransform& GetRectTransform() const { return mImage->GetRectTransform(); }
  host::Button& GetButton() const { return *button; }
  MButton& SetButton(host::Button& replacement);
  /// Throws before `AddPreciseTapEvent`. See press_feedback.h.
  MButtonPreciseTap& GetPreciseTap() const { return *buttonPreciseTap; }

 private:
  MButton& Toggle(bool on);
  void UseBloopClip(const std::string& animationName);

  bool isPressed = false;
  bool toggled = false;
  std::string originalImg;
  std::string toggableImg;
  std::string defaultOnClickSound;
  host::Handle<BoundCommand> bound;
  host::Handle<host::Button> button;
  Ref<::MImage> mImage;
  host::Handle<MBloop> buttonBloop;
  host::Handle<MButtonEvents> buttonEvents;
  host::Handle<MButtonPreciseTap> buttonPreciseTap;
  host::Handle<MButtonEventsOld> buttonEventsOld;
};
