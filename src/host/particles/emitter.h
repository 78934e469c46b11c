// The settings of one stream of particles. docs/assets.md describes each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/animation/curve.h"
#include "host/assets/material.h"
#include "host/assets/sprite.h"
#include "host/core/math.h"

class Json;

namespace host {

/// Each particle draws its own value from it.
struct Range {
  float low = 0;
  float high = 0;
};

struct Emitter {
  struct Burst {
    float time = 0;
    int count = 0;
  };

  /// Throws for a malformed definition. Unless it says otherwise, it emits until `effectSeconds` are up.
  static Emitter FromJson(const Json& definition, float effectSeconds);
  /// The same without its sprites, whose names it gives instead, as only the main thread may load sprites: so that
  /// another thread can make all the rest (`LoadSprites`).
  static Emitter FromJson(const Json& definition, float effectSeconds, std::vector<std::string>& spriteNames);
  /// Adds the sprites of those names, as `FromJson` does; throws for one that does not exist.
  void LoadSprites(const std::vector<std::string>& names);

  /// Times count from the start of the effect.
  float start = 0;
  float end = 0;
  std::vector<Burst> bursts;
  float rate = 0;
  /// The distance that the node moves between two particles; 0 for none.
  float every = 0;

  Vec2 offset{0};
  Vec2 box{0};
  Range radius;
  /// In degrees; without one, particles fly away from the middle.
  std::optional<Range> direction;
  Range speed;
  Vec2 gravity{0};
  float drag = 0;
  Range orbit;
  bool worldSpace = false;

  Range life{1, 1};
  bool forever = false;

  std::vector<Ref<Sprite>> sprites;
  std::vector<Color> colors;
  Blend blend = Blend::Normal;
  /// The width; without one, the sprite's.
  std::optional<Range> size;
  Vec2 pivot{0.5f};
  Range rotation;
  Range spin;
  std::optional<float> stretch;

  /// Over a particle's life, from 0 to 1: x and y; red, green and blue.
  std::vector<Curve> scale;
  std::vector<Curve> tint;
  Curve alpha;
};

}  // namespace host
