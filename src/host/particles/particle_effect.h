// The templates of particle effects.
#pragma once

#include <string_view>

#include "host/core/ref.h"

namespace host {

class Node;

/// What a file under assets/particles/ describes.
class ParticleEffect final : public Shared {
 public:
  /// Reads the asset at a path such as "particles/endScreen/Fireworks". Empty when there is none; throws for a
  /// malformed one.
  static Ref<ParticleEffect> Load(std::string_view path);

  /// A new inactive node, named after the last part of the path, with a `ParticleSystem` that shows this effect.
  Node& Spawn(Node* parent);
};

}  // namespace host
