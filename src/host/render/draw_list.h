// A frame as triangles, ready for the renderer. Making it needs no OpenGL.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

#include "host/core/math.h"
#include "host/render/layers.h"

namespace host {

class Texture;

struct Vertex {
  /// In clip space.
  glm::vec4 position;
  /// From the texture's first row, its top one.
  Vec2 uv;
  /// Premultiplied; with alpha 0 it adds its light and covers nothing.
  Color color;
};

/// Besides colouring pixels, triangles can lay a mask down or take it up again.
enum class Pass { Color, Grey, BeginMask, EndMask };

/// What triangles must share to be drawn in one go.
struct BatchState {
  /// Null for plain white.
  const Texture* texture = nullptr;
  Pass pass = Pass::Color;
  /// Only pixels under this many masks are touched.
  int maskDepth = 0;
  /// In clip space.
  Rect clip;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// It is good until the scene changes. Keep one from frame to frame, and it keeps its memory.
struct DrawList {
  /// Lists the current scene for a picture of so many pixels.
  void Build(Vec2 pixels);

  Vec2 pictureSize{0};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// What holds for the drawable whose turn it is.
  BatchState current;
  /// What the last one was made from, kept for its memory.
  std::vector<Layer> layers;
};

}  // namespace host
