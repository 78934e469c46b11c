// A running particle effect.
#pragma once

#include <optional>
#include <vector>

#include "host/particles/particle_effect.h"
#include "host/particles/particle_stream.h"
#include "host/scene/behaviour.h"

namespace host {

class Drawable;

/// Starts afresh each time its node is activated, and runs on game time while it is active.
class ParticleSystem final : public Behaviour {
 public:
  explicit ParticleSystem(Ref<ParticleEffect> shown)
      : effect(std::move(shown)), loops(effect->loops), order(effect->order) {}

  /// Whether the emitters start over when their time is up. At first it is as the template says.
  bool Loops() const { return loops; }
  void SetLoop(bool on) { loops = on; }
  /// The order among the canvases that the template gives, for a copy that stands over canvases sorted higher.
  void SetOrder(int value) { order = value; }

  int ParticleCount() const;
  void Draw(Painter& painter) const;
  /// A rectangle of the node's plane that holds all that `Draw` paints as the particles stand, where it knows one.
  std::optional<Rect> PaintedBounds() const;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override { streams.clear(); }
  void LateUpdate() override;

  void Begin();
  void Step(float seconds);
  void EmitUpTo(float to);

  /// What draws the particles, found once rather than in every frame; a copy of the node comes with its own.
  Handle<Drawable> drawable;
  Ref<ParticleEffect> effect;
  bool loops;
  std::optional<int> order;
  /// Empty until the first step after an activation.
  std::vector<ParticleStream> streams;
  /// Within the current pass.
  float time = 0;
  float emittedUpTo = 0;
  bool isFirstPass = true;
  Vec3 lastPosition{0};
  /// Whether the node has not been looked at since emitting was last left out, so that `lastPosition` is where it is.
  bool positionOwed = false;
};

}  // namespace host
