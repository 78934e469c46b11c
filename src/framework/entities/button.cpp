/*
 * Wraps a host button together with its picture, its command and its press feedback. A click goes
 * from the host button through the listener to `OnPressed`, which flips the latch and runs the
 * command kept on the node, and then to `OnPressedAudio`. Feedback components are added to the
 * same node on demand, and the methods that use them expect the matching enabling call to have
 * come first.
 */
#include "framework/entities/button.h"

#include "domain/constants/constants_sounds.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/animations.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/bound_command.h"
#include "framework/entities/entity_cache.h"
#include "framework/entities/press_feedback.h"
#include "host/scene/node.h"
#include "host/ui/event_system.h"

MButton::MButton(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mButton, parent),
      defaultOnClickSound(CONSTANTS_SOUNDS::MENUCLICK),
      bound(GetNode().Add<BoundCommand>()),
      button(GetNode().Require<host::Button>()),
      mImage(New<::MImage>(GetNode())) {}

void MButton::EnableEvents() { GetEventSystem().SetEnabled(true); }

void MButton::DisableEvents() { GetEventSystem().SetEnabled(false); }

bool MButton::EventsEnabled() { return GetEventSystem().IsEnabled(); }

host::EventSystem& MButton::GetEventSystem() { return host::EventSystem::Current(); }

MButton& MButton::AddDefaultListeners() {
  // The listener holds its own reference to this wrapper, so a click still finds it when nobody
  // else kept one. Call this once per button: with two listeners a single click would flip the
  // latch twice and leave it unchanged.
  button->onClick.Add([self = Ref(*this)] { self->OnPressed().OnPressedAudio(); });
  return *this;
}

MButton& MButton::AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent) {
  bound->scriptedEvent = std::move(scriptableEvent);
  return *this;
}

MButton& MButton::OverrideDefaultClickAudio(std::string sound) {
  defaultOnClickSound = std::move(sound);
  return *this;
}

MButton& MButton::OnPressed() {
  // The latch flips before the command runs, so a command that reads `IsPressed` sees the new
  // state: true on the first click, false on the second.
  isPressed = !isPressed;
  bound->ExecuteIfAny();
  return *this;
}

MButton& MButton::OnPressedAudio() {
  // In a click this comes after the command, so a command that overrides the sound already changes
  // this one.
  MAudioPlayer::Play(defaultOnClickSound);
  return *this;
}

MButton& MButton::ForceExecute() {
  bound->scriptedEvent->Execute();
  return *this;
}

MButton& MButton::Disable() {
  // Without a host button the call ends here, and the latch keeps its state as well.
  if (!button) return *this;
  button->SetEnabled(false);
  isPressed = false;
  return *this;
}

MButton& MButton::Enable() {
  if (button) button->SetEnabled(true);
  return *this;
}

MButton& MButton::Hide() {
  // The qualified name matters: this class's own `Disable` switches only the clicks, whereas the
  // entity's switches the node.
  MEntity::Disable();
  isPressed = false;
  return *this;
}

MButton& MButton::Show() {
  MEntity::Enable();
  return *this;
}

// Unlike `Disable`, this leaves the latch as it was. `TurnOn` goes back to full opacity, 255, not
// to the alpha from before the call.
MButton& MButton::TurnOff(int alpha) {
  button->SetEnabled(false);
  mImage->SetAlpha(alpha);
  return *this;
}

MButton& MButton::TurnOn() {
  button->SetEnabled(true);
  mImage->SetAlpha(255);
  return *this;
}

MButton& MButton::SetSize(float width, float height) {
  mImage->SetSize(width, height);
  return *this;
}

MButton& MButton::ActivateToggable() {
  originalImg = mImage->GetSpriteName();
  // A sprite named "Shop" gets "Shop_Pressed" as its on picture. Call this while the off picture
  // is showing, since the current name becomes the base of both.
  toggableImg = originalImg + "_Pressed";
  return *this;
}

MButton& MButton::ToggleOn() { return Toggle(true); }

MButton& MButton::ToggleOff() { return Toggle(false); }

MButton& MButton::Toggle(bool on) {
  // An empty name means that `ActivateToggable` has not run. The check comes before `toggled`
  // changes, so a throw leaves the state intact.
  if (originalImg.empty()) throw std::logic_error("The button has not been made toggable");
  toggled = on;
  mImage->SetSprite(MSpriteCache::Get(on ? toggableImg : originalImg));
  return *this;
}

MButton& MButton::EnableBloopAndTrackHolding(const std::string& animationName) {
  UseBloopClip(animationName);
  // A repeated call keeps the component and only gives it the new animation.
  if (!buttonBloop) buttonBloop = GetNode().Add<MBloop>();
  buttonBloop->SetAnimation(*this, animationName);
  return *this;
}

MButton& MButton::EnableBloopAndTrackHoldingOld(const std::string& animationName, Ref<AMScriptablePipeline> pipeline) {
  UseBloopClip(animationName);
  buttonEventsOld = GetNode().GetOrAdd<MButtonEventsOld>();
  buttonEventsOld->SetAnimation(*this, animationName);
  // The component has to be in place by now, because `UpdatePipeline` writes straight to it.
  return UpdatePipeline(std::move(pipeline));
}

MButton& MButton::UpdatePipeline(Ref<AMScriptablePipeline> pipeline) {
  buttonEventsOld->SetPipeline(std::move(pipeline));
  return *this;
}

// If both kinds of feedback are present, the newer `buttonBloop` alone decides.
bool MButton::IsHolding() const { return buttonBloop ? buttonBloop->IsHolding() : buttonEventsOld->IsHolding(); }

MButton& MButton::AddPreciseTapEvent(const std::string& animationName, Ref<AMScriptableEvent> onUpEvent) {
  UseBloopClip(animationName);
  buttonPreciseTap = GetNode().Add<MButtonPreciseTap>();
  buttonPreciseTap->Init(*this, std::move(onUpEvent), animationName);
  return *this;
}

MButton& MButton::AddDownAndUpEvents(Ref<AMScriptableEvent> onDownEvent, Ref<AMScriptableEvent> onUpEvent) {
  buttonEvents = GetNode().GetOrAdd<MButtonEvents>();
  buttonEvents->SetEvents(std::move(onDownEvent), std::move(onUpEvent));
  return *this;
}

MButton& MButton::DisableTransition() {
  button->SetPressTint(false);
  return *this;
}

// Only the handle changes. Listeners added earlier stay with the previous host button, and the
// command and picture stay those of this node.
MButton& MButton::SetButton(host::Button& replacement) {
  button = replacement;
  return *this;
}

void MButton::UseBloopClip(const std::string& animationName) {
  // The name "soft" would load "buttonBloop/soft". The tint then goes off, so that the clip is the
  // only press feedback.
  EnableAnimations().Animations().AddPreMadeAnimation("buttonBloop/" + animationName);
  DisableTransition();
}
