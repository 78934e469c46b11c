#include "host/particles/particle_effect.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>

#include "host/assets/assets.h"
#include "host/core/background.h"
#include "host/particles/particle_system.h"
#include "host/scene/node.h"

namespace host {
namespace {

/// An effect but for its name and its sprites, which only the main thread may load: so that another can make it.
struct Made {
  std::vector<Emitter> emitters;
  /// Of each emitter, the names of its sprites.
  std::vector<std::vector<std::string>> spriteNames;
  float duration = 1;
  float prewarm = 0;
  bool loops = false;
  std::optional<int> order;
};

/// Loads the sprites as it goes, unless it is told to name them, as on another thread.
Made Read(const Json& definition, bool loadSprites) {
  definition.RequireOnly({"about", "duration", "prewarm", "loop", "order", "emitters"});
  Made made;
  const float statedDuration = definition["duration"].FloatOr(1);
  if (statedDuration <= 0) throw JsonError("The duration must be above 0");
  made.duration = statedDuration;
  made.prewarm = definition["prewarm"].FloatOr(0);
  made.loops = definition["loop"].BoolOr(false);
  if (!definition["order"].IsNull()) made.order = definition["order"].AsInt();
  for (const auto& [name, settings] : definition["emitters"].AsObject()) {
    if (settings.IsNull()) continue;
    std::vector<std::string>& names = made.spriteNames.emplace_back();
    const Emitter& emitter = made.emitters.emplace_back(
        loadSprites ? Emitter::FromJson(settings, statedDuration) : Emitter::FromJson(settings, statedDuration, names));
    made.duration = std::max(made.duration, emitter.end);
    for (const Emitter::Burst& burst : emitter.bursts) made.duration = std::max(made.duration, burst.time);
  }
  return made;
}

/// Loads the sprites that are only named; throws as `FromJson` does for one that does not exist.
Ref<ParticleEffect> Finish(std::string name, Made made) {
  const auto effect = New<ParticleEffect>();
  effect->name = std::move(name);
  try {
    for (std::size_t emitter = 0; emitter < made.emitters.size(); ++emitter) {
      made.emitters[emitter].LoadSprites(made.spriteNames[emitter]);
    }
  } catch (const std::exception& failure) {
    throw JsonError("The particle effect " + effect->name + " is malformed. " + failure.what());
  }
  effect->emitters = std::move(made.emitters);
  effect->duration = made.duration;
  effect->prewarm = made.prewarm;
  effect->loops = made.loops;
  effect->order = made.order;
  return effect;
}

/// What a file says, and unless it is malformed, the effect made from it but for its sprites.
struct Kept {
  Json definition;
  std::optional<Made> made;
};

/// A file's turn on the thread that reads ahead. Whichever thread takes it first reads it.
struct ReadingAhead {
  explicit ReadingAhead(std::string file) : file(std::move(file)) {}

  const std::string file;
  std::atomic<bool> taken = false;
  std::promise<std::optional<Kept>> read;
};

/// By file, the readings asked for, and what those that were taken or loaded say. Main thread only.
struct ReadAheadFiles {
  std::map<std::string, std::shared_ptr<ReadingAhead>, std::less<>> waiting;
  std::map<std::string, Kept, std::less<>> read;
};

ReadAheadFiles& ReadAheadOnes() {
  static ReadAheadFiles files;
  return files;
}

/// On the thread that reads ahead, the file and as much of its effect as may be made there. A malformed one is made on
/// the main thread, where it is loaded, so that its fault is reported there as it would be without reading ahead.
std::optional<Kept> ReadKept(const std::string& file) {
  std::optional<Json> definition = assets::ReadJson(file);
  if (!definition) return std::nullopt;
  Kept kept{std::move(*definition), std::nullopt};
  try {
    kept.made = Read(kept.definition, false);
  } catch (const std::exception&) {
  }
  return kept;
}

/// By file, the effects made, for as long as anyone holds them. Main thread only.
std::map<std::string, WeakRef<ParticleEffect>, std::less<>>& MadeOnes() {
  static std::map<std::string, WeakRef<ParticleEffect>, std::less<>> made;
  return made;
}

/// What a file read ahead says, kept; none for a file not read ahead. The parsing and the making of its emitters, not
/// the loading of their sprites, are what take long.
const Kept* ReadAheadDefinition(const std::string& file) {
  ReadAheadFiles& ahead = ReadAheadOnes();
  if (const auto found = ahead.read.find(file); found != ahead.read.end()) return &found->second;
  const auto waiting = ahead.waiting.find(file);
  if (waiting == ahead.waiting.end()) return nullptr;
  const std::shared_ptr<ReadingAhead> reading = std::move(waiting->second);
  ahead.waiting.erase(waiting);
  std::optional<Kept> kept = reading->taken.exchange(true) ? reading->read.get_future().get() : ReadKept(file);
  return kept ? &ahead.read.emplace(file, std::move(*kept)).first->second : nullptr;
}

}  // namespace

Ref<ParticleEffect> ParticleEffect::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  // An effect is never changed once made, so one that is held anywhere serves all who load it meanwhile: a scene
  // makes the same effect many times, as the fight's does for each fighter, and making its emitters takes long.
  WeakRef<ParticleEffect>& made = MadeOnes()[file];
  if (Ref<ParticleEffect> held = made.Lock()) return held;
  Ref<ParticleEffect> effect;
  if (const Kept* kept = ReadAheadDefinition(file)) {
    effect = kept->made ? Finish(assets::NameOf(file), *kept->made) : FromJson(assets::NameOf(file), kept->definition);
  } else if (std::optional<Json> definition = assets::ReadJson(file)) {
    // Kept as one read ahead is, as a screen often makes the same effect several times and parsing is what takes long.
    const Json& kept =
        ReadAheadOnes().read.emplace(file, Kept{std::move(*definition), std::nullopt}).first->second.definition;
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
  // What its thread holds is let go of when the next is started or as the engine ends.
  background::StartLasting([turns = std::move(turns)] {
    for (const std::shared_ptr<ReadingAhead>& turn : turns) {
      if (turn->taken.exchange(true)) continue;
      try {
        turn->read.set_value(ReadKept(turn->file));
      } catch (...) {
        turn->read.set_exception(std::current_exception());
      }
    }
  });
}

Ref<ParticleEffect> ParticleEffect::FromJson(std::string name, const Json& definition) {
  std::optional<Made> made;
  try {
    made = Read(definition, true);
  } catch (const std::exception& failure) {
    throw JsonError("The particle effect " + name + " is malformed. " + failure.what());
  }
  return Finish(std::move(name), std::move(*made));
}

Node& ParticleEffect::Spawn(Node* parent) {
  Node& node = Node::Create(name, parent);
  node.SetActive(false);
  node.Add<ParticleSystem>(*this);
  return node;
}

}  // namespace host
