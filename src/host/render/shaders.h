// The renderer's programs.
#pragma once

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

}  // namespace host
