/*
 * Keeps the playing animation and those waiting in one deque, whose front is the current entry.
 * `Set`, `Seek` and `Update` change the front and then pose the skeleton from it, while `Queue`
 * only appends when the track is in use. `Init` has to come first, since poses and animation
 * lookups go through the skeleton it makes.
 */
#include "host/skeleton/skeleton_player.h"

#include <algorithm>
#include <cmath>

#include "host/scene/frame_time.h"

namespace host {
namespace {

/// How many times the entry has reached its end.
int Completions(const TrackEntry& entry) {
  const float duration = entry.animation->duration;
  if (entry.trackTime <= 0 || entry.trackTime < duration) return 0;
  // A 2 second loop at track time 5 counts 2; without looping the count stays at 1.
  return entry.loop && duration > 0 ? TruncateToInt(entry.trackTime / duration) : 1;
}

}  // namespace

float TrackEntry::AnimationTime() const {
  const float duration = animation->duration;
  // At track time 5 a 2 second animation stands at 1 when it loops, and is held at 2 when it does
  // not.
  return loop && duration > 0 ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

void SkeletonPlayer::Init() {
  entries.clear();
  skeleton.emplace(setup.data);
  if (!setup.skin.empty()) skeleton->SetSkin(setup.data->Skin(setup.skin));
  Set(setup.animation, setup.loop);
}

Skeleton& SkeletonPlayer::GetSkeleton() { return skeleton.value(); }

const Skeleton& SkeletonPlayer::GetSkeleton() const { return skeleton.value(); }

void SkeletonPlayer::Set(std::string_view animation, bool loop) {
  if (animation.empty()) {
    entries.clear();
  } else {
    entries = {{&GetSkeleton().Data().Animation(animation), loop}};
  }
  Pose();
}

void SkeletonPlayer::Queue(std::string_view animation, bool loop, float delay) {
  if (entries.empty()) return Set(animation, loop);
  entries.push_back(
      {&GetSkeleton().Data().Animation(animation), loop, delay > 0 ? delay : entries.back().animation->duration});
}

void SkeletonPlayer::Seek(float trackTime) {
  if (entries.empty()) return;
  entries.front().trackTime = trackTime;
  Pose();
}

const TrackEntry& SkeletonPlayer::CurrentEntry() const {
  if (entries.empty()) throw std::logic_error("No animation is playing");
  return entries.front();
}

void SkeletonPlayer::Update() {
  if (entries.empty()) return;
  const int completionsBefore = Completions(entries.front());
  entries.front().trackTime = std::max(0.f, entries.front().trackTime + time::Delta() * speed);
  // Taken before the queue moves on, as the front may then be another entry.
  const bool completed = Completions(entries.front()) > completionsBefore;

  while (entries.size() > 1 && entries[0].trackTime >= entries[1].delay) {
    // The overshoot carries over: a front at 2.3 with a delay of 2 starts the next at 0.3, which
    // may already be enough to pass that one too.
    entries[1].trackTime = entries[0].trackTime - entries[1].delay;
    entries.pop_front();
  }
  Pose();

  if (!completed) return;
  // Runs over a copy, so that a listener may add another without upsetting the loop.
  for (const auto& listener : std::vector(completionListeners)) listener();
}

void SkeletonPlayer::Pose() {
  if (entries.empty()) {
    GetSkeleton().Pose(nullptr, 0);
  } else {
    GetSkeleton().Pose(entries.front().animation, entries.front().AnimationTime());
  }
}

}  // namespace host
