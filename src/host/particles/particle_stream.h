// The living particles of one emitter.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "host/particles/emitter.h"

namespace host {

class Painter;

class ParticleStream {
 public:
  /// Where the emitting node is in the world, and where it was a step ago.
  struct Source {
    glm::mat4 localToWorld;
    Vec3 lastPosition;
  };

  /// The emitter must outlive the stream.
  explicit ParticleStream(const Emitter& emitter) : emitter(&emitter) {}

  /// Adds the particles that are due after `from` and up to `to`, in the seconds of the effect's pass.
  void Emit(float from, float to, bool isFirstPass, const Source& source);
  /// Whether `Emit` from then on, to any time, adds nothing.
  bool EmitsNothingAfter(float from, bool isFirstPass) const;
  void Move(float seconds);
  void Draw(Painter painter) const;
  /// Widens a rectangle of the node's plane to hold all that `Draw` paints as the particles stand; false, leaving it
  /// as it was, where they are painted in the world's space.
  bool WidenToHold(Rect& bounds) const;

  int Count() const { return int(particles.size()); }

 private:
  struct Particle {
    /// In the effect's own units, around the emitter's middle.
    Vec2 position{0};
    Vec2 velocity{0};
    Vec2 size{0};
    /// Where that middle is, and how long such a unit is, in the space that the particle is drawn in.
    Vec3 origin{0};
    float unit = 1;
    /// In radians, and radians a second.
    float rotation = 0;
    float spin = 0;
    float orbit = 0;
    float age = 0;
    float life = 1;
    const Sprite* sprite = nullptr;
    Color color;
  };

  Particle NewParticle() const;
  /// `lag` is how far back along the node's last move the particle is left, from 0 to 1.
  void Add(const Source& source, float lag);
  void Draw(Painter& painter, const Particle& particle) const;
  // What painting a particle and the bounds of the painting both work from, so that they agree.
  /// From 0 as it is born to 1 as it dies.
  static float LifeSpent(const Particle& particle);
  /// Its quad's sides as they are now, before the quad is turned.
  Vec2 SizeOf(const Particle& particle) const;
  /// The point of its quad that it is turned around, in the space that it is drawn in.
  static Vec3 PivotOf(const Particle& particle);

  const Emitter* emitter;
  std::vector<Particle> particles;
  /// The part of a particle that the flow has earned so far.
  float owed = 0;
};

}  // namespace host
