/*
 * Brings forth, moves and paints the living particles of one emitter. `Emit` works out how many
 * are due in a stretch of the pass, `NewParticle` rolls each one around the emitter's middle, and
 * `Add` settles it in the space that it will be drawn in. `Move` then ages them and drops those
 * whose life is over. `Draw` and `WidenToHold` both rely on `SizeOf` and `PivotOf`, so a change to
 * how a quad is placed has to reach both.
 */
#include "host/particles/particle_stream.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>
#include <random>

#include "host/render/painter.h"

namespace host {
namespace {

// Limits the living particles of a stream, and also how many the flow can ask for in one call.
constexpr int kMaxParticles = 1000;
constexpr Range kFullTurn{0, 360};

/// From 0 to 1. Effects have their own generator, so that showing one never changes what happens in the game.
float Chance() {
  // Seeded by default, so each run of the program starts the same sequence, which the streams
  // share.
  static std::minstd_rand generator;
  return float(generator() - generator.min()) / float(generator.max() - generator.min());
}

float Pick(Range range) { return Lerp(range.low, range.high, Chance()); }

template <class T>
const T& Pick(const std::vector<T>& choices) {
  // `Chance` can return exactly 1, which would index past the end: with 3 choices it gives 3, held
  // down to 2. The list must not be empty.
  return choices[std::min(std::size_t(Chance() * float(choices.size())), choices.size() - 1)];
}

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 Turned(Vec2 vector, float radians) {
  const Vec2 turn = Heading(radians);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// How long a unit of the node is in the world.
float UnitOf(const glm::mat4& localToWorld) { return glm::length(Vec3(localToWorld[1])); }

}  // namespace

void ParticleStream::Emit(float from, float to, bool isFirstPass, const Source& source) {
  if (emitter->forever && !isFirstPass) return;
  for (const Emitter::Burst& burst : emitter->bursts) {
    // `from` is left out and `to` is counted in, so a burst on the border of two stretches goes
    // off once.
    if (burst.time <= from || burst.time > to) continue;
    for (int i = 0; i < burst.count; ++i) Add(source, 0);
  }

  const float seconds = std::min(to, emitter->end) - std::max(from, emitter->start);
  if (seconds <= 0) return;
  float earned = emitter->rate * seconds;
  // `every` is a length in the node's units, while the distance below is measured in the world. A
  // gap of 0 turns emission by distance off.
  const float gap = emitter->every * UnitOf(source.localToWorld);
  if (gap > 0) earned += glm::distance(Vec3(source.localToWorld[3]), source.lastPosition) / gap;
  // At a rate of 10 over 0.25 seconds, 2.5 are earned: two set out and 0.5 stays owed. Their lags
  // are 1.5 / 2.5 = 0.6 and 0.5 / 2.5 = 0.2, the oldest first. Since `owed` is below 1 between
  // calls, a particle can be due only if `earned` is above 0, so the division holds.
  owed += earned;
  const int count = std::min(TruncateToInt(owed), kMaxParticles);
  owed = std::fmod(owed, 1.f);
  for (int i = count - 1; i >= 0; --i) Add(source, (float(i) + owed) / earned);
}

bool ParticleStream::EmitsNothingAfter(float from, bool isFirstPass) const {
  if (emitter->forever && !isFirstPass) return true;
  // Past its end, the flow's share of any later stretch is nothing.
  return from >= emitter->end &&
         std::ranges::all_of(emitter->bursts, [&](const Emitter::Burst& burst) { return burst.time <= from; });
}

ParticleStream::Particle ParticleStream::NewParticle() const {
  Particle particle;
  const Vec2 outward = Heading(glm::radians(Pick(kFullTurn)));
  // For a radius from 0 to 2 the pick runs from 0 to 4. Half of the picks lie below 2, thus within
  // a radius of 1.41, which encloses half of the disc.
  const Range radius = emitter->radius;
  // Squared, so that a disc is filled evenly.
  particle.position = outward * std::sqrt(Pick({radius.low * radius.low, radius.high * radius.high}));
  particle.position += emitter->box * Vec2{Chance() - 0.5f, Chance() - 0.5f};
  // A particle right in the middle has no direction to normalize, so it takes the random one.
  const Vec2 away = glm::length(particle.position) > 0 ? glm::normalize(particle.position) : outward;
  const Vec2 heading = emitter->direction ? Heading(glm::radians(Pick(*emitter->direction))) : away;
  particle.velocity = heading * Pick(emitter->speed);

  particle.sprite = &*Pick(emitter->sprites);
  particle.size = particle.sprite->Size();
  // The pick is the width, and the height keeps the sprite's proportions: 40 by 20 with a pick of
  // 10 becomes 10 by 5.
  if (emitter->size) particle.size *= Pick(*emitter->size) / particle.size.x;
  particle.origin = Vec3(emitter->offset, 0);
  particle.rotation = glm::radians(Pick(emitter->rotation));
  particle.spin = glm::radians(Pick(emitter->spin));
  particle.orbit = glm::radians(Pick(emitter->orbit));
  particle.life = Pick(emitter->life);
  particle.color = Pick(emitter->colors);
  return particle;
}

void ParticleStream::Add(const Source& source, float lag) {
  const glm::mat4& localToWorld = source.localToWorld;
  // In the world's space a node scaled to nothing would make the division by its unit below fail.
  if (Count() >= kMaxParticles || (emitter->worldSpace && UnitOf(localToWorld) == 0)) return;
  Particle& particle = particles.emplace_back(NewParticle());
  // Otherwise the particle keeps a unit of 1 and stays in the node's space, so it follows the
  // node.
  if (!emitter->worldSpace) return;

  // It sets out as the node is turned, mirrored and scaled now, and then goes its own way.
  particle.unit = UnitOf(localToWorld);
  // The unit is taken out here because `PivotOf` and `Draw` multiply by it again.
  const glm::mat2 turn = glm::mat2(localToWorld) / particle.unit;
  particle.position = turn * particle.position;
  particle.velocity = turn * particle.velocity;
  particle.origin = Vec3(localToWorld * glm::vec4(particle.origin, 1));
  particle.origin += (source.lastPosition - Vec3(localToWorld[3])) * lag;
}

void ParticleStream::Move(float seconds) {
  // An exponential, so that two half steps slow a particle by as much as one whole step.
  const float retained = std::exp(-emitter->drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity + emitter->gravity * seconds) * retained;
    particle.position += particle.velocity * seconds;
    if (particle.orbit != 0) {
      particle.position = Turned(particle.position, particle.orbit * seconds);
      particle.velocity = Turned(particle.velocity, particle.orbit * seconds);
    }
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    // The age wraps before it reaches the life, so the removal below passes these over, and later
    // passes need not emit them again.
    if (emitter->forever) particle.age = std::fmod(particle.age, particle.life);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleStream::Draw(Painter painter) const {
  painter.SetBlend(emitter->blend);
  if (emitter->worldSpace) painter.UseWorldSpace();
  for (const Particle& particle : particles) Draw(painter, particle);
}

bool ParticleStream::WidenToHold(Rect& bounds) const {
  // Asked before the space, so that a stream with nothing alive does not spoil the bounds of the
  // others.
  if (particles.empty()) return true;
  if (emitter->worldSpace) return false;
  // How far a corner can lie from the pivot, along a side and up another, in the particle's size: its quad is turned,
  // and the pivot's distance from the furthest corner holds for any turn.
  const Vec2 furthest = glm::max(glm::abs(emitter->pivot), glm::abs(Vec2(1) - emitter->pivot));
  for (const Particle& particle : particles) {
    const Vec2 pivot(PivotOf(particle));
    // With the pivot in its middle, a quad of 6 by 8 reaches length(3, 4) = 5.
    const float reach = glm::length(SizeOf(particle) * furthest) * std::abs(particle.unit);
    // With something to spare for how the corners are rounded as they are placed.
    const float spare = 1e-5f * (reach + std::abs(pivot.x) + std::abs(pivot.y));
    // A particle beyond what floats hold tells nothing of where it paints.
    if (!std::isfinite(pivot.x + pivot.y + reach + particle.origin.z) || particle.origin.z != 0) return false;
    bounds.min = glm::min(bounds.min, pivot - (reach + spare));
    bounds.max = glm::max(bounds.max, pivot + (reach + spare));
  }
  return true;
}

float ParticleStream::LifeSpent(const Particle& particle) { return particle.age / particle.life; }

Vec2 ParticleStream::SizeOf(const Particle& particle) const {
  const float t = LifeSpent(particle);
  Vec2 size = particle.size * Vec2(emitter->scale[0].At(t), emitter->scale[1].At(t));
  // A stretch of 0.5 at a speed of 4 adds 2 to the height.
  if (emitter->stretch) size.y += glm::length(particle.velocity) * *emitter->stretch;
  return size;
}

Vec3 ParticleStream::PivotOf(const Particle& particle) {
  return particle.origin + Vec3(particle.position * particle.unit, 0);
}

void ParticleStream::Draw(Painter& painter, const Particle& particle) const {
  const float t = LifeSpent(particle);
  const Vec2 size = SizeOf(particle);
  float rotation = particle.rotation;
  // A stretched particle is drawn along its way.
  if (emitter->stretch) rotation += std::atan2(-particle.velocity.x, particle.velocity.y);

  // An angle a takes the quad's height to (-sin a, cos a), hence the atan2(-x, y) above: for a
  // velocity of (1, 0) it is -90 degrees, which lays the height along (1, 0).
  const Vec3 right(Turned({size.x, 0}, rotation) * particle.unit, 0);
  const Vec3 up(Turned({0, size.y}, rotation) * particle.unit, 0);
  // Stepping back from the pivot by its share of each side keeps that point in place however the
  // quad is turned.
  const Vec3 corner = PivotOf(particle) - right * emitter->pivot.x - up * emitter->pivot.y;
  const auto faded = [t](std::uint8_t level, const Curve& curve) { return ToByte(level * curve.At(t)); };
  const Color color{faded(particle.color.r, emitter->tint[0]), faded(particle.color.g, emitter->tint[1]),
                    faded(particle.color.b, emitter->tint[2]), faded(particle.color.a, emitter->alpha)};
  painter.Quad(particle.sprite, {corner, corner + right, corner + right + up, corner + up}, color);
}

}  // namespace host
