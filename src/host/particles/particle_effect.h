// The templates of particle effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/ref.h"
#include "host/particles/emitter.h"

namespace host {

class Node;

/// What a file under assets/particles/ describes.
struct ParticleEffect final : Shared {
  /// Reads the asset at a path such as "particles/endScreen/Fireworks". Empty when there is none; throws for a
  /// malformed one.
  static Ref<ParticleEffect> Load(std::string_view path);
  /// Reads the files of these effects, in turn on a thread, and keeps what they say, so that no `Load` of them reads
  /// or parses a file: for the effects that a scene makes as it is built, each of them once or more, asked for before
  /// it is. One loaded before its turn is read then; one loaded while it is read waits for it. Main thread only.
  static void ReadAhead(const std::vector<std::string>& paths);
  static Ref<ParticleEffect> FromJson(std::string name, const Json& definition);

  /// A new inactive node, named after the last part of the path, with a `ParticleSystem` that shows this effect.
  Node& Spawn(Node* parent);

  std::string name;
  /// Back to front.
  std::vector<Emitter> emitters;
  /// The seconds of one pass, and those that have passed already when it starts.
  float duration = 1;
  float prewarm = 0;
  bool loops = false;
  std::optional<int> order;
};

}  // namespace host
