#include "host/particles/particle_effect.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>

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

/// A file's turn on the thread that reads ahead. Whichever thread takes it first reads it.
struct ReadingAhead {
  explicit ReadingAhead(std::string file) : file(std::move(file)) {}

  const std::string file;
  std::atomic<bool> taken = false;
  std::promise<std::optional<Json>> read;
};

/// By file, the readings asked for, and what those that were taken or loaded say. Main thread only.
struct ReadAheadFiles {
  std::map<std::string, std::shared_ptr<ReadingAhead>, std::less<>> waiting;
  std::map<std::string, Json, std::less<>> read;
  /// What a thread of the last readings holds is let go of when the next is started or at the end.
  std::vector<std::future<void>> readers;
};

ReadAheadFiles& ReadAheadOnes() {
  static ReadAheadFiles files;
  return files;
}

/// By file, the effects made, for as long as anyone holds them. Main thread only.
std::map<std::string, WeakRef<ParticleEffect>, std::less<>>& MadeOnes() {
  static std::map<std::string, WeakRef<ParticleEffect>, std::less<>> made;
  return made;
}

/// What a file read ahead says, kept; none for a file not read ahead. The parsing, not the making of its emitters, is
/// what takes long, and the emitters' sprites may be loaded only on the main thread.
const Json* ReadAheadDefinition(const std::string& file) {
  ReadAheadFiles& ahead = ReadAheadOnes();
  if (const auto found = ahead.read.find(file); found != ahead.read.end()) return &found->second;
  const auto waiting = ahead.waiting.find(file);
  if (waiting == ahead.waiting.end()) return nullptr;
  const std::shared_ptr<ReadingAhead> reading = std::move(waiting->second);
  ahead.waiting.erase(waiting);
  std::optional<Json> definition =
      reading->taken.exchange(true) ? reading->read.get_future().get() : assets::ReadJson(file);
  return definition ? &ahead.read.emplace(file, std::move(*definition)).first->second : nullptr;
}

}  // namespace

Ref<ParticleEffect> ParticleEffect::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  // An effect is never changed once made, so one that is held anywhere serves all who load it meanwhile: a scene
  // makes the same effect many times, as the fight's does for each fighter, and making its emitters takes long.
  WeakRef<ParticleEffect>& made = MadeOnes()[file];
  if (Ref<ParticleEffect> held = made.Lock()) return held;
  Ref<ParticleEffect> effect;
  if (const Json* definition = ReadAheadDefinition(file)) {
    effect = FromJson(assets::NameOf(file), *definition);
  } else if (std::optional<Json> definition = assets::ReadJson(file)) {
    // Kept as one read ahead is, as a screen often makes the same effect several times and parsing is what takes long.
    const Json& kept = ReadAheadOnes().read.emplace(file, std::move(*definition)).first->second;
    effect = FromJson(assets::NameOf(file), kept);
  }
  made = effect;
  return effect;
}

void ParticleEffect::ReadAhead(const std::vector<std::string>& paths) {
  ReadAheadFiles& ahead = ReadAheadOnes();
  std::vector<std::shared_ptr<ReadingAhead>> turns;
  for (const std::string& path : paths) {
    const std::string file = path + ".json";
    // A missing one is reported where it is loaded, on the main thread.
    if (ahead.read.contains(file) || ahead.waiting.contains(file) || !assets::Exists(file)) continue;
    turns.push_back(ahead.waiting.emplace(file, std::make_shared<ReadingAhead>(file)).first->second);
  }
  if (turns.empty()) return;
  std::erase_if(ahead.readers, [](const std::future<void>& reader) {
    return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  ahead.readers.push_back(std::async(std::launch::async, [turns = std::move(turns)] {
    for (const std::shared_ptr<ReadingAhead>& turn : turns) {
      if (turn->taken.exchange(true)) continue;
      try {
        turn->read.set_value(assets::ReadJson(turn->file));
      } catch (...) {
        turn->read.set_exception(std::current_exception());
      }
    }
  }));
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
