/*
 * Checks how many pixels a picture's batches are counted to cover, by building draw lists from
 * quads in clip space. ListOf turns each case into vertices, indices and batches; PictureCounts
 * takes the batches, and its Pixels then reads the whole list, whose result is compared in
 * screenfuls.
 */
#include "host/render/picture_counts.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/render/projection.h"

namespace host {
namespace {

/// A quad of clip space, at a depth that divides every coordinate.
struct Quad {
  Rect bounds;
  float w = 1;
};

struct Case {
  const char* what;
  std::vector<Quad> quads;
  Rect clip = kAllOfClipSpace;
  /// In screenfuls.
  double expected;
};

/// Each quad a batch of its own, as a picture of 100 by 50 pixels.
DrawList ListOf(const Case& test) {
  DrawList list;
  list.pictureSize = {100, 50};
  for (const Quad& quad : test.quads) {
    // Indices count from the start of the shared vertex list, so a second quad's begin at 4.
    const auto first = std::uint32_t(list.vertices.size());
    for (const Vec3& corner : CornersOf(quad.bounds)) {
      // Multiplied by w here, the corners come back to the given bounds once divided by it, so a
      // quad at w = 4 still fills the picture.
      list.vertices.push_back({.position = {Vec2(corner) * quad.w, 0, quad.w}});
    }
    const auto firstIndex = std::uint32_t(list.indices.size());
    // Two triangles share the diagonal from corner 0 to corner 2, which needs the corners to go
    // round the quad in order.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
    list.batches.push_back({.state = {.clip = test.clip}, .firstIndex = firstIndex, .indexCount = 6});
  }
  return list;
}

TEST(PictureCountsTest, CountThePixelsThatEachDrawnBatchCoversWithinItsClip) {
  const Rect all = kAllOfClipSpace;
  const std::vector<Case> cases{
      {"the whole picture", {{all}}, all, 1},
      {"twice over", {{all}, {all}}, all, 2},
      {"half of it beyond the picture", {{{{0, -1}, {2, 1}}}}, all, 0.5},
      {"a clip of its lower half", {{all}}, {{-1, -1}, {1, 0}}, 0.5},
      {"in perspective, further away", {{all, 4}}, all, 1},
      {"behind the eye", {{all, -1}}, all, 0},
      {"a clip of nothing", {{all}}, {{0, 0}, {0, 0}}, 0},
  };
  for (const Case& test : cases) {
    const DrawList list = ListOf(test);
    const PictureCounts counts{list.batches};
    // Overlapping batches add up: two full quads make 10000 pixels, or 2 screenfuls of 5000.
    EXPECT_NEAR(counts.Pixels(list) / (100 * 50), test.expected, 1e-6) << test.what;
  }
}

}  // namespace
}  // namespace host
