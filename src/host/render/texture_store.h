// The textures that OpenGL holds.
#pragma once

#include <deque>
#include <future>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/assets/texture.h"
#include "host/render/draw_list.h"
#include "host/render/gl_object.h"
#include "host/render/opacity.h"

namespace host {

class TextureStore {
 public:
  /// A texture's pixels as OpenGL takes them.
  struct Decoding {
    std::vector<Pixels> levels;
    Opacity opacity;
  };

  TextureStore();

  /// Frees what belongs to textures that are gone, released or changed beyond a few rows, and loads those that the
  /// batches lack. A picture that cannot be read is logged once, and is invisible. Preloaded textures are decoded on
  /// threads while frames go on and then taken a few rows a frame, unless a batch needs one sooner.
  /// The textures of `hidden`, batches that are covered and not drawn, are preloaded instead. Without
  /// `takePreloads`, for a picture that has other work, it takes in only those that the batches need.
  /// Returns the textures that it loaded.
  std::vector<Ref<const Texture>> Prepare(std::span<const Batch> batches, std::span<const Batch> hidden = {},
                                          bool takePreloads = true);
  /// Before `Prepare`: keeps of each texture with mipmaps only the levels that it has been read from since it was
  /// loaded. One drawn for a while no finer than every other texel is decoded again on a thread and its largest levels
  /// are left out, which the same picture then shows from the same levels; one drawn finer again is loaded whole.
  void FitLevels(const DrawList& list, Vec2 pixels);
  void Bind(const Texture& texture) const;
  struct Shape {
    Vec2 size;
    bool levels = false;
  };
  /// Of a loaded texture: the size of its picture, and whether it has levels.
  std::optional<Shape> ShapeOf(const Texture& texture) const;
  /// Whether it is loaded, and every one of its pixels is opaque.
  bool IsOpaque(const Texture& texture) const;
  /// Whether it is loaded, and all that drawing the part `uv` of it reads is opaque, where a step of one screen pixel
  /// crosses at most `uvPerPixel` of it.
  bool IsOpaque(const Texture& texture, const Rect& uv, Vec2 uvPerPixel) const;
  /// Whether preloaded textures are still on their way.
  bool Preloading() const { return !preloading.empty(); }

  /// Preloads a picture and has it read, with its levels, on a thread from now on, before any renderer is there to ask:
  /// for what the first pictures show, which come sooner than its reading would end. The store that loads it then
  /// takes that reading over, unless the picture has changed meanwhile.
  /// One that is drawn no larger than `drawnAtMost` pixels is read at that size: its larger levels are left out as it
  /// is read, and the rest is then the picture that the store holds.
  static void ReadAhead(const Ref<const Texture>& texture, std::optional<Vec2> drawnAtMost = std::nullopt);

 private:
  using Levels = std::vector<Pixels>;

  struct Entry {
    WeakRef<const Texture> source;
    int revision;
    GlObject texture;
    /// The size of the picture itself, its levels, and how many of the largest are left out.
    Vec2 size{0};
    int levels = 1;
    int unused = 0;
    Opacity opacity;
  };

  /// How finely a loaded texture with mipmaps has been drawn since it was loaded.
  struct Fit {
    WeakRef<const Texture> source;
    float finestStep = std::numeric_limits<float>::infinity();
    int framesShown = 0;
    /// Whether a decoding without the largest levels is on its way.
    bool trimming = false;
  };

  /// A preloaded texture that is being decoded, and then taken in part by part.
  struct Preload {
    Ref<const Texture> source;
    int revision;
    std::future<Decoding> decoding;
    Levels levels;
    std::optional<GlObject> texture;
    std::size_t level = 0;
    int row = 0;
    /// By a batch of this frame.
    bool needed = false;
    /// So many of the largest levels are left out.
    std::size_t unused = 0;
    Opacity opacity;
  };

  /// Takes the rows that changed, if the texture can tell them; otherwise it has to be loaded again.
  static bool TakeChangedRows(const Texture& texture, Entry& entry);
  /// Starts decoding the preloads asked for, as far as few threads allow.
  void StartPreloads();
  /// Takes in decoded preloads up to this frame's share of bytes, and adds those completed to `loaded`.
  void ContinuePreloads(std::vector<Ref<const Texture>>& loaded);
  /// Takes in its next rows, waiting for its decoding, which has begun, if need be, for at most `budget` bytes less one
  /// row, which it lessens by what it took; making room for the texture counts as much as filling it. Once the last row
  /// is in, the texture is among the entries, and it returns true.
  bool TakeIn(Preload& preload, std::size_t& budget);
  std::deque<Preload>::iterator FindPreload(const Texture* texture);
  /// Has a preload that would leave out the largest levels take them all.
  static void LoadWhole(Preload& preload);

  std::unordered_map<const Texture*, Entry> entries;
  std::deque<Preload> preloading;
  std::unordered_map<const Texture*, Fit> fits;
};

}  // namespace host
