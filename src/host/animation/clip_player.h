// Plays keyframe clips on its node.
#pragma once

#include "host/animation/clip.h"
#include "host/scene/behaviour.h"

namespace host {

/// `Default` is once, unless the clip was authored to loop.
enum class WrapMode { Default, Once, Loop };

/// One clip at a time, on game time. The last sample of a clip is exact and stays. Deactivating the node stops it.
class ClipPlayer final : public Behaviour {
 public:
  /// Makes the clip the default one and starts it; with a negative speed, from its end. The node first moves in this
  /// frame's clip phase. On an inactive node it only becomes the default.
  void Play(Ref<Clip> clip, float speed = 1);
  /// Leaves everything where it is.
  void Stop();

  bool IsPlaying() const { return playing; }
  const Ref<Clip>& DefaultClip() const { return defaultClip; }
  float Time() const { return float(time); }
  float Speed() const { return speed; }

  /// Also for the clip that is running.
  WrapMode GetWrapMode() const { return wrapMode; }
  void SetWrapMode(WrapMode mode) { wrapMode = mode; }

  /// Whether the default clip, if there is one, plays again each time the node is activated. It starts on.
  bool PlaysAutomatically() const { return playAutomatically; }
  void SetPlayAutomatically(bool on) { playAutomatically = on; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void Animate() override;

  Ref<Clip> defaultClip;
  double time = 0;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  bool playing = false;
  bool playAutomatically = true;
};

}  // namespace host
