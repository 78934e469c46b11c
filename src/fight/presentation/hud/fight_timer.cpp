/*
 * Shows the seconds left in a bout and changes the opponent's pacing flags, the gong and the red
 * pulse as they run down. The counting itself is done by a `TimerController`, which is given this
 * clock; `CheckEvents` takes a second and does all that is due at it. Set the time before
 * `InitializeController`, which passes on the stored value, and render before either.
 */
#include "fight/presentation/hud/fight_timer.h"

#include "domain/constants/constants_sounds.h"
#include "framework/audio/audio_player.h"
#include "framework/view_kit.h"
#include "host/scene/node.h"

namespace {

constexpr const char* kBloodClip = "bloodScreen";

// The seconds left at which something changes.
constexpr int kLongMatchCalm = 45;
constexpr int kCalm = 25;
constexpr int kNoMoreMirroring = 10;
constexpr int kLastSeconds = 5;

}  // namespace

void PFightTimer::RenderPipeline() {
  // Commands bound before rendering are dropped here.
  events.clear();
  root->SetName("Timer");
  timerText = MFactory::CreateMText(root, "", "value", 0, 0, 38);
  const Ref<MCanvas> blood = MFactory::NULL_WORLD(root)->OverrideSorting(8).SetName("blood");
  bloodScreen =
      MFactory::CreateMImage(blood, MSpriteCache::Get("FightUI_Texture_Blood_screen"), "bloodScreen", 4, -416, 1.82f);
  bloodScreen->SetAlpha(0).EnableAnimations().Animations().AddPreMadeAnimation("fight/bloodScreen");
  timer = root->GetNode().Add<TimerController>();
}

PFightTimer& PFightTimer::SetTime(int value) {
  EndGame = false;
  time = value;
  return After(timerText->SetText(IsTimed() ? std::to_string(value) : "*"));
}

// `SetTime` must come before `Resume`, which looks at the stored time to tell whether the match is
// timed.
PFightTimer& PFightTimer::SetAndResumeTime(int value) {
  timer->SetTime(value);
  return SetTime(value).Resume();
}

PFightTimer& PFightTimer::InitializeController() {
  timer->Initialize(time, *this);
  // The counter sets off by itself whenever it is shown again.
  if (!IsTimed()) timer->Pause();
  return *this;
}

PFightTimer& PFightTimer::Start() {
  if (IsTimed()) timer->StartCounting();
  return *this;
}

PFightTimer& PFightTimer::Pause() {
  if (IsTimed()) timer->Pause();
  return *this;
}

PFightTimer& PFightTimer::Resume() {
  if (IsTimed()) timer->Resume();
  return *this;
}

// An untimed match is left as it is: `EndGame` is not raised either.
PFightTimer& PFightTimer::Stop() { return IsTimed() ? TimesUp().Pause() : *this; }

// Only raises the flag; the counter and the text stay as they are.
PFightTimer& PFightTimer::TimesUp() { return After(EndGame = true); }

PFightTimer& PFightTimer::Agressive() {
  AgressiveAi = true;
  CanBecomeAgressive = true;
  return *this;
}

void PFightTimer::CalmOpponent() {
  AgressiveAi = false;
  CanBecomeAgressive = false;
  CanMirror = true;
}

PFightTimer& PFightTimer::BindEvent(Ref<AMScriptableEvent> scriptedEvent, int atTime) {
  return After(events.try_emplace(atTime, std::move(scriptedEvent)));
}

void PFightTimer::CheckEvents(int seconds) {
  // Keeps the "*" of an untimed match from being overwritten.
  if (seconds > kLongestTimedMatch) return;
  timerText->SetText(seconds);
  if (const auto bound = events.find(seconds); bound != events.end()) bound->second->Execute();
  // Comes before the calming below, so a `Limit` of 25 or 45 has no lasting effect: the flags are
  // raised and lowered again within the same call.
  if (seconds == Limit) Agressive();

  if (seconds == 0) {
    TimesUp().StopBlood();
  } else if (seconds > 0 && seconds <= kLastSeconds) {
    // The pulse is started once, at 5, and loops until 0, while the gong sounds at each second
    // from 5 to 1.
    if (seconds == kLastSeconds) PlayBlood();
    MAudioPlayer::Play(CONSTANTS_SOUNDS::GONG);
  } else if (seconds == kNoMoreMirroring) {
    CanMirror = false;
  } else if (seconds == kCalm || seconds == kLongMatchCalm) {
    if (seconds == kLongMatchCalm) EndGame = false;
    // Also allows mirroring again, which then lasts until 10.
    HideBlood().CalmOpponent();
  }
}

PFightTimer& PFightTimer::PlayBlood() {
  // Undoes the `Disable` of `HideBlood`, without which a second pulse would not be seen.
  bloodScreen->Enable();
  return After(bloodScreen->Animations().Play(kBloodClip, WrapMode::Loop));
}

PFightTimer& PFightTimer::StopBlood() {
  MCoroutine::Instance().Init(iStopBlood());
  return *this;
}

Routine PFightTimer::iStopBlood() {
  // Playing the clip once takes the place of the loop before the image is hidden.
  bloodScreen->Animations().Play(kBloodClip, WrapMode::Once);
  co_await WaitSeconds(0.1f);
  // The image may have gone during the wait.
  if (bloodScreen) HideBlood();
}

PFightTimer& PFightTimer::HideBlood() {
  bloodScreen->Disable();
  return *this;
}
