// The counter behind every countdown on screen.
#pragma once

#include "host/scene/behaviour.h"

class AMScriptableEvent;

/// The view of a countdown, which its counter calls after every tick.
class IMTimer {
 public:
  virtual ~IMTimer() = default;

  virtual void CheckEvents(int time) = 0;
  virtual void Update() = 0;
  virtual IMTimer& BindEvent(Ref<AMScriptableEvent> scriptedEvent, int atTime) = 0;
};

/// Counts whole game seconds down. It stands still while its node is hidden, and goes on when that is shown again.
class TimerController final : public host::Behaviour {
 public:
  /// Also undoes `Pause` and `DisableText`.
  void Initialize(int currentTime, Ref<IMTimer> listener);
  /// Starts one more count, whether or not one runs: two of them take two seconds off each second.
  void StartCounting();
  /// Does nothing. What ends a count is a time of 0.
  void StopCounting() {}

  /// A second that is under way still completes.
  void Pause() { canTick = false; }
  /// Starts again if the count has run out.
  void Resume();

  /// It stays true for a count that was ended from outside.
  bool HasStarted() const { return started; }
  int GetTime() const { return time; }
  void SetTime(int value) { time = value; }

  /// Whether each tick redraws the view.
  void RenderText() { renderText = true; }
  void DisableText() { renderText = false; }

 private:
  void OnActivate() override { StartCounting(); }
  Routine iCount();

  bool isInitialzed = false;
  int time = 0;
  WeakRef<IMTimer> timer;
  bool canTick = false;
  bool finished = false;
  bool started = false;
  bool renderText = false;
};
