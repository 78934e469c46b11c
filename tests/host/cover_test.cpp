#include "host/render/cover.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <set>

#include "host/render/painter.h"
#include "host/render/projection.h"

namespace host {
namespace {

class Plain final : public Texture {
 public:
  Pixels ReadPixels() const override { return {1, 1, {Color{}}}; }
};

/// A rectangle in clip space, and how it is painted.
struct Piece {
  Rect bounds;
  Color color{255, 255, 255, 255};
  bool clearTexture = false;
  float turn = 0;
  int maskDepth = 0;
  Rect clip = kAllOfClipSpace;
};

struct Case {
  const char* what;
  std::vector<Piece> pieces;
  /// Of the first piece that can be seen.
  std::size_t firstSeen;
};

constexpr Rect kAll{{-1, -1}, {1, 1}};
/// The picture is 100 pixels square, so a pixel is 0.02 of clip space.
constexpr float kPixel = 0.02f;

TEST(CoverTest, OpaqueRectanglesThatFillThePictureHideWhatIsBeneath) {
  const Color translucent{255, 255, 255, 254};
  const Piece below{{{-0.5f, -0.5f}, {0.5f, 0.5f}}, Color{255, 0, 0, 128}, /*clearTexture=*/true};
  const std::vector<Case> cases{
      {"nothing covers", {below}, 0},
      {"one that fills it", {below, below, {kAll}}, 2},
      {"two halves, and the lower one is hidden too", {below, {{{-1, -1}, {1, 0}}}, {{{-1, 0}, {1, 1}}}}, 1},
      {"halves beside each other, one clear on top", {below, {{{-1, -1}, {0, 1}}}, {{{0, -1}, {1, 1}}}, below}, 1},
      {"short of the outer pixels' centres by less than half a pixel",
       {below, {{{-1 + 0.4f * kPixel, -1}, {1, 1 - 0.4f * kPixel}}}},
       1},
      {"short of them by more", {below, {{{-1 + 0.6f * kPixel, -1}, {1, 1}}}}, 0},
      {"a gap of a pixel between halves", {below, {{{-1, -1}, {0, 1}}}, {{{kPixel, -1}, {1, 1}}}}, 0},
      {"a colour that is not quite opaque", {below, {kAll, translucent}}, 0},
      {"a texture that is not known to be opaque", {below, {kAll, {}, /*clearTexture=*/true}}, 0},
      {"turned, though it reaches past every corner", {below, {{{-3, -3}, {3, 3}}, {}, false, 0.3f}}, 0},
      {"under a mask", {below, {kAll, {}, false, 0, /*maskDepth=*/1}}, 0},
      {"clipped to a part", {below, {kAll, {}, false, 0, 0, {{-1, -1}, {1, 0.5f}}}}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DrawList list;
    list.pictureSize = {100, 100};
    // A texture to each piece, so that each is a batch of its own.
    std::vector<Ref<Plain>> textures;
    std::set<const Texture*> opaque;
    for (const Piece& piece : each.pieces) {
      textures.push_back(New<Plain>());
      if (!piece.clearTexture) opaque.insert(&*textures.back());
      list.current = {.maskDepth = piece.maskDepth, .clip = piece.clip};
      Painter(list, glm::rotate(glm::mat4(1), piece.turn, Vec3(0, 0, 1)), glm::mat4(1), 1)
          .Quad(&*textures.back(), piece.bounds, piece.color);
    }
    ASSERT_EQ(list.batches.size(), each.pieces.size());
    EXPECT_EQ(FirstUncovered(list, [&](const Texture& texture) { return opaque.contains(&texture); }), each.firstSeen);
  }
}

}  // namespace
}  // namespace host
