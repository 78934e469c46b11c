// What a picture's opaque parts hide, so that it is not drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "host/render/draw_list.h"

namespace host {

/// The first batch that can still be seen: all those before it lie under opaque rectangles that together fill the
/// picture, as a loading screen does. Only plain, unmasked rectangles that are not turned count, with an opaque colour
/// and, when they have a texture, one that `IsOpaque` vouches for.
/// What one search for it tried, so that the next, which mostly finds the same rectangles, does not try them again:
/// whether the first so many that it found fill the picture.
struct CoverSearch {
  Rect picture;
  std::vector<Rect> rectangles;
  std::vector<std::pair<std::size_t, bool>> fills;
};
/// With `last`, what the last search with it tried is taken over where it found the same, and this one's is kept there.
std::size_t FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque,
                           CoverSearch* last = nullptr);
/// Whether a batch's rectangles count there: of one that does not, nothing else matters to it.
bool MayCoverAll(const DrawList& list, const BatchState& state, const std::function<bool(const Texture&)>& IsOpaque);

/// The first batch that can be seen, kept from one picture to the next: where the batches from the one that covered
/// all before it on end the list as they did, as the splash does over the menus built beneath it, or alone, that
/// answer is found again without searching.
class KeptCover {
 public:
  std::size_t FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque);
  /// Whether the last answer was found again, rather than searched for.
  bool FoundAgain() const { return foundAgain; }

  /// The batches of a list from one on, as far as finding what they cover reads them: which of them may cover, and
  /// of those their state and what they are drawn from, counted from their own first vertex.
  struct Tail {
    static Tail Of(const DrawList& list, std::size_t first, const std::function<bool(const Texture&)>& IsOpaque);
    /// Whether `Of` would make the same of the list from `first` on, found out in place, as making it copied all it
    /// compares in each picture.
    bool Matches(const DrawList& list, std::size_t first, const std::function<bool(const Texture&)>& IsOpaque) const;

    /// False where the list did not hold what its batches name, which is never the same as another.
    bool whole = false;
    Vec2 pictureSize{0};
    std::vector<char> covers;
    std::vector<BatchState> states;
    /// Of each that may cover, its count of indices and then they.
    std::vector<std::uint32_t> indices;
    std::vector<Vertex> vertices;
  };

 private:
  /// What covered all before it in the last picture, where one did.
  std::optional<Tail> last;
  /// What the last search tried.
  CoverSearch search;
  bool foundAgain = false;
};

/// Folds each plain black dim laid over the whole picture, as a pop-up's backdrop darkens what is behind it, into the
/// colours of the batches from `first` on that it covers, and takes it out: one pass less over every pixel. Blending
/// is linear in the colours beneath, so darkening each of them by the dim's share gives what darkening their sum
/// would, but for rounding. Only a dim that is one upright rectangle of one colour, in no mask and with no texture,
/// whose vertices no later triangle shares, is folded. Changes the colours of the list's vertices in place, and gives
/// the share of the background's light left under all that it folded: 1 where it folded nothing.
float FoldDims(DrawList& list, std::size_t first);

/// Whether all that drawing the part `uv` of a texture reads is opaque, where one step of a screen pixel crosses at
/// most `uvPerPixel` of it.
using OpaquePart = std::function<bool(const Texture& texture, const Rect& uv, Vec2 uvPerPixel)>;

/// Takes out of the batches from `first` on each triangle whose pixels opaque rectangles of later batches all paint
/// over, so that it is not drawn: as the menus beneath a pop-up's panel, or a stage's far layers behind its near
/// ones. Only plain, unmasked rectangles with an opaque colour, upright or turned a quarter, and whose textures are
/// opaque where they are drawn, hide anything; the shapes of masks are always kept, as they change what later
/// triangles draw. Gives how many triangles it took out.
std::size_t LeaveOutHidden(DrawList& list, std::size_t first, const OpaquePart& IsOpaque);

}  // namespace host
