// The textures that OpenGL holds.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/assets/texture.h"
#include "host/core/background.h"
#include "host/render/draw_list.h"
#include "host/render/gl_object.h"
#include "host/render/mipmaps.h"
#include "host/render/opacity.h"

namespace host {

class GlContext;
class RoomMaker;

/// The names of textures that nothing holds any more, which the thread that draws gives back to OpenGL.
class FreedTextures {
 public:
  FreedTextures() = default;
  FreedTextures(const FreedTextures&) = delete;
  /// Gives back what is left, with a context current.
  ~FreedTextures() { Delete(); }

  void Add(unsigned name);
  /// On the thread that draws.
  void Delete();

 private:
  std::mutex mutex;
  std::vector<unsigned> names;
};

/// A texture of OpenGL's. Its name is made by the first upload into it, on the thread that draws, and given back once
/// nothing holds it: neither the store nor an upload or a picture on its way.
class GlTexture {
 public:
  explicit GlTexture(std::shared_ptr<FreedTextures> freed) : freed(std::move(freed)) {}
  GlTexture(const GlTexture&) = delete;
  ~GlTexture() {
    if (name != 0) freed->Add(name);
  }

  /// To change what it holds, on a thread that shares the renderer's objects.
  void Bind();
  /// To draw with it, changing nothing, on the thread that draws.
  void BindToDraw();
  /// How many times it was bound to be changed, so that a picture drawn from it can tell whether it still holds the
  /// same.
  std::uint64_t Changes() const { return changes.load(); }

 private:
  unsigned name = 0;
  std::atomic<std::uint64_t> changes = 0;
  std::shared_ptr<FreedTextures> freed;
};

/// Decides on the thread that builds pictures what textures are loaded, and records what OpenGL is to be told, which
/// the thread that draws carries out in that order before it draws the picture (`TakeUploads`).
class TextureStore {
 public:
  /// Which of a picture's levels are held: all but the `unused` largest, and of those only the largest without
  /// `smaller`.
  struct Held {
    std::size_t unused = 0;
    bool smaller = true;

    /// Whether these levels are among `other`'s.
    bool Within(const Held& other) const { return unused >= other.unused && (!smaller || other.smaller); }
    bool operator==(const Held&) const = default;
  };

  /// A texture's pixels as OpenGL takes them. Levels that are not held have their size and no pixels.
  struct Decoding {
    std::vector<Pixels> levels;
    Opacity opacity;
    Held held;
    /// Whether its held levels were read straight into the room made for them, and it keeps only their sizes.
    bool inRoom = false;
  };
  /// A decoding on its way, which the frame that needs it runs itself if no reader has begun it.
  using Reading = background::Job<Decoding>;

  TextureStore();
  ~TextureStore();

  /// Has the room for large preloaded textures made on a thread of its own, current in `context`, which shares the
  /// objects of the context that draws: making it costs the driver tens of milliseconds, which a picture would
  /// otherwise wait for. Without, the thread that draws makes it.
  void MakeRoomWith(std::unique_ptr<GlContext> context);

  /// Frees what belongs to textures that are gone, released or changed beyond a few rows, and loads those that the
  /// batches lack. A picture that cannot be read is logged once, and is invisible. Preloaded textures are decoded on
  /// threads while frames go on and then taken a few rows a frame, unless a batch needs one sooner.
  /// The textures of `hidden`, batches that are covered and not drawn, are preloaded instead. Without
  /// `takePreloads`, for a picture that has other work, it takes in only those that the batches need.
  /// Returns the textures that it loaded.
  std::vector<Ref<const Texture>> Prepare(std::span<const Batch> batches, std::span<const Batch> hidden = {},
                                          bool takePreloads = true);
  /// Before `Prepare`: keeps of each texture with mipmaps only the levels that it is drawn from, as it has been drawn
  /// since it was loaded. One drawn for a while no finer than every other texel, give or take, is decoded again on a
  /// thread and its largest levels are left out; one that is not drawn smaller than the largest level it keeps has its
  /// smaller levels left out too. One drawn finer again is loaded whole, and one drawn smaller again is given its
  /// smaller levels on a thread.
  void FitLevels(const DrawList& list, Vec2 pixels);
  /// What OpenGL is to be told before the next picture, recorded since the last call: on the thread that draws.
  using Upload = std::function<void()>;
  std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }
  /// On the thread that draws, with the uploads: gives back the textures that nothing holds.
  void DeleteFreed() { freed->Delete(); }
  struct Shape {
    Vec2 size;
    bool levels = false;
  };
  /// Of a loaded texture: the size of its picture, and whether it has levels.
  std::optional<Shape> ShapeOf(const Texture& texture) const;
  /// What a picture on its way needs of a loaded texture, held for it while the store goes on.
  struct Loaded {
    Ref<const Texture> source;
    std::shared_ptr<GlTexture> texture;
    Shape shape;
    std::shared_ptr<const Opacity> opacity;
    int finestLevel = 0;
    int levels = 1;

    /// As `TextureStore::IsOpaque`.
    bool IsOpaque(const Rect& uv, Vec2 uvPerPixel) const {
      return opacity->Covers(uv, uvPerPixel, finestLevel, levels);
    }
  };
  /// Of a loaded texture.
  std::optional<Loaded> LoadedOf(const Texture& texture) const;
  /// Makes what was found of a texture before as `LoadedOf` finds it now, changing nothing where it is the same.
  /// Whether the texture is loaded; if not, `loaded` is as it was.
  bool Refresh(const Texture& texture, Loaded& loaded) const;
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
  /// is read, as fitting it to that size would leave them out.
  static void ReadAhead(const Ref<const Texture>& texture, std::optional<Vec2> drawnAtMost = std::nullopt);

 private:
  using Levels = std::vector<Pixels>;

  /// How finely a loaded texture with mipmaps has been drawn since it was loaded.
  /// With its entry, so that a picture that asks for both reads one place: it goes with the entry, as one made anew
  /// is measured anew.
  struct Fit {
    float finestStep = std::numeric_limits<float>::infinity();
    float coarsestStep = 0;
    int framesShown = 0;
    /// Whether a decoding without the largest levels is on its way, and whether it is to keep its levels as they are.
    bool trimming = false;
    bool settled = false;
  };

  struct Entry {
    WeakRef<const Texture> source;
    int revision;
    std::shared_ptr<GlTexture> texture;
    /// The size of the picture itself, its levels, and how many of the largest are left out.
    Vec2 size{0};
    int levels = 1;
    Held held;
    /// Shared with the pictures on their way.
    std::shared_ptr<const Opacity> opacity = std::make_shared<const Opacity>();
    /// Whether it is all opaque, as a picture asks of each of its batches' textures: kept beside it.
    bool whole = false;
    Fit fit;
  };
  static Shape ShapeOf(const Entry& entry);

  /// A preloaded texture that is being decoded, and then taken in part by part.
  struct Preload {
    Ref<const Texture> source;
    int revision;
    Reading decoding;
    /// Those that are not yet being taken in; the others keep only their sizes.
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    std::shared_ptr<GlTexture> texture;
    /// The largest level held and how many, as its room was made for them.
    glm::ivec3 room{0};
    /// Whether its room is made and its rows are filled elsewhere, and once they are being filled, until they are.
    bool elsewhere = false;
    /// Whether its decoding reads its rows straight into that room, and once it has, that they are in.
    bool readIntoRoom = false;
    bool inRoom = false;
    std::future<void> filled;
    std::size_t level = 0;
    int row = 0;
    /// The pixels of the level being taken in, moved out of `levels` and shared with its uploads, so that each level
    /// is let go of once it is in; and whether any level has been moved out.
    std::shared_ptr<const Pixels> taking;
    bool consumed = false;
    /// By a batch of this frame.
    bool needed = false;
    /// What is taken in, and what the decoding on its way or done holds.
    Held held;
    Held decoded;
    /// Whether it could not be read.
    bool failed = false;
    Opacity opacity;
  };

  /// Takes the rows that changed, if the texture can tell them; otherwise it has to be loaded again.
  bool TakeChangedRows(const Texture& texture, Entry& entry);
  std::shared_ptr<GlTexture> NewTexture() const { return std::make_shared<GlTexture>(freed); }
  /// Starts decoding the preloads asked for, as far as few threads allow.
  void StartPreloads();
  /// Whether a large preload's room is made elsewhere while it is decoded, as its size is known before it is read.
  bool RoomAheadFor(const Preload& preload) const;
  void MakeRoomAhead(Preload& preload);
  /// Takes in decoded preloads up to this frame's share of bytes, and adds those completed to `loaded`.
  void ContinuePreloads(std::vector<Ref<const Texture>>& loaded);
  /// Takes in its next rows, waiting for its decoding, which has begun, if need be, for at most `budget` bytes less one
  /// row, which it lessens by what it took; making room for the texture here counts as much as filling it, and a large
  /// one's room is made elsewhere while frames go on, unless it is needed `now`. Once the last row is in, the texture
  /// is among the entries, and it returns true.
  bool TakeIn(Preload& preload, std::size_t& budget, bool now = false);
  std::deque<Preload>::iterator FindPreload(const Texture* texture);
  /// Has a texture that is drawn otherwise than its levels allow decoded again on a thread with `held`.
  void Refit(const Texture* texture, Fit& fit, Held held);
  /// Takes a preload's decoding that has ended; a failure is logged.
  static void Collect(Preload& preload);
  /// Has a preload take other levels, decoding it again if its decoding lacks them.
  void Hold(Preload& preload, Held held);
  /// Has a preload that would leave out levels take them all.
  void LoadWhole(Preload& preload) { Hold(preload, {}); }
  /// Whether it is decoded, or being decoded, with all the levels that the current list draws of it.
  bool ReadAsDrawn(Preload& preload);
  /// Fits preloads that have not begun to how the covered batches draw them.
  void FitToCovered(std::span<const Batch> hidden);

  /// Declared first, so that it is the last to go.
  std::shared_ptr<FreedTextures> freed = std::make_shared<FreedTextures>();
  std::unique_ptr<RoomMaker> roomMaker;
  std::vector<Upload> uploads;
  std::unordered_map<const Texture*, Entry> entries;
  /// `Texture::Changes` when the entries were last asked whether their textures are as they hold them.
  std::uint64_t changesSeen = 0;
  /// Those to ask then besides the textures that changed or went: entries made from a reading of an older revision.
  std::vector<const Texture*> toAsk;
  /// Whether the entry is still as its texture is; if not, it is made so or let go of.
  bool KeepIfCurrent(std::unordered_map<const Texture*, Entry>::iterator entry);
  /// Asks the entries whose textures changed or went since the last picture whether they are still as they hold them.
  void ForgetChanged();
  std::vector<const Texture*> changed;
  std::deque<Preload> preloading;
  /// A decoding no longer wanted that a reader has begun, kept until it ends, as letting go of one waits for it; with
  /// the picture it reads, which its preload may no longer hold. The picture is declared first, so that it goes after
  /// the decoding ends. One that no reader had begun is dropped at once.
  struct Abandoned {
    Ref<const Texture> source;
    Reading decoding;
  };
  std::vector<Abandoned> abandoned;
  /// Lets go of what `batches` and `hidden` lack and no preload asked for lately, and notes it on the shelf; of those
  /// of `only` alone, whenever asked for, where it names any.
  void SetAside(const std::string& shelf, std::span<const Batch> batches, std::span<const Batch> hidden,
                std::span<const WeakRef<const Texture>> only);
  /// Preloads what the shelf holds, as it was held: all of it, or those of `only` alone where it names any, which leave
  /// the shelf while the rest stays.
  void TakeBack(const std::string& shelf, std::span<const WeakRef<const Texture>> only);

  /// A texture set aside, and the levels that it held.
  struct Shelved {
    WeakRef<const Texture> source;
    Held held;
  };
  std::unordered_map<std::string, std::vector<Shelved>> shelves;
  /// The pictures prepared so far, and the last of them in which a preload asked for each texture.
  int pictures = 0;
  std::unordered_map<const Texture*, int> askedAt;
  /// No texture there was asked for before this picture.
  int oldestAsked = 0;
  /// How the last list fitted draws each texture with mipmaps that is not loaded.
  std::unordered_map<const Texture*, Steps> unloadedSteps;
  /// Where each picture looks its textures' entries up, hundreds of times a picture: the last found of each, in a small
  /// table of its own, as the map's nodes lie all over memory. A slot holds one texture's, null while not found;
  /// erasing from the map clears its slot.
  struct Found {
    const Texture* texture = nullptr;
    const Entry* entry = nullptr;
  };
  /// A preloaded texture of so many bytes or more has its room made elsewhere, where there is a thread for it: the
  /// driver clears it, and the first touch of so much fresh memory costs far more than copying into it.
  static constexpr std::size_t kRoomElsewhereFrom = 2 << 20;
  /// One of so many bytes or more that is taken in while frames go on has its room made and filled there too, rather
  /// than by the thread that draws, which spends about a millisecond on each megabyte, most of it in first touching the
  /// room's fresh memory: the end screen's pictures, taken in as a bout begins, made its first pictures twice as long.
  static constexpr std::size_t kFilledElsewhereFrom = 256 << 10;
  static constexpr std::size_t kFoundSlots = 1024;
  mutable std::vector<Found> found = std::vector<Found>(kFoundSlots);
  Found& SlotOf(const Texture* texture) const;
  const Entry* FindEntry(const Texture* texture) const;
  Entry* FindEntry(const Texture* texture) { return const_cast<Entry*>(std::as_const(*this).FindEntry(texture)); }
  std::unordered_map<const Texture*, Entry>::iterator EraseEntry(
      std::unordered_map<const Texture*, Entry>::iterator entry);
  void EraseEntry(const Texture* texture);
  /// The textures with fits that the last list fitted showed, kept for their memory.
  std::vector<const Texture*> shownFits;
  /// The steps that the last list fitted took in each of its batches, so that a batch copied from it into the next list
  /// takes them over rather than working them out again; texels of 0 where none were found.
  struct BatchSteps {
    Vec2 texels{0};
    Steps steps;
  };
  std::vector<BatchSteps> stepsBefore, stepsNow;
  std::uint64_t stepsSerial = 0;
  Vec2 stepsPixels{0};
};

}  // namespace host
