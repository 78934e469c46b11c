// The textures that OpenGL holds.
#pragma once

#include <unordered_map>

#include "host/assets/texture.h"
#include "host/render/gl_object.h"

namespace host {

class TextureStore {
 public:
  /// Frees what belongs to textures that are gone, released or changed. Call it before a frame's first `Bind`.
  void DropStale();
  /// Hands the pixels over first if need be. A picture that cannot be read is logged once, and is invisible.
  void Bind(const Texture& texture);

 private:
  struct Entry {
    WeakRef<const Texture> source;
    int revision;
    GlObject texture;
  };

  std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace host
