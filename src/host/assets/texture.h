// What triangles are painted with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/assets/pixels.h"
#include "host/core/ref.h"

namespace host {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The renderer asks for the pixels when it first draws them, and keeps them until the texture is gone or changes.
class Texture : public Shared {
 public:
  /// With the alpha multiplied into the colours. It is called on a thread of its own while the main one waits, or while
  /// frames go on for a preloaded texture with mipmaps; a preloaded one without is read on the main thread.
  virtual Pixels ReadPixels() const = 0;
  /// Takes the pixels of a picture a band of rows at a time, top down, as they are read, with the alpha multiplied in.
  class Bands {
   public:
    virtual ~Bands() = default;
    /// Before any band: the size of the picture.
    virtual void Begin(int width, int height) = 0;
    /// Whole rows from row `top` on.
    virtual void Take(int top, std::span<const Color> colors) = 0;
  };
  /// The same pixels as `ReadPixels`, on the same threads, into `bands`: one that can be read in bands is never held
  /// whole. Reads them whole and gives them as one band, unless the texture knows better. Throws as that does, also
  /// part way through.
  virtual void ReadBands(Bands& bands) const;
  /// Whether it may be drawn much smaller than it is.
  virtual bool NeedsMipmaps() const { return true; }
  /// Whether its pixels change from one frame to another, as a sheet of letters' do while texts come: where it is
  /// opaque, which would hide what lies beneath it, is then not worked out, as it would not hold for long.
  virtual bool ChangesOften() const { return false; }
  /// The size of the picture in pixels, where it is known without reading it; otherwise nothing.
  virtual Vec2 SizeBeforeReading() const { return Vec2(0); }
  /// A band of the picture, `width` columns from column `left` on and `height` rows from row `top` down, read where the
  /// texture keeps it, which `held` keeps for as long as the band is held: each row begins `stride` colours after the
  /// one above it, the first at `first`. What a band shows never changes again, so it may be read on any thread.
  struct Rows {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    const Color* first = nullptr;
    std::shared_ptr<const void> held;

    std::span<const Color> Row(int row) const { return {first + std::ptrdiff_t(row) * stride, std::size_t(width)}; }
  };
  /// The bands that changed after a revision, when the texture keeps track of them and its size stayed the same.
  /// Without mipmaps the renderer then takes only those; with none it reads all the pixels again.
  virtual std::vector<Rows> ReadRowsChangedSince(int /*revision*/) const { return {}; }
  /// The part of it, in texture coordinates, outside which it is known to be clear.
  virtual Rect PaintedPart() const { return kWholeTexture; }
  /// The same in finer parts, for when it is drawn large: they do not overlap, and neighbours share their edges
  /// exactly, so that the pieces cut from one quad meet without a seam.
  virtual std::span<const Rect> PaintedParts() const { return {&kWholeTexture, 1}; }

  /// Has the renderer take the pixels with its next picture, even if they are not in it, so that the pause which a
  /// large texture causes comes at a moment of the caller's choice. One that the caller knows to be drawn no larger
  /// than `drawnAtMost` pixels is taken at that size, without the larger levels that such a picture never reads; drawn
  /// larger after all, it is loaded again as any picture drawn larger than it is held is.
  void Preload(std::optional<Vec2> drawnAtMost = std::nullopt) const;
  /// For the renderer: the size given with the last preload, if it gave one.
  std::optional<Vec2> PreloadedDrawnAtMost() const { return preloadedDrawnAtMost; }
  /// For the renderer: those asked for since its last call.
  static std::vector<Ref<const Texture>> TakePreloads();

  /// Has the renderer let go, with its next picture, of the pictures that it neither shows nor covers then and that no
  /// preload asked for lately, and add a note of them to a `shelf` of that name. For when a screen closes that will
  /// not be seen for a while, as the menus do for a bout. With `only`, it lets go of those of them alone, asked for
  /// lately or not, as the screen that asked for them is the one closing.
  static void SetAside(std::string shelf, std::span<const Ref<const Texture>> only = {});
  /// Has the renderer preload again, at the sizes at which it held them, those on the shelf that are still there, and
  /// empties it: behind the screen before theirs, so that theirs shows at once. With `only`, it takes back those of
  /// them alone and keeps the rest on the shelf, as the pages of the menus are wanted back sooner than their closed
  /// pop-ups.
  static void TakeBack(std::string shelf, std::span<const Ref<const Texture>> only = {});
  /// For the renderer: what was asked for since its last call, in that order.
  struct ShelfRequest {
    std::string shelf;
    bool setAside;
    std::vector<WeakRef<const Texture>> only;
  };
  static std::vector<ShelfRequest> TakeShelfRequests();

  int Revision() const { return revision; }
  /// How many times a texture's pixels changed or a texture went, on any thread: a holder of many asks each of them
  /// whether it is still as it was only after this moved.
  static std::uint64_t Changes();
  /// Which textures changed or went from the count of changes `since` on, in `changed` (repeats and all), and the count
  /// reached; nothing where so many came since that the oldest of them are no longer known. A holder of many then asks
  /// only those, and the rest where it gets nothing.
  static std::optional<std::uint64_t> ChangedSince(std::uint64_t since, std::vector<const Texture*>& changed);

  ~Texture() override;

  /// How many times the painted parts of some picture have been found, which a reading on any thread may do: what was
  /// painted from the parts before may then no longer be what they paint.
  static std::uint64_t PaintedPartsFound();
  /// How many times the main thread has taken in painted parts that a reading found, in all.
  static std::uint64_t PaintedPartsTaken();
  /// Whether what `PaintedPart` and `PaintedParts` give may differ from what they gave before the count of takings
  /// was `taken`: a reading has found parts that are not taken in yet, or they were taken in since.
  virtual bool PaintedPartsChangedSince(std::uint64_t /*taken*/) const { return false; }

 protected:
  void PixelsChanged() {
    ++revision;
    NoteChange(this);
  }
  static void NotePaintedPartsFound();
  /// Counts a taking in of painted parts, on the main thread, and gives the count with it.
  static std::uint64_t NotePaintedPartsTaken();
  static void NoteChange(const Texture* texture);

 private:
  int revision = 0;
  mutable std::optional<Vec2> preloadedDrawnAtMost;
};

}  // namespace host
