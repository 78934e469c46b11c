// The framebuffer as a picture's first batches left it, copied into the next pictures in place of drawing them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/render/cover_changes.h"
#include "host/render/draw_list.h"
#include "host/render/gl_object.h"
#include "host/render/texture_store.h"

namespace host {

/// The framebuffer as it stood after the first batches of a picture, which the next picture copies 1:1 in place of
/// drawing them, where their states and textures are the same, and draws again only where any of their vertices
/// changed: in a box around what either picture's changed batches touch, from a clear of it up with every one of them
/// that touches it, so that every pixel is what drawing them all gives, as the same driver drew it. It is then that
/// picture's. Only batches that lay no mask nor draw under one are kept so, as it holds no stencil.
///
/// It lives on the thread that draws, with the context current, and decides from what the cover thread found of each
/// picture's batches how many of them to keep.
class KeptPicture {
 public:
  /// What it reads of the picture being drawn.
  struct Drawing {
    /// Where it is drawn in the framebuffer, and the size of the list's picture, in whose pixels the batches' changes
    /// are found.
    Rect area;
    Vec2 pictureSize{0};
    std::optional<Color> background;
    /// The share of the background's light left where dims were folded into what it lies under.
    float backgroundLight = 1;
    /// Its place among the pictures drawn, and that of the one that its batches were compared with.
    std::uint64_t number = 0;
    std::uint64_t comparedWith = 0;
    /// The batches it draws, and how each stands to the one in its place in the picture compared with.
    std::span<const Batch> shown;
    std::span<const cover::BatchChange> changes;
    /// What those batches draw from.
    const std::unordered_map<const Texture*, TextureStore::Loaded>* loaded = nullptr;
  };
  /// Draws a batch of the picture, only within a box of its pixels.
  using DrawWithin = std::function<void(const Batch& batch, const cover::PixelBox& box)>;

  /// With the context current.
  KeptPicture();

  /// How many of the picture's first batches it stands in for, none where it cannot; it then lets go of what it held.
  /// Its copies are counted from here on, for this picture.
  std::size_t StandIn(const Drawing& picture);
  /// After `StandIn` gave some and the rest of the framebuffer was cleared: copies them in, draws them again where they
  /// changed, and is from then on this picture's.
  void CopyIn(const Drawing& picture, const DrawWithin& draw);
  /// After how many of the picture's batches the framebuffer is to be kept, if at all (past the end then): where the
  /// first batches have had their states for a few pictures, and keeping them and drawing again where they changed of
  /// late would cost enough less than drawing them, or than keeping the `fromKept` that are.
  std::size_t TakeAfter(const Drawing& picture, std::size_t fromKept) const;
  /// Keeps the framebuffer as the first `count` batches of the picture leave it.
  void Keep(const Drawing& picture, std::size_t count);
  /// Before another context is made current: what belongs to this one alone is made again in the next.
  void LeaveContext();

  /// Of the picture being drawn: its copies between the framebuffer and the kept picture, and their pixels.
  std::size_t Copies() const { return copies; }
  double Copied() const { return copied; }

 private:
  /// Whether a batch may be among those kept: it lays no mask nor draws under one.
  static bool Keepable(const Batch& batch);
  /// What drawing the first `count` batches again within `boxes`, and keeping it, costs in pixels, as the picture's
  /// changes tell.
  static double CostAgain(const Drawing& picture, std::size_t count, const cover::Boxes& boxes);
  /// Where it holds this picture's first batches but for what changed since the picture that it is: boxes, none where
  /// nothing did; nothing where it cannot stand in for them, or drawing them again there costs more than drawing them.
  std::optional<cover::Boxes> Changed(const Drawing& picture) const;
  /// Draws the first batches again within `boxes`, over what was copied in, and keeps what they leave there.
  void DrawAgain(const Drawing& picture, const cover::Boxes& boxes, const DrawWithin& draw);
  void Drop();
  /// Holds the textures that the first `count` batches were drawn from, as they are now.
  void HoldTextures(const Drawing& picture, std::size_t count);
  /// Copies a box of pixels of the area 1:1 from the kept picture into the framebuffer, or from it into the kept one.
  void Copy(const Rect& area, const cover::PixelBox& box, bool in);

  /// A kept picture pays once it stood in for this many; one that is made for fewer makes the next wait longer.
  static constexpr int kPaysAfter = 8;
  static constexpr int kKeepAfterAtLeast = 1;
  static constexpr int kKeepAfterAtMost = 64;
  /// Screenfuls that keeping the first batches, or more of them, must save in each picture to be worth its copy.
  static constexpr double kMoreWorth = 0.25;

  /// Its storage is shared between contexts; the framebuffer that holds it belongs to one.
  GlObject colors;
  glm::ivec2 roomSize{0, 0};
  std::optional<GlObject> framebuffer;
  /// How many of a picture's first batches it holds, and of which picture; none while it holds nothing.
  std::size_t batches = 0;
  std::uint64_t picture = 0;
  Rect area;
  std::optional<Color> background;
  float backgroundLight = 1;
  /// Of each batch that has one, held so that none of them is given back and made again meanwhile, and how often it had
  /// been changed then.
  std::vector<std::pair<std::shared_ptr<GlTexture>, std::uint64_t>> textures;
  /// How many pictures it has stood in for since it was taken.
  int uses = 0;
  /// For how many pictures the first batches must have had their states to be kept.
  int keepAfter = kKeepAfterAtLeast;
  /// Where the picture that it stands in for draws its batches again, from `StandIn` to `CopyIn`.
  cover::Boxes redraw;
  std::size_t copies = 0;
  double copied = 0;
};

}  // namespace host
