// The textures that OpenGL holds.
#pragma once

#include <deque>
#include <future>
#include <optional>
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
  /// batches lack. A picture that cannot be read is logged once, and is invisible. Preloaded textures are decoded on
  /// threads while frames go on and then taken a few rows a frame, unless a batch needs one sooner.
  /// Returns the textures that it loaded.
  std::vector<Ref<const Texture>> Prepare(std::span<const Batch> batches);
  void Bind(const Texture& texture) const;
  /// Whether preloaded textures are still on their way.
  bool Preloading() const { return !preloading.empty(); }

 private:
  using Levels = std::vector<Pixels>;

  struct Entry {
    WeakRef<const Texture> source;
    int revision;
    GlObject texture;
  };

  /// A preloaded texture that is being decoded, and then taken in part by part.
  struct Preload {
    Ref<const Texture> source;
    int revision;
    std::future<Levels> decoding;
    Levels levels;
    std::optional<GlObject> texture;
    std::size_t level = 0;
    int row = 0;
    /// By a batch of this frame.
    bool needed = false;
  };

  /// Takes the rows that changed, if the texture can tell them; otherwise it has to be loaded again.
  static bool TakeChangedRows(const Texture& texture, Entry& entry);
  /// Starts decoding the preloads asked for, as far as few threads allow.
  void StartPreloads();
  /// Takes in decoded preloads up to this frame's share of bytes, and adds those completed to `loaded`.
  void ContinuePreloads(std::vector<Ref<const Texture>>& loaded);
  /// Takes in its next rows, waiting for its decoding, which has begun, if need be, for at most `budget` bytes less one
  /// row, which it lessens by what it took. Once the last row is in, the texture is among the entries, and it returns
  /// true.
  bool TakeIn(Preload& preload, std::size_t& budget);

  std::unordered_map<const Texture*, Entry> entries;
  std::deque<Preload> preloading;
};

}  // namespace host
