// The renderer's programs, and the drawing state that they share.
#pragma once

#include <map>
#include <utility>

#include "host/render/draw_list.h"

namespace host {

/// Each pass has a program of its own, as a software renderer pays for every instruction at every pixel.
class Shader {
 public:
  /// The places of a vertex's members.
  enum Attribute { kPosition, kUv, kColor };

  Shader(Pass pass, bool textured);
  Shader(const Shader&) = delete;
  ~Shader();

  void Use() const;

 private:
  unsigned program;
};

/// By pass, and whether there is a texture.
using Programs = std::map<std::pair<Pass, bool>, Shader>;

/// In the current context: reads vertices from the bound vertex buffer, and blends as every picture does. A vertex
/// array must be bound.
void SetUpDrawing();
/// The colour and stencil state of a batch: the stencil buffer counts the masks over each pixel.
void SetMasking(const BatchState& state);

}  // namespace host
