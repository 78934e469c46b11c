// The clock of a bout.
#pragma once

#include <map>

#include "framework/views/prefab.h"
#include "framework/widgets/timers/timer_controller.h"

class MImage;
class MText;

/// Besides counting, it sounds the last seconds and keeps the flags that pace the opponent.
class PFightTimer final : public AMPrefab<PFightTimer>, public IMTimer {
 public:
  /// A longer match is untimed: the clock shows "*" and never runs.
  static constexpr int kLongestTimedMatch = 1000;

  using AMPrefab::AMPrefab;

  /// Shows the time, which `InitializeController` hands to the counter.
  PFightTimer& SetTime(int value);
  PFightTimer& InitializeController();
  PFightTimer& Start();
  /// For a clock that has counted before.
  PFightTimer& SetAndResumeTime(int value);
  PFightTimer& Pause();
  PFightTimer& Resume();
  /// Pauses it and calls the time up.
  PFightTimer& Stop();
  PFightTimer& TimesUp();
  PFightTimer& Agressive();
  int GetTime() const { return timer->GetTime(); }
  bool HasStarted() const { return timer->HasStarted(); }

  /// The first command bound to a second keeps it.
  PFightTimer& BindEvent(Ref<AMScriptableEvent> scriptedEvent, int atTime) override;
  void CheckEvents(int seconds) override;
  void Update() override {}
  PFightTimer& HideValue() { return *this; }

  /// The red pulse around the screen.
  PFightTimer& PlayBlood();
  PFightTimer& StopBlood();
  PFightTimer& HideBlood();

  /// Time is up.
  bool EndGame = false;
  /// Whether the opponent may play aggressively, and whether he may begin to now.
  bool AgressiveAi = false;
  bool CanBecomeAgressive = false;
  /// The second at which both are allowed.
  int Limit = 0;
  /// Whether the opponent may mirror the player.
  bool CanMirror = false;

 private:
  void RenderPipeline() override;
  bool IsTimed() const { return time <= kLongestTimedMatch; }
  void CalmOpponent();
  Routine iStopBlood();

  Ref<MText> timerText;
  std::map<int, Ref<AMScriptableEvent>> events;
  host::Handle<TimerController> timer;
  Ref<MImage> bloodScreen;
  int time = 0;
};
