#include "host/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

#include "host/render/drawable.h"
#include "host/render/painter.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"

namespace host {
namespace {

/// Any time below 0, so that what is due at 0 is emitted.
constexpr float kBeforePass = -1;
constexpr float kPrewarmStep = 1.f / 30;

class ParticleDrawable final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    if (const auto* system = GetNode().Get<ParticleSystem>()) system->Draw(painter);
  }
  std::optional<Rect> PaintedBounds() const override {
    const auto* system = GetNode().Get<ParticleSystem>();
    return system ? system->PaintedBounds() : Rect{};
  }
  /// The particles move in every frame without changing their node.
  bool PaintedBoundsChangeUntold() const override { return true; }
};

/// Whether a canvas is on the node or above it, asked in every frame: the class is final, so its identity tells it
/// apart much faster than a cast.
bool UnderCanvas(const Node& node) {
  for (const Node* each = &node; each; each = each->Parent()) {
    for (const Ref<Component>& component : each->Components()) {
      if (typeid(*component) == typeid(Canvas)) return true;
    }
  }
  return false;
}

}  // namespace

int ParticleSystem::ParticleCount() const {
  int count = 0;
  for (const ParticleStream& stream : streams) count += stream.Count();
  return count;
}

void ParticleSystem::Draw(Painter& painter) const {
  for (const ParticleStream& stream : streams) stream.Draw(painter);
}

std::optional<Rect> ParticleSystem::PaintedBounds() const {
  const float inf = std::numeric_limits<float>::infinity();
  Rect bounds{Vec2(inf), Vec2(-inf)};
  for (const ParticleStream& stream : streams) {
    if (!stream.WidenToHold(bounds)) return std::nullopt;
  }
  // None painted.
  if (bounds.min.x > bounds.max.x) return Rect{};
  return bounds;
}

void ParticleSystem::OnCreate() { GetNode().GetOrAdd<ParticleDrawable>(); }

void ParticleSystem::OnActivate() { streams.clear(); }

void ParticleSystem::LateUpdate() {
  if (streams.empty()) Begin();
  Step(time::Delta());
  const bool needsOwnOrder = !order && !UnderCanvas(GetNode());
  if (!drawable || &drawable->GetNode() != &GetNode()) drawable = &GetNode().Require<ParticleDrawable>();
  drawable->SetSortingOrder(needsOwnOrder ? 0 : order);
}

void ParticleSystem::Begin() {
  for (const Emitter& emitter : effect->emitters) streams.emplace_back(emitter);
  time = 0;
  emittedUpTo = kBeforePass;
  isFirstPass = true;
  lastPosition = GetNode().WorldPosition();
  positionOwed = false;
  for (int i = 0; i < RoundToInt(effect->prewarm / kPrewarmStep); ++i) Step(kPrewarmStep);
}

void ParticleSystem::Step(float seconds) {
  // Most streams of a bout's effects have long run out, and their drag would be worked out for nothing.
  for (ParticleStream& stream : streams) {
    if (stream.Count() > 0) stream.Move(seconds);
  }
  time += seconds;
  if (loops && time >= effect->duration) {
    EmitUpTo(time);
    time = std::fmod(time, effect->duration);
    emittedUpTo = kBeforePass;
    isFirstPass = false;
  }
  EmitUpTo(time);
}

void ParticleSystem::EmitUpTo(float to) {
  // An effect that has emitted all it will, as most of a bout's have, needs no place in the world. It emits again only
  // from the start of a new pass, in the step that began it, which is also where the node was when this was left out.
  const auto spent = [&](const ParticleStream& stream) { return stream.EmitsNothingAfter(emittedUpTo, isFirstPass); };
  if (std::ranges::all_of(streams, spent)) {
    emittedUpTo = to;
    positionOwed = true;
    return;
  }
  if (std::exchange(positionOwed, false)) lastPosition = GetNode().WorldPosition();
  const ParticleStream::Source source{GetNode().WorldMatrix(), lastPosition};
  for (ParticleStream& stream : streams) stream.Emit(emittedUpTo, to, isFirstPass, source);
  emittedUpTo = to;
  lastPosition = GetNode().WorldPosition();
}

}  // namespace host
