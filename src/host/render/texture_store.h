// The textures that OpenGL holds.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "host/assets/texture.h"
#include "host/render/draw_list.h"
#include "host/render/gl_object.h"

namespace host {

class TextureStore {
 public:
  TextureStore();

  /// Frees what belongs to textures that are gone, released or changed beyond a few rows, and loads those that the
  /// batches lack. A picture that cannot be read is logged once, and is invisible.
  /// Returns the textures that it loaded.
  std::vector<Ref<const Texture>> Prepare(std::span<const Batch> batches);
  void Bind(const Texture& texture) const;

 private:
  struct Entry {
    WeakRef<const Texture> source;
    int revision;
    GlObject texture;
  };

  /// Takes the rows that changed, if the texture can tell them; otherwise it has to be loaded again.
  static bool TakeChangedRows(const Texture& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace host
