#include "host/particles/particle_effect.h"

#include <algorithm>

#include "host/assets/assets.h"
#include "host/particles/particle_system.h"
#include "host/scene/node.h"

namespace host {
namespace {

void Read(ParticleEffect& effect, const Json& definition) {
  definition.RequireOnly({"about", "duration", "prewarm", "loop", "order", "emitters"});
  const float statedDuration = definition["duration"].FloatOr(1);
  if (statedDuration <= 0) throw JsonError("The duration must be above 0");
  effect.duration = statedDuration;
  effect.prewarm = definition["prewarm"].FloatOr(0);
  effect.loops = definition["loop"].BoolOr(false);
  if (!definition["order"].IsNull()) effect.order = definition["order"].AsInt();
  for (const auto& [name, settings] : definition["emitters"].AsObject()) {
    if (settings.IsNull()) continue;
    const Emitter& emitter = effect.emitters.emplace_back(Emitter::FromJson(settings, statedDuration));
    effect.duration = std::max(effect.duration, emitter.end);
    for (const Emitter::Burst& burst : emitter.bursts) effect.duration = std::max(effect.duration, burst.time);
  }
}

}  // namespace

Ref<ParticleEffect> ParticleEffect::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  const std::optional<Json> definition = assets::ReadJson(file);
  return definition ? FromJson(assets::NameOf(file), *definition) : nullptr;
}

Ref<ParticleEffect> ParticleEffect::FromJson(std::string name, const Json& definition) {
  const auto effect = New<ParticleEffect>();
  effect->name = std::move(name);
  try {
    Read(*effect, definition);
  } catch (const std::exception& failure) {
    throw JsonError("The particle effect " + effect->name + " is malformed. " + failure.what());
  }
  return effect;
}

Node& ParticleEffect::Spawn(Node* parent) {
  Node& node = Node::Create(name, parent);
  node.SetActive(false);
  node.Add<ParticleSystem>(*this);
  return node;
}

}  // namespace host
