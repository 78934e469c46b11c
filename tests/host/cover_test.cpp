#include "host/render/cover.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <numeric>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "host/render/opacity.h"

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
      {"two that overlap and fill it", {below, {{{-1, -1}, {0.5f, 1}}}, {{{-0.4f, -1}, {1, 1}}}}, 1},
      {"two as many and as large that leave a strip", {below, {{{-1, -1}, {0.5f, 1}}}, {{{-1, -1}, {0.4f, 1}}}}, 0},
      {"and the two that fill it again", {below, {{{-1, -1}, {0.5f, 1}}}, {{{-0.4f, -1}, {1, 1}}}}, 1},
  };
  // Each search also after the one before it, which tried rectangles alike or not, and again after itself.
  CoverSearch last;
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
    const auto isOpaque = [&](const Texture& texture) { return opaque.contains(&texture); };
    EXPECT_EQ(FirstUncovered(list, isOpaque), each.firstSeen);
    EXPECT_EQ(FirstUncovered(list, isOpaque, &last), each.firstSeen) << "after the one before";
    EXPECT_EQ(FirstUncovered(list, isOpaque, &last), each.firstSeen) << "after itself";
  }
}

TEST(CoverTest, AKeptCoverIsFoundAgainOnlyWhereWhatDecidedItIsUnchanged) {
  const Piece below{{{-0.5f, -0.5f}, {0.5f, 0.5f}}, Color{255, 0, 0, 128}, /*clearTexture=*/true};
  const Piece cover{kAll};
  const Piece spinner{{{-0.1f, -0.1f}, {0.1f, 0.1f}}, Color{255, 255, 255, 200}, /*clearTexture=*/true};
  struct Step {
    const char* what;
    std::vector<Piece> pieces;
    std::size_t firstSeen;
    bool foundAgain;
    /// Whether the cover's texture is opaque.
    bool opaque = true;
  };
  const Piece shorter{{{-1 + 0.6f * kPixel, -1}, {1, 1}}};
  Piece turning = spinner;
  turning.turn = 0.4f;
  const std::vector<Step> steps{
      {"a cover alone, as the splash shows at first", {cover, spinner}, 0, false},
      {"the same again", {cover, spinner}, 0, true},
      {"what it shows over itself changes", {cover, turning}, 0, true},
      {"something is built beneath it, which the cover decides as before", {below, cover, turning}, 1, true},
      {"and changes there", {below, below, cover, spinner}, 2, true},
      {"the cover falls short of the edge", {below, below, shorter, spinner}, 0, false},
      {"which is no cover, so it is searched for again", {below, below, shorter, spinner}, 0, false},
      {"it fills the picture again", {below, below, cover, spinner}, 2, false},
      {"its texture is no longer known opaque", {below, below, cover, spinner}, 0, false, false},
      {"nothing beneath, and opaque again", {cover, spinner}, 0, false},
      {"something shows over it that may cover, and does not", {cover, spinner, {{{-1, -1}, {0, 0}}}}, 0, false},
      {"the same again", {cover, spinner, {{{-1, -1}, {0, 0}}}}, 0, true},
      {"the cover goes", {below, spinner}, 0, false},
  };
  KeptCover kept;
  // Each piece keeps its place's texture from step to step, as a picture's do from frame to frame.
  std::vector<Ref<Plain>> textures;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    DrawList list;
    list.pictureSize = {100, 100};
    std::set<const Texture*> opaque;
    for (std::size_t at = 0; at < step.pieces.size(); ++at) {
      const Piece& piece = step.pieces[at];
      // The cover's texture is one and the same wherever it lies.
      const std::size_t which = piece.bounds == cover.bounds || piece.bounds == shorter.bounds ? 0 : at + 1;
      while (textures.size() <= which) textures.push_back(New<Plain>());
      if (!piece.clearTexture && (which != 0 || step.opaque)) opaque.insert(&*textures[which]);
      list.current = {.maskDepth = piece.maskDepth, .clip = piece.clip};
      Painter(list, glm::rotate(glm::mat4(1), piece.turn, Vec3(0, 0, 1)), glm::mat4(1), 1)
          .Quad(&*textures[which], piece.bounds, piece.color);
    }
    const auto isOpaque = [&](const Texture& texture) { return opaque.contains(&texture); };
    EXPECT_EQ(FirstUncovered(list, isOpaque), step.firstSeen) << "searched for";
    EXPECT_EQ(kept.FirstUncovered(list, isOpaque), step.firstSeen);
    EXPECT_EQ(kept.FoundAgain(), step.foundAgain);
  }
}

/// A rectangle in clip space for `LeaveOutHidden`, and how it is painted.
struct Layer {
  Rect bounds;
  Color color{255, 255, 255, 255};
  bool opaqueTexture = true;
  Pass pass = Pass::Color;
  int maskDepth = 0;
  Rect clip = kAll;
  float turn = 0;
  /// Of every corner, in perspective.
  float depth = 1;
};

struct HiddenCase {
  const char* what;
  std::vector<Layer> layers;
  /// Whether each is still drawn.
  std::vector<bool> drawn;
};

TEST(CoverTest, TrianglesThatLaterOpaqueRectanglesPaintOverAreTakenOut) {
  const Rect middle{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  const Rect lowerHalf{{-1, -1}, {1, 0}}, upperHalf{{-1, 0}, {1, 1}};
  const Rect lowerMiddle{{-0.5f, -0.5f}, {0.5f, -0.1f}};
  const std::vector<HiddenCase> cases{
      {"under one drawn later", {{middle}, {kAll}}, {false, true}},
      {"over one drawn before", {{kAll}, {middle}}, {true, true}},
      {"partly beside it", {{kAll}, {lowerHalf}}, {true, true}},
      {"under two halves together, and under one of them",
       {{middle}, {lowerMiddle}, {lowerHalf}, {upperHalf}},
       {false, false, true, true}},
      {"under a translucent one", {{middle}, {kAll, {255, 255, 255, 254}}}, {true, true}},
      {"under one whose texture is not opaque there", {{middle}, {kAll, {}, false}}, {true, true}},
      {"under one that is clipped to a part beside it",
       {{lowerMiddle}, {kAll, {}, true, Pass::Color, 0, upperHalf}},
       {true, true}},
      {"under one that is clipped to a part over it",
       {{lowerMiddle}, {kAll, {}, true, Pass::Color, 0, lowerHalf}},
       {false, true}},
      {"the shape of a mask", {{middle, {}, true, Pass::BeginMask}, {kAll}}, {true, true}},
      {"under one inside a mask", {{middle}, {kAll, {}, true, Pass::Color, 1}}, {true, true}},
      {"under one that is turned",
       {{middle}, {{{-3, -3}, {3, 3}}, {}, true, Pass::Color, 0, kAll, 0.3f}},
       {true, true}},
      {"under one in perspective that faces the eye",
       {{middle}, {kAll, {}, true, Pass::Color, 0, kAll, 0, 2.f}},
       {false, true}},
      {"in perspective under a flat one", {{middle, {}, true, Pass::Color, 0, kAll, 0, 3.f}, {kAll}}, {false, true}},
  };
  for (const HiddenCase& each : cases) {
    SCOPED_TRACE(each.what);
    DrawList list;
    list.pictureSize = {100, 100};
    std::vector<Ref<Plain>> textures;
    std::set<const Texture*> opaque;
    for (const Layer& layer : each.layers) {
      textures.push_back(New<Plain>());
      if (layer.opaqueTexture) opaque.insert(&*textures.back());
      list.current = {.pass = layer.pass, .maskDepth = layer.maskDepth, .clip = layer.clip};
      glm::mat4 toClip = glm::rotate(glm::mat4(1), layer.turn, Vec3(0, 0, 1));
      // The same place on the picture, seen from further away.
      toClip = glm::scale(glm::mat4(1), Vec3(layer.depth, layer.depth, 1)) * toClip;
      toClip[3][3] = layer.depth;
      Painter(list, toClip, glm::mat4(1), 1).Quad(&*textures.back(), layer.bounds, layer.color);
    }
    ASSERT_EQ(list.batches.size(), each.layers.size());
    const std::size_t hidden = std::ranges::count(each.drawn, false);
    EXPECT_EQ(
        LeaveOutHidden(list, 0, [&](const Texture& texture, const Rect&, Vec2) { return opaque.contains(&texture); }),
        2 * hidden);
    for (std::size_t layer = 0; layer < each.layers.size(); ++layer) {
      // One hidden only in part may be drawn in pieces.
      EXPECT_EQ(list.batches[layer].indexCount > 0, each.drawn[layer]) << "layer " << layer;
    }
  }
}

/// A rectangle laid over what is below it, perhaps a dim that is folded into it.
struct Veil {
  Rect bounds = kAll;
  Color color{0, 0, 0, 200};
  bool textured = false;
  int maskDepth = 0;
  Rect clip = kAll;
};

struct FoldCase {
  const char* what;
  std::vector<Veil> veils;
  /// Of the background's light, and so of each colour below the veils.
  float light;
};

TEST(CoverTest, APlainBlackDimOverAllIsFoldedIntoTheColoursBelowItAndLeftOut) {
  const float dark = 55 / 255.f;
  const std::vector<FoldCase> cases{
      {"a black dim", {{}}, dark},
      {"two, one after the other", {{}, {.color = {0, 0, 0, 128}}}, dark * 127 / 255},
      {"one over a part of the picture", {{.bounds = {{-1 + 0.6f * kPixel, -1}, {1, 1}}}}, 1},
      {"one short of the outer pixels' centres by less than half a pixel",
       {{.bounds = {{-1 + 0.4f * kPixel, -1}, {1, 1}}}},
       dark},
      {"a grey one, which adds light of its own", {{.color = {10, 10, 10, 200}}}, 1},
      {"one with a texture", {{.textured = true}}, 1},
      {"one under a mask", {{.maskDepth = 1}}, 1},
      {"one clipped to a part", {{.clip = {{-1, -1}, {1, 0.5f}}}}, 1},
  };
  const Ref<Plain> texture = New<Plain>();
  for (const FoldCase& each : cases) {
    SCOPED_TRACE(each.what);
    DrawList list;
    list.pictureSize = {100, 100};
    const auto paint = [&](const Texture* with, const Rect& bounds, Color color) {
      Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(with, bounds, color);
    };
    list.current = {.clip = kAll};
    paint(&*texture, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, Color{255, 100, 0, 255});
    paint(nullptr, {{-0.2f, -0.2f}, {0.2f, 0.2f}}, Color{0, 128, 0, 128});
    const std::size_t below = list.vertices.size();
    for (const Veil& veil : each.veils) {
      list.current = {.maskDepth = veil.maskDepth, .clip = veil.clip};
      paint(veil.textured ? &*texture : nullptr, veil.bounds, veil.color);
    }
    list.current = {.clip = kAll};
    paint(&*texture, {{-0.1f, -0.1f}, {0.1f, 0.1f}}, Color{255, 255, 255, 255});
    const std::vector<Vertex> before = list.vertices;
    std::uint32_t indices = 0;
    for (const Batch& batch : list.batches) indices += batch.indexCount;

    EXPECT_FLOAT_EQ(FoldDims(list, 0), each.light);
    std::uint32_t left = 0;
    for (const Batch& batch : list.batches) left += batch.indexCount;
    EXPECT_EQ(left, each.light == 1 ? indices : indices - 6 * std::uint32_t(each.veils.size()));
    // Below, each colour is darkened by the light left, rounded, and its alpha kept; above, nothing changes.
    for (std::size_t vertex = 0; vertex < list.vertices.size(); ++vertex) {
      const Color was = before[vertex].color, is = list.vertices[vertex].color;
      const float light = vertex < below ? each.light : 1;
      for (const auto& [from, to] : {std::pair(was.r, is.r), std::pair(was.g, is.g), std::pair(was.b, is.b)}) {
        EXPECT_NEAR(to, from * light, 1) << "vertex " << vertex;
      }
      EXPECT_EQ(is.a, was.a);
    }
  }
}

TEST(CoverTest, CellsOfOnePictureHideWhatIsBeneathTheEdgesTheyShareThoughPixelCentresLieOnThem) {
  // Edges at 0.01 and 0.41 in clip space pass through the centres of pixels 50 and 70.
  const float seam = 0.01f, other = 0.41f;
  const std::vector<Rect> cells{
      {{-1, -1}, {seam, other}}, {{seam, -1}, {1, other}}, {{-1, other}, {seam, 1}}, {{seam, other}, {1, 1}}};
  for (const bool oneBatch : {true, false}) {
    SCOPED_TRACE(oneBatch);
    DrawList list;
    list.pictureSize = {100, 100};
    list.current = {.clip = kAll};
    const Ref<Plain> below = New<Plain>(), picture = New<Plain>(), apart = New<Plain>();
    Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(&*below, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, Color{});
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      const Texture* texture = oneBatch || cell % 2 == 0 ? &*picture : &*apart;
      Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(texture, cells[cell], Color{});
    }
    LeaveOutHidden(list, 0, [&](const Texture& texture, const Rect&, Vec2) { return &texture != &*below; });
    // Cells of different batches do not know of each other, so what is under their seams is kept.
    if (oneBatch) {
      EXPECT_EQ(list.batches.front().indexCount, 0u);
    } else {
      EXPECT_GT(list.batches.front().indexCount, 0u);
    }
  }
}

/// A picture known to be painted only in some cells of a grid over it, each opaque, as a stage's layer whose clear
/// cells a painter leaves out where it is drawn large.
class Cells final : public Texture {
 public:
  Cells(glm::ivec2 grid, const std::set<std::pair<int, int>>& holes) {
    for (int y = 0; y < grid.y; ++y) {
      for (int x = 0; x < grid.x; ++x) {
        if (!holes.contains({x, y})) parts.push_back({Vec2(x, y) / Vec2(grid), Vec2(x + 1, y + 1) / Vec2(grid)});
      }
    }
  }
  Pixels ReadPixels() const override { return {1, 1, {Color{}}}; }
  std::span<const Rect> PaintedParts() const override { return parts; }

 private:
  std::vector<Rect> parts;
};

TEST(CoverTest, CellsCutFromALayerInPerspectiveHideWhatIsBeneathThemButNotWhatIsSeenThroughAHole) {
  // Far off, as a stage's near layer is seen, its cells' corners are interpolated and projected, and round apart by
  // a little: they still hide what lies under them and their shared edges. Through a missing cell, the middle one of
  // seven by five, what lies under it is seen.
  const glm::ivec2 grid{7, 5};
  const Rect layer{{-1.21f, -1.13f}, {1.37f, 1.09f}};
  for (const bool hole : {false, true}) {
    SCOPED_TRACE(hole);
    DrawList list;
    list.pictureSize = {100, 100};
    list.current = {.clip = kAll};
    const Ref<Plain> below = New<Plain>();
    const Ref<Cells> cells = New<Cells>(grid, hole ? std::set{std::pair(3, 2)} : std::set<std::pair<int, int>>{});
    Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(&*below, {{-0.4f, -0.3f}, {0.5f, 0.2f}}, Color{});
    constexpr float kDepth = 3713.3f;
    glm::mat4 toClip = glm::scale(glm::mat4(1), Vec3(kDepth, kDepth, 1));
    toClip[3][3] = kDepth;
    Painter(list, toClip, glm::mat4(1), 1).Quad(&*cells, layer, Color{});
    ASSERT_EQ(list.batches.size(), 2u);
    // In cells, but for those beyond the picture.
    ASSERT_GT(list.batches.back().indexCount, 6u * 20);
    LeaveOutHidden(list, 0, [&](const Texture& texture, const Rect&, Vec2) { return &texture == &*cells; });
    EXPECT_EQ(list.batches.front().indexCount > 0, hole);
  }
}

TEST(CoverTest, APartOfAPictureHidesOnlyWhereAllThatItsFilteringReadsIsOpaque) {
  // Opaque from texel 16 to 47 on both axes, clear around.
  constexpr int kSide = 64;
  Pixels picture{kSide, kSide};
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide, y = i / kSide;
    picture.colors.push_back(x >= 16 && x < 48 && y >= 16 && y < 48 ? Color{10, 20, 30, 255} : Color{0, 0, 0, 0});
  }
  const Opacity opacity(picture);
  const auto part = [](float from, float to) { return Rect{Vec2(from / kSide), Vec2(to / kSide)}; };
  const Vec2 texel(1.f / kSide);
  EXPECT_FALSE(opacity.Whole());
  // At a texel a pixel, a level with mipmaps reads one level smaller as well.
  EXPECT_TRUE(opacity.Covers(part(28, 36), texel, 0, 7));
  EXPECT_FALSE(opacity.Covers(part(28, 46), texel, 0, 7));
  // Without mipmaps only its neighbours are read.
  EXPECT_TRUE(opacity.Covers(part(21, 43), texel, 0, 1));
  EXPECT_FALSE(opacity.Covers(part(14, 43), texel, 0, 1));
  // Drawn smaller, a smaller level mixes in the clear border; so does one whose largest levels are left out.
  EXPECT_FALSE(opacity.Covers(part(28, 36), texel * 8.f, 0, 7));
  EXPECT_FALSE(opacity.Covers(part(28, 36), texel, 3, 7));
  EXPECT_FALSE(Opacity().Covers(part(28, 36), texel, 0, 1));

  std::ranges::fill(picture.colors, Color{10, 20, 30, 255});
  EXPECT_TRUE(Opacity(picture).Whole());
  EXPECT_TRUE(Opacity(picture).Covers(kWholeTexture, texel * 100.f, 0, 7));
}

// Blocks are tested a whole block of a row at once where the picture's width allows, and pixel by pixel at its edge:
// one pixel short of opaque anywhere makes it not whole.
TEST(CoverTest, OnePixelNotQuiteOpaqueAnywhereMakesAPictureNotWhole) {
  for (const int width : {13, 64, 70}) {
    for (const int at : {0, 7, 8, width - 1}) {
      SCOPED_TRACE(fmt::format("{} wide, at {}", width, at));
      Pixels picture{width, 3, std::vector(std::size_t(width) * 3, Color{10, 20, 30, 255})};
      EXPECT_TRUE(Opacity(picture).Whole());
      picture.colors[std::size_t(width) * 2 + std::size_t(at)].a = 254;
      EXPECT_FALSE(Opacity(picture).Whole());
    }
  }
}

TEST(CoverTest, AWidePictureIsOpaqueUpToAClearBlockOnEitherSideOfIt) {
  // Opaque but for the blocks of texels 512 to 519 and 1024 to 1031 in the lower row, each the first of a run of 64.
  constexpr int kWidth = 1040, kHeight = 16;
  Pixels picture{kWidth, kHeight};
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const int x = i % kWidth, y = i / kWidth;
    const bool clear = y < 8 && ((x >= 512 && x < 520) || (x >= 1024 && x < 1032));
    picture.colors.push_back(clear ? Color{0, 0, 0, 0} : Color{10, 20, 30, 255});
  }
  const Opacity opacity(picture);
  const Vec2 texel(1.f / kWidth, 1.f / kHeight);
  // Without mipmaps, filtering reads four texels beside the part.
  const auto covers = [&](float from, float to, float bottom = 0, float top = 16) {
    return opacity.Covers({{from / kWidth, bottom / kHeight}, {to / kWidth, top / kHeight}}, texel, 0, 1);
  };
  EXPECT_TRUE(covers(100, 503));
  EXPECT_FALSE(covers(100, 508));
  EXPECT_TRUE(covers(524, 1019));
  EXPECT_FALSE(covers(516, 1019));
  EXPECT_FALSE(covers(524, 1020));
  EXPECT_TRUE(covers(1036, 1040));
  EXPECT_FALSE(covers(0, 1040));
  EXPECT_TRUE(covers(0, 1040, 12, 16));
}

/// A picture, opaque but for the pixels given.
struct ClearPixels {
  const char* what;
  int width;
  int height;
  std::vector<std::pair<int, int>> clear;
};

/// The parts that read exactly a run of blocks without mipmaps, filtering reaching four texels beside them: from the
/// first block's start to the last one's end, or from the picture's edge where the run begins or ends there.
std::vector<std::pair<float, float>> RunsOfBlocks(int side, std::vector<std::pair<int, int>>& blocks) {
  const int count = (side + 7) / 8;
  std::vector<std::pair<float, float>> parts;
  for (int first = 0; first < count; ++first) {
    for (int last = first + 1; last < count; ++last) {
      parts.emplace_back(8.f * first + 4.25f, 8.f * last + 3.75f);
      blocks.emplace_back(first, last);
    }
  }
  parts.emplace_back(0.f, 3.5f);
  blocks.emplace_back(0, 0);
  parts.emplace_back(8.f * (count - 1) + 4.25f, std::max(float(side), 8.f * (count - 1) + 4.25f));
  blocks.emplace_back(count - 1, count - 1);
  return parts;
}

TEST(CoverTest, ARunOfBlocksCoversExactlyWhenNoneOfItsBlocksHoldsAClearPixel) {
  // Runs that begin and end inside a word of 64 blocks or at its ends, cross whole words, or reach a last word that is
  // partly beyond the picture; rows of one word exactly and of several; a picture of one block or less.
  const std::vector<ClearPixels> cases{
      {"one block", 8, 8, {{7, 7}}},
      {"less than a block", 5, 3, {{4, 0}}},
      {"a word's first, last but one and last blocks", 512, 8, {{0, 0}, {62 * 8 + 3, 5}, {63 * 8 + 7, 7}}},
      {"either side of a word's end", 1024, 16, {{63 * 8 + 7, 0}, {64 * 8, 3}, {127 * 8 + 1, 9}}},
      {"in the narrow last block of a third word", 1036, 8, {{1035, 0}, {100, 4}}},
      {"in a lower row only", 600, 24, {{70 * 8 + 2, 17}, {5, 0}}},
      {"none, but for a lower row's last block", 130 * 8, 17, {{130 * 8 - 1, 16}}},
  };
  for (const ClearPixels& each : cases) {
    SCOPED_TRACE(each.what);
    Pixels picture{each.width, each.height};
    picture.colors.assign(std::size_t(each.width * each.height), Color{10, 20, 30, 255});
    for (const auto& [x, y] : each.clear) picture.colors[std::size_t(y * each.width + x)] = Color{0, 0, 0, 0};
    // Which blocks hold a clear pixel, and so how many in each row up to each column.
    const int blockColumns = (each.width + 7) / 8, blockRows = (each.height + 7) / 8;
    std::vector<std::vector<int>> clearBefore(std::size_t(blockRows), std::vector<int>(std::size_t(blockColumns) + 1));
    for (const auto& [x, y] : each.clear) clearBefore[std::size_t(y / 8)][std::size_t(x / 8) + 1] = 1;
    for (std::vector<int>& row : clearBefore) std::partial_sum(row.begin(), row.end(), row.begin());
    const auto clearIn = [&](std::pair<int, int> spanned, std::pair<int, int> lines) {
      for (int y = lines.first; y <= lines.second; ++y) {
        const std::vector<int>& row = clearBefore[std::size_t(y)];
        if (row[std::size_t(spanned.second) + 1] != row[std::size_t(spanned.first)]) return true;
      }
      return false;
    };
    const Opacity opacity(picture);
    const Vec2 size(each.width, each.height);
    std::vector<std::pair<int, int>> columns, rows;
    const std::vector<std::pair<float, float>> across = RunsOfBlocks(each.width, columns);
    const std::vector<std::pair<float, float>> down = RunsOfBlocks(each.height, rows);
    int wrong = 0;
    for (std::size_t row = 0; row < down.size(); ++row) {
      for (std::size_t column = 0; column < across.size(); ++column) {
        const Rect part{Vec2(across[column].first, down[row].first) / size,
                        Vec2(across[column].second, down[row].second) / size};
        const bool expected = !clearIn(columns[column], rows[row]);
        if (opacity.Covers(part, 1.f / size, 0, 1) != expected && ++wrong <= 5) {
          ADD_FAILURE() << "blocks " << columns[column].first << " to " << columns[column].second << ", rows "
                        << rows[row].first << " to " << rows[row].second << ": should cover " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

/// The pixels of a picture that a batch's scissor box lets it touch, as the renderer rounds its clip.
struct ScissorBox {
  glm::ivec2 min;
  glm::ivec2 max;

  static ScissorBox Of(const Rect& clip, Vec2 pixels) {
    return {glm::ivec2(glm::round((clip.min + 1.f) / 2.f * pixels)),
            glm::ivec2(glm::round((clip.max + 1.f) / 2.f * pixels))};
  }
  bool Holds(glm::ivec2 pixel) const {
    return pixel.x >= min.x && pixel.y >= min.y && pixel.x < max.x && pixel.y < max.y;
  }
};

struct CutCase {
  const char* what;
  /// Over the full-screen sheet, which is translucent.
  Rect panel;
  /// Where the panel's texture is opaque, in its own coordinates.
  Rect opaquePart;
  /// Of the sheet's pixels, at most so many are still drawn.
  float mostDrawn;
};

TEST(CoverTest, ALargeBatchIsDrawnOnlyWhereWhatIsPaintedOverItLaterLeavesItSeen) {
  constexpr Vec2 kPixels{256, 512};
  const std::vector<CutCase> cases{
      {"under an opaque panel in the middle", {{-0.6f, -0.5f}, {0.6f, 0.7f}}, kWholeTexture, 0.72f},
      {"under a panel opaque but for its rim", {{-0.6f, -0.5f}, {0.6f, 0.7f}}, {{0.05f, 0.05f}, {0.95f, 0.95f}}, 0.8f},
      {"under a layer opaque in its lower half", {{-1, -1}, {1, 0.4f}}, {{0, 0}, {1, 0.5f}}, 0.7f},
      {"under a layer opaque in a band across its middle", {{-1, -1}, {1, 1}}, {{0, 0.3f}, {1, 0.7f}}, 0.7f},
      {"under a panel too small to be worth a cut", {{-0.2f, -0.2f}, {0.2f, 0.2f}}, kWholeTexture, 1},
      {"under a panel clear all over", {{-0.6f, -0.5f}, {0.6f, 0.7f}}, {Vec2(0.5f), Vec2(0.5f)}, 1},
  };
  for (const CutCase& each : cases) {
    SCOPED_TRACE(each.what);
    DrawList list;
    list.pictureSize = kPixels;
    const Ref<Plain> sheet = New<Plain>(), panel = New<Plain>();
    list.current = {.clip = kAll};
    Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(&*sheet, kAll, Color{0, 0, 0, 170});
    Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(&*panel, each.panel, Color{255, 255, 255, 255});
    const Rect opaqueUv{{each.opaquePart.min.x, 1 - each.opaquePart.max.y},
                        {each.opaquePart.max.x, 1 - each.opaquePart.min.y}};
    LeaveOutHidden(list, 0, [&](const Texture& texture, const Rect& uv, Vec2) {
      return &texture == &*panel && uv.min.x >= opaqueUv.min.x && uv.min.y >= opaqueUv.min.y &&
             uv.max.x <= opaqueUv.max.x && uv.max.y <= opaqueUv.max.y && uv.min.x < uv.max.x;
    });

    // The sheet's batches come first, in their order, and the panel's last, whole.
    ASSERT_GE(list.batches.size(), 2u);
    ASSERT_EQ(list.batches.back().state.texture, &*panel);
    EXPECT_EQ(list.batches.back().indexCount, 6u);
    // Every pixel of the sheet is drawn in one part at most, and in one exactly where the panel's opaque part does
    // not paint its centre.
    const Rect opaqueOnPicture{glm::mix(each.panel.min, each.panel.max, each.opaquePart.min),
                               glm::mix(each.panel.min, each.panel.max, each.opaquePart.max)};
    // A pixel is drawn by a part where its centre lies in one of the part's rectangles and in its scissor box; the
    // rectangles of a sheet cut in pieces share their edges, so an edge counts for the piece above or to the right.
    std::vector<int> times(std::size_t(kPixels.x * kPixels.y));
    for (std::size_t batch = 0; batch + 1 < list.batches.size(); ++batch) {
      const Batch& part = list.batches[batch];
      EXPECT_EQ(part.state.texture, &*sheet);
      const ScissorBox scissor = ScissorBox::Of(part.state.clip, kPixels);
      for (std::uint32_t first = part.firstIndex; first + 6 <= part.firstIndex + part.indexCount; first += 6) {
        Rect rectangle{Vec2(INFINITY), Vec2(-INFINITY)};
        for (std::uint32_t corner = first; corner < first + 6; ++corner) {
          const Vec2 at = Vec2(list.vertices[list.indices[corner]].position);
          rectangle = {glm::min(rectangle.min, at), glm::max(rectangle.max, at)};
        }
        const glm::ivec2 low = glm::max(glm::ivec2((rectangle.min + 1.f) / 2.f * kPixels) - 1, glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2((rectangle.max + 1.f) / 2.f * kPixels) + 1, glm::ivec2(kPixels));
        for (int y = low.y; y < high.y; ++y) {
          for (int x = low.x; x < high.x; ++x) {
            const Vec2 centre = (Vec2(x, y) + 0.5f) / kPixels * 2.f - 1.f;
            if (scissor.Holds({x, y}) && glm::all(glm::greaterThanEqual(centre, rectangle.min)) &&
                glm::all(glm::lessThan(centre, rectangle.max))) {
              ++times[std::size_t(y * int(kPixels.x) + x)];
            }
          }
        }
      }
    }
    int drawn = 0, wrong = 0;
    for (int y = 0; y < int(kPixels.y); ++y) {
      for (int x = 0; x < int(kPixels.x); ++x) {
        const int parts = times[std::size_t(y * int(kPixels.x) + x)];
        const Vec2 centre = (Vec2(x, y) + 0.5f) / kPixels * 2.f - 1.f;
        const bool hidden = centre.x > opaqueOnPicture.min.x && centre.y > opaqueOnPicture.min.y &&
                            centre.x < opaqueOnPicture.max.x && centre.y < opaqueOnPicture.max.y;
        drawn += parts;
        if ((parts > 1 || (parts == 0 && !hidden)) && ++wrong <= 5) {
          ADD_FAILURE() << "pixel " << x << ", " << y << " is drawn " << parts << " times";
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(float(drawn), each.mostDrawn * kPixels.x * kPixels.y);
    if (each.mostDrawn == 1) {
      EXPECT_EQ(list.batches.size(), 2u);
    }
  }
}

}  // namespace
}  // namespace host
