// A countdown as text.
#pragma once

#include "domain/constants/constants_time.h"
#include "framework/view_kit.h"
#include "framework/widgets/timers/timer_controller.h"

/// Shows the time left, which never reads 0, and runs the command bound to a second as that is reached.
class PTimer final : public AMPrefab<PTimer>, public IMTimer {
 public:
  using Format = CONSTANTS_TIME::Format;
  using AMPrefab::AMPrefab;

  /// Sets the label, the time left and the time that `Start` counts from.
  PTimer& SetTime(int seconds);
  /// Sets only the time left.
  PTimer& OverrideTime(int seconds);
  int GetTime() const { return timer->GetTime(); }
  /// For the times set after this.
  PTimer& SetFormat(Format timeFormat);

  /// Started twice it counts double, so `Resume` one that `HasStarted`.
  PTimer& Start();
  bool HasStarted() const { return timer->HasStarted(); }
  PTimer& Pause();
  PTimer& Resume();
  /// Ends the count without running a command.
  PTimer& Stop();
  /// Ends the count and runs the command bound at 0, which stays bound.
  PTimer& ForceEnd();

  /// The first command bound to a second keeps it. It runs once, and may bind that second again.
  PTimer& BindEvent(Ref<AMScriptableEvent> scriptedEvent, int atTime) override;
  void CheckEvents(int seconds) override;
  void Update() override;

  /// Pauses the count and shows a text in its place.
  PTimer& SetText(std::string text);
  PTimer& ClearText();
  /// Whether the ticks are shown.
  PTimer& DisableText();
  PTimer& EnableText();

  PTimer& SetTimerSize(int fontSize);
  PTimer& SetFont(FontID font);
  PTimer& SetTextAlignment(Anchor alignment);
  /// Always opaque.
  PTimer& SetColor(Color color);
  PTimer& SetTextPosition(float x, float y);

  PTimer& EnableReduceAnimation();
  /// Flashes the seconds that were taken off, without changing the count. Throws before `EnableReduceAnimation`.
  PTimer& ReduceTime(int seconds);

 private:
  struct TimedEvents;

  void RenderPipeline() override;

  host::Handle<TimedEvents> events;
  Ref<MText> time;
  host::Handle<TimerController> timer;
  Ref<MText> timeToReduce;
  int value = 0;
  Format format = Format::H_Min;
};
