#include "host/render/scissors.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <map>
#include <random>
#include <vector>

#include "host/assets/texture.h"
#include "host/render/projection.h"

namespace host {
namespace {

/// The picture is 100 pixels square, so a pixel is 0.02 of clip space.
constexpr Vec2 kPixels{100, 100};
constexpr float kPixel = 0.02f;

/// Whether a triangle paints any pixel of its batch's scissor box, as the renderer rounds its clip: a pixel whose
/// centre lies in the triangle or on its edges, which counts a pixel more than the rules for shared edges do.
bool PaintsWithin(const std::array<glm::vec4, 3>& corners, const Rect& clip) {
  std::array<Vec2, 3> at{};
  for (int i = 0; i < 3; ++i) at[i] = (Vec2(corners[i]) / corners[i].w + 1.f) / 2.f * kPixels;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::round((clip.min + 1.f) / 2.f * kPixels)),
                                  glm::ivec2(glm::floor(glm::min(at[0], glm::min(at[1], at[2])))));
  const glm::ivec2 high = glm::min(glm::ivec2(glm::round((clip.max + 1.f) / 2.f * kPixels)),
                                   glm::ivec2(glm::ceil(glm::max(at[0], glm::max(at[1], at[2])))));
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Vec2 centre = Vec2(x, y) + 0.5f;
      const float a = side(at[0], at[1], centre), b = side(at[1], at[2], centre), c = side(at[2], at[0], centre);
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
    }
  }
  return false;
}

/// Small triangles in a grid across the picture and a little beyond it, each a few pixels wide, so that many lie
/// across a clip's edge or within a pixel of it.
void AddGrid(DrawList& list) {
  for (float y = -1.1f; y < 1.1f; y += 0.7f * kPixel) {
    for (float x = -1.1f; x < 1.1f; x += 0.9f * kPixel) {
      const auto first = std::uint32_t(list.vertices.size());
      for (const Vec2 corner : {Vec2(0, 0), Vec2(4.5f * kPixel, 0), Vec2(0.7f * kPixel, 3.5f * kPixel)}) {
        list.vertices.push_back({.position = {Vec2(x, y) + corner, 0, 1}});
      }
      list.indices.insert(list.indices.end(), {first, first + 1, first + 2});
    }
  }
}

TEST(ScissorsTest, ATriangleIsLeftOutOnlyWhereItPaintsNoPixelOfItsScissorBoxAndTheRestKeepTheirOrder) {
  DrawList list;
  list.pictureSize = kPixels;
  AddGrid(list);
  // One behind the eye, whose box says nothing, beyond every clip as it would be seen.
  const auto behind = std::uint32_t(list.vertices.size());
  for (const Vec2 corner : {Vec2(5, 5), Vec2(6, 5), Vec2(5, 6)}) list.vertices.push_back({.position = {corner, 0, -1}});
  list.indices.insert(list.indices.end(), {behind, behind + 1, behind + 2});
  const auto count = std::uint32_t(list.indices.size());

  // A batch drawn in parts shares its indices with its other parts; the first batch is before those drawn.
  const std::vector<Rect> clips{kAllOfClipSpace,
                                {{-1, -1}, {0, 0}},
                                {{0.013f, -0.5f}, {0.517f, 0.031f}},
                                {{-0.3f, 0.9f}, {0.3f, 0.9f + 0.4f * kPixel}},
                                {{0.5f, 0.5f}, {0.5f, 0.5f}},
                                {{-1, 0.2f}, {1, 0.2f + 3 * kPixel}}};
  list.batches.push_back({.state = {.clip = {{-1, -1}, {-0.9f, -0.9f}}}, .firstIndex = 0, .indexCount = count});
  for (const Rect& clip : clips)
    list.batches.push_back({.state = {.clip = clip}, .firstIndex = 0, .indexCount = count});
  const std::vector<std::uint32_t> indices = list.indices;
  const std::vector<Batch> before = list.batches;

  const std::size_t leftOut = LeaveOutBeyondClips(list, 1);

  EXPECT_EQ(list.batches.front().firstIndex, 0u);
  EXPECT_EQ(list.batches.front().indexCount, count);
  std::size_t totalKept = 0;
  for (std::size_t at = 1; at < list.batches.size(); ++at) {
    const Batch& batch = list.batches[at];
    SCOPED_TRACE(at);
    EXPECT_EQ(batch.state, before[at].state);
    std::vector<std::array<std::uint32_t, 3>> kept;
    for (std::uint32_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
      kept.push_back({list.indices[i], list.indices[i + 1], list.indices[i + 2]});
    }
    totalKept += kept.size();
    std::size_t next = 0;
    for (std::uint32_t i = 0; i < count; i += 3) {
      const std::array<std::uint32_t, 3> triangle{indices[i], indices[i + 1], indices[i + 2]};
      const bool wasKept = next < kept.size() && kept[next] == triangle;
      if (wasKept) ++next;
      const bool seen = (triangle[0] == behind && batch.state.clip.Size().x > 0) ||
                        PaintsWithin({list.vertices[triangle[0]].position, list.vertices[triangle[1]].position,
                                      list.vertices[triangle[2]].position},
                                     batch.state.clip);
      EXPECT_TRUE(wasKept || !seen) << "triangle " << i / 3 << " paints within the clip but was left out";
    }
    // All that it kept came from its own, in their order.
    EXPECT_EQ(next, kept.size());
  }
  // The small clips keep only what lies near them: a part drawn in a quarter keeps about a quarter and a pixel more.
  const Batch& quarter = list.batches[2];
  EXPECT_LT(quarter.indexCount, count * 0.3);
  EXPECT_EQ(list.batches[5].indexCount, 0u) << "a clip of nothing keeps nothing";
  EXPECT_EQ(leftOut, clips.size() * count / 3 - totalKept);
  EXPECT_GT(leftOut, 0u);
}

/// What paints each pixel of a picture, in turn: the batch's texture, pass and masks, and the triangle, by its first
/// index's vertex. Counted as `PaintsWithin` does, which includes more than the rules for shared edges.
using Painted = std::vector<std::vector<std::tuple<const Texture*, Pass, int, std::uint32_t>>>;

Painted PaintedBy(const DrawList& list) {
  Painted painted(std::size_t(kPixels.x * kPixels.y));
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (const Batch& batch : list.batches) {
    const Rect& clip = batch.state.clip;
    const glm::ivec2 low(glm::round((clip.min + 1.f) / 2.f * kPixels)),
        high(glm::round((clip.max + 1.f) / 2.f * kPixels));
    for (std::uint32_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
      std::array<Vec2, 3> at{};
      for (int k = 0; k < 3; ++k) at[k] = (Vec2(list.vertices[list.indices[i + k]].position) + 1.f) / 2.f * kPixels;
      const glm::ivec2 from =
          glm::max(glm::max(low, glm::ivec2(0)), glm::ivec2(glm::floor(glm::min(at[0], glm::min(at[1], at[2])))));
      const glm::ivec2 to =
          glm::min(glm::min(high, glm::ivec2(kPixels)), glm::ivec2(glm::ceil(glm::max(at[0], glm::max(at[1], at[2])))));
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
          const Vec2 centre = Vec2(x, y) + 0.5f;
          const float a = side(at[0], at[1], centre), b = side(at[1], at[2], centre), c = side(at[2], at[0], centre);
          if (!((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))) continue;
          painted[std::size_t(y * int(kPixels.x) + x)].emplace_back(batch.state.texture, batch.state.pass,
                                                                    batch.state.maskDepth, list.indices[i]);
        }
      }
    }
  }
  return painted;
}

struct Plain final : Texture {
  Pixels ReadPixels() const override { return {1, 1, {Color{}}}; }
};

/// Adds a rectangle, as a painter does: two triangles that share its first corner.
void AddRectangle(DrawList& list, const Rect& at, const BatchState& state) {
  const auto first = std::uint32_t(list.vertices.size());
  for (const Vec2 corner : {at.min, Vec2(at.max.x, at.min.y), at.max, Vec2(at.min.x, at.max.y)}) {
    list.vertices.push_back({.position = {corner, 0, 1}});
  }
  const auto firstIndex = std::uint32_t(list.indices.size());
  list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  list.batches.push_back({.state = state, .firstIndex = firstIndex, .indexCount = 6});
}

TEST(ScissorsTest, BatchesJoinedPaintEveryPixelWithTheSameTrianglesInTheSameOrder) {
  const std::array<Ref<Plain>, 3> textures{New<Plain>(), New<Plain>(), New<Plain>()};
  const std::array<Rect, 3> clips{kAllOfClipSpace, Rect{{-0.5f, -0.6f}, {0.6f, 0.5f}}, Rect{{-1, 0.1f}, {1, 0.9f}}};
  std::mt19937 random(7);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  int joined = 0;
  for (int scene = 0; scene < 60; ++scene) {
    SCOPED_TRACE(scene);
    DrawList list;
    list.pictureSize = kPixels;
    for (int batch = 0; batch < 24; ++batch) {
      const Vec2 centre(uniform(-1.1f, 1.1f), uniform(-1.1f, 1.1f));
      const Vec2 half(uniform(0.02f, scene % 2 ? 0.15f : 0.5f), uniform(0.02f, 0.3f));
      const int kind = int(random() % 16);
      const Pass pass = kind == 0 ? Pass::BeginMask : kind == 1 ? Pass::EndMask : kind == 2 ? Pass::Grey : Pass::Color;
      AddRectangle(list, {centre - half, centre + half},
                   {.texture = random() % 4 ? &*textures[random() % 3] : nullptr,
                    .pass = pass,
                    .maskDepth = int(random() % 5 == 0),
                    .clip = clips[random() % 3]});
    }
    const Painted before = PaintedBy(list);
    const std::size_t batches = list.batches.size();
    joined += int(JoinBatches(list, 0));
    EXPECT_LE(list.batches.size(), batches);
    const Painted after = PaintedBy(list);
    int wrong = 0;
    for (std::size_t pixel = 0; pixel < before.size(); ++pixel) {
      if (before[pixel] != after[pixel] && ++wrong <= 3) ADD_FAILURE() << "pixel " << pixel << " is painted otherwise";
    }
  }
  EXPECT_GT(joined, 60) << "few batches were joined";
}

struct JoinCase {
  const char* what;
  /// Rectangles, each a batch, with a texture of the three by its number or none, in a clip of the three.
  struct Piece {
    Rect at;
    int texture;
    int clip = 0;
    Pass pass = Pass::Color;
    /// Its triangles all left out, as what is painted over is.
    bool empty = false;
  };
  std::vector<Piece> pieces;
  /// The batches drawn, each by the pieces in it.
  std::vector<std::vector<int>> drawn;
};

TEST(ScissorsTest, ABatchJoinsAnEarlierOneOfItsKindWhereNothingBetweenPaintsItsPixelsAndTheClipsCutNothingOffEither) {
  const Rect left{{-0.9f, -0.1f}, {-0.5f, 0.1f}}, middle{{-0.2f, -0.1f}, {0.2f, 0.1f}},
      right{{0.5f, -0.1f}, {0.9f, 0.1f}};
  const Rect wide{{-0.95f, -0.15f}, {0.95f, 0.15f}}, across{{-1.2f, -0.05f}, {1.2f, 0.05f}};
  const std::vector<JoinCase> cases{
      {"apart, with another between", {{left, 0}, {middle, 1}, {right, 0}}, {{0, 2}, {1}}},
      {"with another between that paints over it", {{left, 0}, {wide, 1}, {right, 0}}, {{0}, {1}, {2}}},
      {"in a clip of its own that cuts nothing off it nor the other's", {{left, 0}, {right, 0, 1}}, {{0, 1}}},
      {"cut by its clip, after one inside both clips", {{left, 0, 2}, {across, 0}}, {{0, 1}}},
      {"cut by its clip, after one inside its own only", {{middle, 0, 2}, {across, 0, 1}}, {{0}, {1}}},
      {"in a clip that cuts it", {{left, 0, 0}, {wide, 0, 1}}, {{0}, {1}}},
      {"of another texture", {{left, 0}, {right, 1}}, {{0}, {1}}},
      {"of another pass", {{left, 0}, {right, 0, 0, Pass::Grey}}, {{0}, {1}}},
      {"across the shape of a mask apart from both",
       {{left, 0}, {middle, -1, 0, Pass::BeginMask}, {right, 0}},
       {{0}, {1}, {2}}},
      {"past one that draws nothing, which is left out",
       {{left, 0}, {middle, 1, 0, Pass::Color, true}, {right, 0}},
       {{0, 2}}},
  };
  const std::array<Ref<Plain>, 3> textures{New<Plain>(), New<Plain>(), New<Plain>()};
  const std::array<Rect, 3> clips{kAllOfClipSpace, Rect{{0.3f, -0.5f}, {1, 0.5f}}, Rect{{-1, -0.5f}, {0.3f, 0.5f}}};
  for (const JoinCase& each : cases) {
    SCOPED_TRACE(each.what);
    DrawList list;
    list.pictureSize = kPixels;
    for (const JoinCase::Piece& piece : each.pieces) {
      AddRectangle(list, piece.at,
                   {.texture = piece.texture < 0 ? nullptr : &*textures[std::size_t(piece.texture)],
                    .pass = piece.pass,
                    .clip = clips[std::size_t(piece.clip)]});
      if (piece.empty) list.batches.back().indexCount = 0;
    }
    JoinBatches(list, 0);
    std::vector<std::vector<int>> drawn;
    for (const Batch& batch : list.batches) {
      std::vector<int>& pieces = drawn.emplace_back();
      for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
        pieces.push_back(int(list.indices[i] / 4));
      }
    }
    EXPECT_EQ(drawn, each.drawn);
  }
}

}  // namespace
}  // namespace host
