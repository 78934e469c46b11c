// Plays animations on a skeleton. A `SkeletonMesh` or `SkeletonGraphic` on the same node draws it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/behaviour.h"
#include "host/skeleton/skeleton.h"

namespace host {

/// An animation that is playing, or queued to.
struct TrackEntry {
  const SkeletonAnimation* animation = nullptr;
  bool loop = false;
  /// Animation seconds from the start of the entry before it.
  float delay = 0;
  /// Animation seconds since its own start; it runs on past the end.
  float trackTime = 0;

  /// The position inside the animation.
  float AnimationTime() const;
};

/// One track, with a queue. A change of animation is a cut, and is posed at once.
class SkeletonPlayer final : public Behaviour {
 public:
  /// What `Init` makes the skeleton from. An empty skin or animation name means none.
  struct Setup {
    Ref<const SkeletonData> data;
    std::string skin;
    std::string animation;
    bool loop = false;
  } setup;

  /// Replaces the skeleton and empties the track. Throws without data, and for an unknown skin or animation.
  void Init();
  bool IsInitialized() const { return skeleton.has_value(); }
  /// Throws before `Init`, like everything below that needs the skeleton.
  Skeleton& GetSkeleton();
  const Skeleton& GetSkeleton() const;

  /// Starts the animation now and drops the queue. An empty name clears the track; an unknown one throws.
  void Set(std::string_view animation, bool loop);
  /// Starts it `delay` animation seconds after the start of the last entry, or with no delay when that one ends.
  /// On an empty track it starts now.
  void Queue(std::string_view animation, bool loop, float delay);
  /// Moves the current entry to a track time.
  void Seek(float trackTime);

  bool HasCurrent() const { return !entries.empty(); }
  /// Throws on an empty track.
  const TrackEntry& CurrentEntry() const;
  /// The current entry and those queued behind it.
  const std::deque<TrackEntry>& Entries() const { return entries; }

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  /// Called when an animation reaches its end, each time round for a loop. It lasts through `Init`.
  void AddCompletionListener(std::function<void()> listener) { completionListeners.push_back(std::move(listener)); }

 private:
  void Update() override;
  void OnDestroy() override { completionListeners.clear(); }
  void Pose();

  std::optional<Skeleton> skeleton;
  std::deque<TrackEntry> entries;
  std::vector<std::function<void()>> completionListeners;
  float speed = 1;
};

}  // namespace host
