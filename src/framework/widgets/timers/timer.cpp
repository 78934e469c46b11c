/*
 * Joins a label, a counter component and a table of commands into one countdown. Start hands
 * `value` to the counter, which after a tick calls Update to redraw the label and then CheckEvents
 * to run the command that is due. The time left is held by the counter. Rendering has to come
 * first, as it adds the counter and the table to the root's node.
 */
#include "framework/widgets/timers/timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "domain/constants/translation_defaults.h"
#include "host/scene/node.h"

/// The commands often hold the view that holds the timer. Kept on the node, they go when the node does.
struct PTimer::TimedEvents final : host::Component {
  // Keyed by the seconds left, with one command for each key.
  std::map<int, Ref<AMScriptableEvent>> bySecond;
};

void PTimer::RenderPipeline() {
  time = MFactory::CreateMText(root, "", "time", 0, 0, 70);
  timer = root->GetNode().Add<TimerController>();
  events = root->GetNode().Add<TimedEvents>();
}

PTimer& PTimer::SetTime(int seconds) {
  // A wait already over reads as none, never as a time below zero.
  time->SetText(CONSTANTS_TIME::CalcuateTime(std::max(seconds, 0), format));
  // Update comes through here too, so the start value follows the drawn ticks: once 10 has run
  // down to 7, Start counts from 7.
  value = seconds;
  return OverrideTime(seconds);
}

PTimer& PTimer::OverrideTime(int seconds) {
  timer->SetTime(seconds);
  return *this;
}

PTimer& PTimer::SetFormat(Format timeFormat) {
  format = timeFormat;
  return *this;
}

PTimer& PTimer::Start() {
  timer->Initialize(value, *this);
  timer->StartCounting();
  return *this;
}

PTimer& PTimer::Pause() {
  timer->Pause();
  return *this;
}

PTimer& PTimer::Resume() {
  timer->Resume();
  return *this;
}

// A count in mid-second finds the 0 when its wait is over, and leaves without calling CheckEvents.
PTimer& PTimer::Stop() { return OverrideTime(0); }

PTimer& PTimer::ForceEnd() {
  Stop();
  if (events->bySecond.contains(0)) events->bySecond.at(0)->Execute();
  return *this;
}

PTimer& PTimer::BindEvent(Ref<AMScriptableEvent> scriptedEvent, int atTime) {
  events->bySecond.try_emplace(atTime, std::move(scriptedEvent));
  return *this;
}

void PTimer::CheckEvents(int seconds) {
  // Unbound before it runs, so that it can bind its own second again.
  if (const auto due = events->bySecond.extract(seconds)) due.mapped()->Execute();
}

void PTimer::Update() {
  // The tick to 0 is not drawn: a count from 3 goes on to show 2 and 1, and then keeps the 1.
  if (GetTime() > 0) SetTime(GetTime());
}

PTimer& PTimer::SetText(std::string text) {
  timer->Pause();
  time->SetText(std::move(text));
  return *this;
}

PTimer& PTimer::ClearText() { return After(time->SetText("")); }

PTimer& PTimer::DisableText() {
  // Only the redrawing stops; the count goes on and still runs its commands.
  timer->DisableText();
  return ClearText();
}

PTimer& PTimer::EnableText() {
  timer->RenderText();
  return *this;
}

PTimer& PTimer::SetTimerSize(int fontSize) { return After(time->SetFontSize(fontSize)); }

PTimer& PTimer::SetFont(FontID font) { return After(time->SetFont(font)); }

PTimer& PTimer::SetTextAlignment(Anchor alignment) { return After(time->SetAlignment(alignment)); }

PTimer& PTimer::SetColor(Color color) { return After(time->SetColor(color, 255)); }

PTimer& PTimer::SetTextPosition(float x, float y) { return After(time->SetPosition(x, y)); }

PTimer& PTimer::EnableReduceAnimation() {
  root->EnableAnimations().Animations().AddPreMadeAnimation("timer/reduceTime").PlayAutomatically(false);
  timeToReduce = MFactory::CreateMText(root, "", "timeToReduce", -225, 44, 80)->SetFont(FontID::RED);
  timeToReduce->Disable();
  return *this;
}

PTimer& PTimer::ReduceTime(int seconds) {
  timeToReduce->SetText(fmt::format("-{}{}", seconds, TranslationDefaults::lblSec));
  // The clip goes by the last part of the path it was added from.
  root->Animations().Play("reduceTime");
  return *this;
}
