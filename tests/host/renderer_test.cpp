#include "host/render/renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <random>
#include <set>
#include <stop_token>
#include <thread>
#include <tuple>

#include "host/assets/assets.h"
#include "host/canvas_test.h"
#include "host/core/scope_exit.h"
#include "host/render/draw_list.h"
#include "host/render/mipmaps.h"
#include "host/render/painter.h"
#include "host/render/picture_counts.h"
#include "host/render/texture_store.h"
#include "host/skeleton/skeleton_drawables.h"
#include "host/skeleton/skeleton_player.h"
#include "host/text/font.h"
#include "host/text/glyph_sheet.h"
#include "host/ui/label.h"
#include "host/ui/mask.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace host {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kClear{0, 0, 255, 0};

MATCHER_P(Shows, color, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

class Glow final : public Drawable {
  void Draw(Painter& painter) const override {
    painter.SetBlend(Blend::Additive);
    painter.Quad(nullptr, {{-50, -50}, {50, 50}}, kGreen);
  }
};

/// Shows pieces of a glyph sheet side by side, each 20 units wide, from the left.
class SheetPieces final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    for (float x = -60; const Rect& uv : pieces) {
      painter.Quad(&*sheet, {{x - 10, -10}, {x + 10, 10}}, kWhite, uv);
      x += 60;
    }
  }

  Ref<GlyphSheet> sheet = New<GlyphSheet>();
  std::vector<Rect> pieces;
};

/// Shows a texture in the middle of the screen.
class Picture final : public Drawable {
 public:
  explicit Picture(Ref<const Texture> texture) : texture(std::move(texture)) {}
  void Draw(Painter& painter) const override { painter.Quad(&*texture, {{-50, -50}, {50, 50}}, kWhite); }

 private:
  Ref<const Texture> texture;
};

/// A red pixel that cannot be read until it is released, or 20 seconds have passed.
struct HeldPicture final : Texture {
  Pixels ReadPixels() const override {
    gate.wait_for(std::chrono::seconds(20));
    ++reads;
    return {1, 1, {kRed}};
  }
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  mutable std::atomic<int> reads = 0;
};

class RendererTest : public CanvasTest {
 protected:
  /// Pictures show what they draw only once the driver's code for them is built, which takes longer on a busy machine
  /// than the frames that a test counts.
  RendererTest() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!renderer.Showing() && std::chrono::steady_clock::now() < end) renderer.Draw();
  }

  /// Draws until what was preloaded is all in.
  void DrawUntilPreloaded() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do renderer.Draw();
    while (renderer.Preloading() && std::chrono::steady_clock::now() < end);
    ASSERT_FALSE(renderer.Preloading());
  }

  /// Draws, and reads the pixel that is so far right of and above the screen's middle.
  Color At(int x = 0, int y = 0) {
    const Pixels picture = renderer.Capture();
    return picture.At(picture.width / 2 + x, picture.height / 2 - y);
  }

  template <class Paint>
  Ref<Sprite> MakeSprite(int side, Paint colorAt) {
    Pixels pixels{side, side};
    for (int i = 0; i < side * side; ++i) pixels.colors.push_back(colorAt(i % side, i / side));
    const std::string file = folder.Write(std::to_string(side) + ".png", "");
    WritePng(pixels, file);
    return New<Sprite>(file, Vec2(side));
  }

  Ref<Sprite> UpperLeftQuarter() {
    return MakeSprite(200, [](int x, int y) { return x < 100 && y < 100 ? kWhite : kClear; });
  }

  TempFolder folder;
  OffscreenRenderer renderer;
};

TEST_F(RendererTest, APreloadedPictureIsReadOnceThoughItIsNotInSight) {
  struct Counted final : Texture {
    Pixels ReadPixels() const override {
      ++reads;
      return {1, 1, {kRed}};
    }
    mutable std::atomic<int> reads = 0;
  };
  const auto picture = New<Counted>();
  picture->Preload();
  DrawUntilPreloaded();
  EXPECT_EQ(picture->reads, 1);
  picture->Preload();
  renderer.Draw();
  EXPECT_FALSE(renderer.Preloading());
  EXPECT_EQ(picture->reads, 1);
}

TEST_F(RendererTest, FramesGoOnWhileAPreloadIsDecodedAndShowingItTakesItWhole) {
  const auto picture = New<HeldPicture>();
  picture->Preload();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 3; ++frame) renderer.Draw();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(renderer.Preloading());

  Node::Create("picture").Add<Picture>(picture).SetSortingOrder(0);
  picture->release.set_value();
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_FALSE(renderer.Preloading());
  EXPECT_EQ(picture->reads, 1);
}

TEST_F(RendererTest, ALargePreloadTakenInOverFramesShowsWholeWheneverItComesIntoSight) {
  // Bands of 256 rows, from the top down, in a picture that takes several frames' shares of rows, or in one of less
  // than a megabyte that is made and filled elsewhere too; it is shown at its own size, so that the screen's middle is
  // its own.
  constexpr std::array<Color, 4> kBands{kRed, kGreen, kWhite, Color{0, 0, 255}};
  const auto bandOf = [&](int row) { return kBands[row / 256 % 4]; };
  const auto banded = [&](int side, int name) {
    Pixels pixels{side, side};
    for (int i = 0; i < side * side; ++i) pixels.colors.push_back(bandOf(i / side));
    const std::string file = folder.Write(fmt::format("banded{}_{}.png", side, name), "");
    WritePng(pixels, file);
    return New<Sprite>(file, Vec2(float(side)));
  };
  struct Case {
    int side;
    std::vector<int> rows;
  };
  // Its room is made elsewhere, and then each level is let go of once it is taken in: shown while the room is being
  // made, between bands of its largest level, in its smaller levels, and once it is all in.
  constexpr int kAllIn = -1;
  for (const Case& each : {Case{2000, {600, 800, 1100, 1300, 1450}}, Case{400, {20, 150, 250, 260, 380}}}) {
    for (const int picturesBefore : {0, 1, 2, 3, 5, kAllIn}) {
      SCOPED_TRACE(testing::Message() << each.side << " " << picturesBefore);
      const Ref<Sprite> sprite = banded(each.side, picturesBefore);
      sprite->Preload();
      if (picturesBefore == kAllIn) {
        DrawUntilPreloaded();
      } else {
        for (int picture = 0; picture < picturesBefore; ++picture) renderer.Draw();
      }
      Node& box = AddBox(canvas, {}, Vec2(float(2 * each.side)));
      box.Require<Image>().SetSprite(sprite);
      for (const int row : each.rows) EXPECT_THAT(At(0, each.side / 2 - row), Shows(bandOf(row))) << row;
      box.SetActive(false);
    }
  }
}

TEST_F(RendererTest, APictureReadAheadIsReadOnceAndShownWholeWhenAskedForBeforeItsReadingEnds) {
  const auto picture = New<HeldPicture>();
  TextureStore::ReadAhead(picture);
  // Frames that do not show it go on meanwhile.
  for (int frame = 0; frame < 3; ++frame) renderer.Draw();
  EXPECT_TRUE(renderer.Preloading());

  Node::Create("picture").Add<Picture>(picture).SetSortingOrder(0);
  std::jthread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    picture->release.set_value();
  });
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_EQ(picture->reads, 1);
}

TEST_F(RendererTest, APictureThatAFrameNeedsIsReadAtOnceThoughEveryReaderIsBusyWithLongReadings) {
  // More than there are readers, so that some wait in their queue too.
  std::vector<Ref<HeldPicture>> held;
  for (int each = 0; each < 10; ++each) TextureStore::ReadAhead(held.emplace_back(New<HeldPicture>()));
  std::once_flag released;
  const auto releaseAll = [&] {
    std::call_once(released, [&] {
      for (const Ref<HeldPicture>& each : held) each->release.set_value();
    });
  };
  const ScopeExit release(releaseAll);
  // Where a frame does wait behind them, they are let go of after a while, so that the test fails rather than hangs.
  const std::jthread deadline([&](const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    stopped.wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
    releaseAll();
  });
  struct Counted final : Texture {
    Pixels ReadPixels() const override { return {1, 1, {kRed}}; }
  };
  // Read when it is first shown, and preloaded while frames go on, its reading queued behind the long ones.
  for (const bool preloaded : {false, true}) {
    SCOPED_TRACE(preloaded);
    const auto picture = New<Counted>();
    if (preloaded) {
      picture->Preload();
      renderer.Draw();
    }
    Node& shown = Node::Create("picture");
    shown.Add<Picture>(picture).SetSortingOrder(0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(At(), Shows(kRed));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    shown.Destroy();
  }
}

TEST_F(RendererTest, APictureReadAheadThatCannotBeReadIsLoggedOnceAndShowsNothing) {
  const LoggedErrors errors;
  const Ref<Sprite> broken = New<Sprite>(folder.Write("broken.png", "\x89PNG but no more"), Vec2(8));
  TextureStore::ReadAhead(broken);
  AddBox(canvas, kRed, {4000, 4000});
  AddBox(canvas, kWhite).Require<Image>().SetSprite(broken);
  EXPECT_THAT(At(), Shows(kRed));
  DrawUntilPreloaded();
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_EQ(errors.Messages().size(), 1);
}

TEST_F(RendererTest, WhatAnOpaqueCoverHidesIsNotDrawnButPreloadedAndShowsOnceUncovered) {
  const auto picture = New<HeldPicture>();
  Node::Create("picture").Add<Picture>(picture).SetSortingOrder(0);
  Node& cover = AddBox(AddOverlay(1), kWhite, {4000, 4000});
  // The cover's own colour is known at once; had the picture been drawn, the frames would wait for it.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(At(), Shows(kWhite));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(renderer.Preloading());
  picture->release.set_value();
  DrawUntilPreloaded();

  // Translucent, it hides nothing.
  cover.Require<Image>().SetColor({255, 255, 255, 128});
  EXPECT_THAT(At(), Shows(Color{255, 128, 128}));
  cover.SetActive(false);
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_EQ(picture->reads, 1);
}

TEST_F(RendererTest, AnUnchangedCoverHidesWhatIsAddedBeneathItAndAChangedOneIsLookedAtAgain) {
  Node& cover = AddBox(AddOverlay(1), kWhite, {4000, 4000});
  renderer.SetCounting(true);
  const auto drawnQuads = [&] {
    renderer.Capture();
    std::uint32_t indices = 0;
    for (const Batch& batch : renderer.LastPicture().drawn) indices += batch.indexCount;
    // The cover is a quad of two triangles.
    return indices / 6;
  };
  EXPECT_EQ(drawnQuads(), 1);
  // More beneath it each picture, as a screen built under a splash: only the cover is drawn.
  for (int side = 1; const Color color : {kRed, kGreen, kBlack}) {
    // Each a picture of its own, so that none shares a batch with the cover.
    const Ref<Sprite> picture = MakeSprite(side++, [&](int, int) { return color; });
    AddBox(canvas, kWhite, {100, 100}).Require<Image>().SetSprite(picture);
    EXPECT_EQ(drawnQuads(), 1);
  }
  EXPECT_THAT(At(), Shows(kWhite));

  // Smaller, it leaves the boxes beneath to be seen at its sides.
  cover.Require<RectTransform>().SetSize({40, 40});
  EXPECT_GT(drawnQuads(), 1);
  EXPECT_THAT(At(45), Shows(kBlack));
  cover.Require<RectTransform>().SetSize({4000, 4000});
  EXPECT_EQ(drawnQuads(), 1);
  cover.Require<Image>().SetColor({255, 255, 255, 128});
  EXPECT_GT(drawnQuads(), 1);
  EXPECT_THAT(At(), Shows(Color{128, 128, 128}));
}

TEST_F(RendererTest, APanelsOpaqueMiddleHidesWhatIsWhollyBeneathAndItsHalfClearRimShowsWhatReachesOut) {
  // White, with a rim of 32 texels of half-clear black, and large enough on the screen to be drawn in cells.
  const auto panel = MakeSprite(512, [](int x, int y) {
    const bool rim = x < 32 || y < 32 || x >= 480 || y >= 480;
    return rim ? Color{0, 0, 0, 128} : kWhite;
  });
  struct Boxes final : Drawable {
    void Draw(Painter& painter) const override {
      painter.Quad(nullptr, {{-150, -150}, {150, 150}}, kRed);
      painter.Quad(nullptr, {{-390, -20}, {-300, 20}}, kGreen);
    }
  };
  Node::Create("boxes").Add<Boxes>().SetSortingOrder(0);
  AddBox(AddOverlay(1), {}, {800, 800}).Require<Image>().SetSprite(panel);
  // Two units to a pixel. The second picture knows where the panel is opaque.
  for (int picture = 0; picture < 2; ++picture) {
    EXPECT_THAT(At(), Shows(kWhite));
    EXPECT_THAT(At(-190, 0), Shows(Color{0, 127, 0}));
    EXPECT_THAT(At(-160, 0), Shows(kWhite));
    EXPECT_THAT(At(-190, 40), Shows(kBlack));
  }
}

TEST_F(RendererTest, APreloadWithoutMipmapsWhichMayChangeBetweenFramesIsReadWhileTheFrameWaits) {
  // As a sheet of letters is, which the main thread adds to.
  struct Changing final : Texture {
    Pixels ReadPixels() const override {
      readOnMainThread = std::this_thread::get_id() == mainThread;
      return {1, 1, {kRed}};
    }
    bool NeedsMipmaps() const override { return false; }
    std::thread::id mainThread = std::this_thread::get_id();
    mutable std::atomic<bool> readOnMainThread = false;
  };
  const auto changing = New<Changing>();
  changing->Preload();
  DrawUntilPreloaded();
  EXPECT_TRUE(changing->readOnMainThread);
  Node::Create("picture").Add<Picture>(changing).SetSortingOrder(0);
  EXPECT_THAT(At(), Shows(kRed));
}

TEST_F(RendererTest, LettersAddedToAShownSheetAppearWhereTheyWerePut) {
  auto& shown = Node::Create("pieces").Add<SheetPieces>();
  shown.SetSortingOrder(0);
  const auto add = [&](int width, Color color) {
    shown.pieces.push_back(shown.sheet->Add({width, 4, std::vector(width * 4, color)}).value());
  };
  add(4, kRed);
  EXPECT_THAT(At(-30), Shows(kRed));

  // The second goes beside the first, and only its columns are read again; the third fills a row of its own.
  add(4, kGreen);
  const std::vector<Texture::Rows> beside = shown.sheet->ReadRowsChangedSince(1);
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(std::tuple(beside[0].left, beside[0].top, beside[0].width, beside[0].height), std::tuple(4, 0, 4, 4));
  for (int row = 0; row < 4; ++row) EXPECT_THAT(beside[0].Row(row), testing::Each(kGreen));
  add(1024, kWhite);
  EXPECT_THAT(At(-30), Shows(kRed));
  EXPECT_THAT(At(0), Shows(kGreen));
  EXPECT_THAT(At(30), Shows(kWhite));
  const std::vector<Texture::Rows> both = shown.sheet->ReadRowsChangedSince(1);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(std::tuple(both[0].top, both[0].width, both[0].height), std::tuple(0, 1024, 4));
  EXPECT_EQ(std::tuple(both[1].top, both[1].width, both[1].height), std::tuple(4, 1024, 4));
  const std::vector<Texture::Rows> last = shown.sheet->ReadRowsChangedSince(2);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(std::tuple(last[0].top, last[0].height), std::tuple(4, 4));
  EXPECT_TRUE(shown.sheet->ReadRowsChangedSince(3).empty());
}

TEST_F(RendererTest, APictureDrawnSmallKeepsOnlyTheLevelsItIsReadFromAndShowsTheSame) {
  // Stripes two texels wide, which the next level shows one texel wide, and every smaller one as their even mix.
  constexpr int kSide = 100;
  struct Stripes final : Texture {
    Pixels ReadPixels() const override {
      ++reads;
      Pixels pixels{kSide, kSide};
      for (int i = 0; i < kSide * kSide; ++i) pixels.colors.push_back(i / 2 % 2 == 0 ? kRed : kGreen);
      return pixels;
    }
    mutable std::atomic<int> reads = 0;
  };
  struct Sized final : Drawable {
    explicit Sized(Ref<const Texture> texture) : texture(std::move(texture)) {}
    void Draw(Painter& painter) const override { painter.Quad(&*texture, {-reach, reach}, kWhite); }
    Ref<const Texture> texture;
    Vec2 reach{50};
  };
  // Once it has been drawn small for a while, it is shown larger, or preloaded first as the next screen does.
  for (const bool preloaded : {false, true}) {
    SCOPED_TRACE(preloaded);
    const auto stripes = New<Stripes>();
    // A pixel is two units, so this is every other texel to a pixel.
    auto& picture = Node::Create("picture").Add<Sized>(stripes);
    picture.SetSortingOrder(0);
    const Pixels whole = renderer.Capture();
    EXPECT_THAT(At(0), Shows(kGreen));
    EXPECT_THAT(At(1), Shows(kRed));
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    DrawUntilPreloaded();
    EXPECT_EQ(stripes->reads, 2);
    const Pixels fitted = renderer.Capture();
    EXPECT_TRUE(fitted.colors == whole.colors);

    if (preloaded) {
      stripes->Preload();
      DrawUntilPreloaded();
      EXPECT_EQ(stripes->reads, 3);
    }
    picture.reach = Vec2(100);
    EXPECT_THAT(At(1), Shows(kGreen));
    EXPECT_THAT(At(2), Shows(kRed));
    EXPECT_EQ(stripes->reads, 3);
    picture.GetNode().Destroy();
  }
}

/// Draws a texture in the middle of the screen, `reach` units each way.
struct SizedPicture final : Drawable {
  explicit SizedPicture(Ref<const Texture> texture, Vec2 reach) : texture(std::move(texture)), reach(reach) {}
  void Draw(Painter& painter) const override { painter.Quad(&*texture, {-reach, reach}, kWhite); }
  Ref<const Texture> texture;
  Vec2 reach;
};

TEST_F(RendererTest, ALargePreloadAskedForWholeOrLetGoOfWhileItIsTakenInShowsAsItShould) {
  // Read straight into its room at half its size, and asked for whole while that reading waits at a gate: the room
  // lacks the largest level, so it is read again whole rather than taken in from the half.
  constexpr int kLarge = 4000;
  struct Halves final : Texture {
    Pixels ReadPixels() const override {
      ++begun;
      gate.wait_for(std::chrono::seconds(20));
      Pixels pixels{kLarge, kLarge, std::vector<Color>(std::size_t(kLarge) * kLarge, kGreen)};
      std::fill_n(pixels.colors.begin(), pixels.colors.size() / 2, kRed);
      ++reads;
      return pixels;
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kLarge); }
    mutable std::atomic<int> begun = 0;
    mutable std::atomic<int> reads = 0;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
  };
  const auto widened = New<Halves>();
  widened->Preload(Vec2(kLarge / 2));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (widened->begun == 0 && std::chrono::steady_clock::now() < end) renderer.Draw();
  ASSERT_TRUE(renderer.Preloading());
  widened->Preload();
  renderer.Draw();
  widened->release.set_value();
  DrawUntilPreloaded();
  EXPECT_EQ(widened->reads, 2);
  // A texel to a pixel, the upper half red.
  auto& shown = Node::Create("widened").Add<SizedPicture>(widened, Vec2(kLarge));
  shown.SetSortingOrder(0);
  for (const int x : {-100, 100}) {
    EXPECT_THAT(At(x, 100), Shows(kRed)) << x;
    EXPECT_THAT(At(x, -100), Shows(kGreen)) << x;
  }
  shown.GetNode().Destroy();

  // Let go of by its owner halfway: it is taken in and then given back, and the next is unharmed.
  constexpr int kSide = 2000;
  const auto halves = [&](int name) {
    Pixels pixels{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) pixels.colors.push_back(i / kSide < kSide / 2 ? kRed : kGreen);
    const std::string file = folder.Write(fmt::format("halves{}.png", name), "");
    WritePng(pixels, file);
    return New<Sprite>(file, Vec2(kSide));
  };
  {
    const Ref<Sprite> dropped = halves(0);
    dropped->Preload();
    for (int picture = 0; picture < 2; ++picture) renderer.Draw();
  }
  DrawUntilPreloaded();
  const Ref<Sprite> next = halves(1);
  next->Preload();
  renderer.Draw();
  Node& box = AddBox(canvas, {}, Vec2(2 * kSide));
  box.Require<Image>().SetSprite(next);
  EXPECT_THAT(At(0, 100), Shows(kRed));
  EXPECT_THAT(At(0, -100), Shows(kGreen));
}

TEST_F(RendererTest, ALargePreloadWhoseRoomIsMadeWhileItIsReadShowsWholeHoweverLargeItTurnsOutAndWhenever) {
  // Upper half red, lower half green, read only once the gate opens; large enough for its room to be made elsewhere,
  // from the size it tells before it is read, which may be wrong.
  struct Halves final : Texture {
    Halves(glm::ivec2 size, Vec2 told) : size(size), told(told) {}
    Pixels ReadPixels() const override {
      gate.wait_for(std::chrono::seconds(20));
      Pixels pixels{size.x, size.y, std::vector<Color>(std::size_t(size.x) * std::size_t(size.y), kGreen)};
      std::fill_n(pixels.colors.begin(), pixels.colors.size() / 2, kRed);
      return pixels;
    }
    Vec2 SizeBeforeReading() const override { return told; }
    glm::ivec2 size;
    Vec2 told;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
  };
  struct Case {
    const char* what;
    glm::ivec2 size;
    Vec2 told;
    /// Shown once it is all in, or as soon as it is read, while its rows are still to be filled.
    bool allIn;
  };
  for (const auto& [what, size, told, allIn] : {
           Case{"as told, all in", {800, 600}, {800, 600}, true},
           Case{"as told, shown as it is read", {800, 600}, {800, 600}, false},
           Case{"smaller than told", {800, 600}, {1000, 1000}, true},
           Case{"larger than told", {800, 600}, {700, 700}, true},
           Case{"smaller than told, shown as it is read", {800, 600}, {1000, 1000}, false},
       }) {
    SCOPED_TRACE(what);
    const auto halves = New<Halves>(size, told);
    halves->Preload();
    // Its room is asked for as its reading begins.
    for (int picture = 0; picture < 2; ++picture) renderer.Draw();
    auto& shown = Node::Create("halves").Add<SizedPicture>(halves, Vec2(size));
    shown.SetSortingOrder(0);
    shown.GetNode().SetActive(!allIn);
    halves->release.set_value();
    if (allIn) {
      DrawUntilPreloaded();
      shown.GetNode().SetActive(true);
    }
    // Within the screen, a texel to a pixel.
    for (const int x : {-200, 0, 200}) {
      EXPECT_THAT(At(x, size.y / 2 - 4), Shows(kRed)) << x;
      EXPECT_THAT(At(x, 100), Shows(kRed)) << x;
      EXPECT_THAT(At(x, -100), Shows(kGreen)) << x;
      EXPECT_THAT(At(x, -size.y / 2 + 4), Shows(kGreen)) << x;
    }
    shown.GetNode().Destroy();
    DrawUntilPreloaded();
  }
}

TEST_F(RendererTest, APictureLetGoOfWhileAReadingOfItNoLongerWantedGoesOnStaysUntilThatReadingEnds) {
  // Its first reading, at a quarter of its size, waits at a gate that outlives it; the picture is then asked for whole,
  // read again at once, taken in and let go of by its owner while the first reading still waits.
  static std::promise<void> release;
  static const std::shared_future<void> gate = release.get_future().share();
  static std::mutex mutex;
  static std::set<const void*> alive;
  static bool readAfterItWent = false;
  constexpr int kSide = 512;
  struct Gated final : Texture {
    Gated() {
      const std::scoped_lock lock(mutex);
      alive.insert(this);
    }
    ~Gated() override {
      const std::scoped_lock lock(mutex);
      alive.erase(this);
    }
    Pixels ReadPixels() const override {
      if (reads++ == 0) {
        gate.wait_for(std::chrono::seconds(20));
        const std::scoped_lock lock(mutex);
        if (!alive.contains(this)) {
          readAfterItWent = true;
          return {};
        }
      }
      return {kSide, kSide, std::vector<Color>(std::size_t(kSide) * kSide, kRed)};
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
    mutable std::atomic<int> reads = 0;
  };
  WeakRef<Gated> weak;
  {
    const auto picture = New<Gated>();
    weak = picture;
    picture->Preload(Vec2(kSide / 4));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (picture->reads == 0 && std::chrono::steady_clock::now() < end) renderer.Draw();
    picture->Preload();
    DrawUntilPreloaded();
    EXPECT_EQ(picture->reads, 2);
  }
  for (int picture = 0; picture < 3; ++picture) renderer.Draw();
  renderer.Finish();
  EXPECT_TRUE(bool(weak)) << "held while its first reading goes on";
  release.set_value();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (weak && std::chrono::steady_clock::now() < end) renderer.Draw();
  EXPECT_FALSE(bool(weak)) << "let go of once it ended";
  EXPECT_FALSE(readAfterItWent);
}

/// Stripes two texels wide, which the next level shows one texel wide. Its second reading, which leaves out its largest
/// level when it is drawn small, may be held back.
struct HeldStripes final : Texture {
  static constexpr int kSide = 100;

  Pixels ReadPixels() const override {
    if (++reads == 2 && held) gate.wait_for(std::chrono::seconds(20));
    Pixels pixels{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) pixels.colors.push_back(i / 2 % 2 == 0 ? kRed : kGreen);
    return pixels;
  }
  void Change() { PixelsChanged(); }

  bool held = false;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  mutable std::atomic<int> reads = 0;
};

TEST_F(RendererTest, APictureFittedSmallAndThenPreloadedStaysWholeUntilItIsShownLarger) {
  // Preloaded once it is in without that level, or while that reading is still on its way, which lets go of the level
  // as it reads, so that it is read once more.
  for (const bool whileFitting : {false, true}) {
    SCOPED_TRACE(whileFitting);
    const auto stripes = New<HeldStripes>();
    stripes->held = whileFitting;
    auto& picture = Node::Create("picture").Add<SizedPicture>(stripes, Vec2(50));
    picture.SetSortingOrder(0);
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    if (whileFitting) {
      ASSERT_TRUE(renderer.Preloading());
      stripes->Preload();
      renderer.Draw();
      stripes->release.set_value();
    } else {
      DrawUntilPreloaded();
      stripes->Preload();
    }
    DrawUntilPreloaded();
    const int reads = 3;
    EXPECT_EQ(stripes->reads, reads);
    // Still small for a few frames, and then larger, as the next screen shows it: it is not read again.
    for (int frame = 0; frame < 10; ++frame) renderer.Draw();
    picture.reach = Vec2(100);
    EXPECT_THAT(At(1), Shows(kGreen));
    EXPECT_THAT(At(2), Shows(kRed));
    EXPECT_EQ(stripes->reads, reads);
    picture.GetNode().Destroy();
  }
}

TEST_F(RendererTest, APictureChangedWhileItsLevelsAreFittedShowsWholeWhenItComesIntoSightLarger) {
  const auto stripes = New<HeldStripes>();
  stripes->held = true;
  auto& picture = Node::Create("picture").Add<SizedPicture>(stripes, Vec2(50));
  picture.SetSortingOrder(0);
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  ASSERT_TRUE(renderer.Preloading());
  // What is loaded is dropped, and the reading on its way is all there is.
  stripes->Change();
  picture.reach = Vec2(100);
  stripes->release.set_value();
  EXPECT_THAT(At(1), Shows(kGreen));
  EXPECT_THAT(At(2), Shows(kRed));
}

/// One pixel of a colour that may change. Its reading takes the colour as it begins, and the first may then wait.
struct Recoloured final : Texture {
  Pixels ReadPixels() const override {
    const Color now = color;
    if (held && !readBefore.exchange(true)) {
      begun.set_value();
      gate.wait_for(std::chrono::seconds(20));
    }
    return {1, 1, {now}};
  }
  void Recolour(Color to) {
    color = to;
    PixelsChanged();
  }

  Color color = kRed;
  bool held = false;
  mutable std::atomic<bool> readBefore = false;
  mutable std::promise<void> begun;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
};

TEST_F(RendererTest, AChangedPictureShowsAsItNowIsHoweverManyOthersChangedOrWentMeanwhile) {
  // Past the changes that are kept apart, every picture held is asked.
  for (const int others : {0, 10, 5000}) {
    SCOPED_TRACE(others);
    const auto picture = New<Recoloured>();
    auto& shown = Node::Create("picture");
    shown.Add<Picture>(picture).SetSortingOrder(0);
    EXPECT_THAT(At(), Shows(kRed));
    picture->Recolour(kGreen);
    for (int other = 0; other < others; ++other) std::ignore = New<Recoloured>();
    EXPECT_THAT(At(), Shows(kGreen));
    shown.Destroy();
  }
}

TEST_F(RendererTest, APreloadReadBeforeItsPictureChangedShowsAsItNowIsOnceAnotherChanges) {
  const auto picture = New<Recoloured>();
  picture->held = true;
  picture->Preload();
  renderer.Draw();
  ASSERT_EQ(picture->begun.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
  picture->Recolour(kGreen);
  picture->release.set_value();
  DrawUntilPreloaded();
  Node::Create("picture").Add<Picture>(picture).SetSortingOrder(0);
  // As it was read until the store next asks its pictures whether they changed, as it does once any did.
  std::ignore = New<Recoloured>();
  EXPECT_THAT(At(), Shows(kGreen));
}

TEST_F(RendererTest, APictureThatCannotBeReadAgainToFitItsLevelsStaysAsItWas) {
  struct ReadOnce final : Texture {
    Pixels ReadPixels() const override {
      if (++reads > 1) throw std::runtime_error("gone");
      return {64, 64, std::vector(64 * 64, kRed)};
    }
    mutable std::atomic<int> reads = 0;
  };
  const LoggedErrors errors;
  const auto once = New<ReadOnce>();
  // A quarter of its size.
  Node::Create("picture").Add<SizedPicture>(once, Vec2(16)).SetSortingOrder(0);
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  DrawUntilPreloaded();
  EXPECT_EQ(once->reads, 2);
  EXPECT_THAT(At(), Shows(kRed));
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  EXPECT_FALSE(renderer.Preloading());
  EXPECT_EQ(once->reads, 2);
  EXPECT_EQ(errors.Messages().size(), 1);
}

TEST(MipmapsTest, ALevelIsLeftOutFromAStepShortOfItsFactorOfTwo) {
  const std::array<std::tuple<float, int, int>, 9> cases{{{1, 12, 0},
                                                          {1.65f, 12, 0},
                                                          {1.75f, 12, 1},
                                                          {2, 12, 1},
                                                          {3.35f, 12, 1},
                                                          {3.45f, 12, 2},
                                                          {6.7f, 12, 2},
                                                          {6.9f, 12, 3},
                                                          {1000, 2, 1}}};
  for (const auto& [step, levels, unused] : cases) EXPECT_EQ(UnusedLevels(step, levels), unused) << step;
}

TEST(MipmapsTest, SmallerLevelsAreHeldFromWhereARendererMayReadTheNext) {
  const std::array<std::tuple<float, int, bool>, 6> cases{
      {{1.35f, 0, false}, {1.45f, 0, true}, {2.7f, 1, false}, {2.9f, 1, true}, {0, 3, false}, {INFINITY, 3, true}}};
  for (const auto& [step, unused, needed] : cases) EXPECT_EQ(NeedsSmallerLevels(step, unused), needed) << step;
}

TEST_F(RendererTest, ALargeTextureKeepsItsSmallerLevelsWhereLettingGoOfThemSavesLessThanReadingItAgainHolds) {
  // Read again without the levels that it is not drawn from, unless those that it keeps take 2 MB or more and more than
  // it saves: they would be made while the old ones are still held.
  struct Counted final : Texture {
    explicit Counted(int side) : side(side) {}
    Pixels ReadPixels() const override {
      ++reads;
      return {side, side, std::vector<Color>(std::size_t(side) * std::size_t(side), kRed)};
    }
    Vec2 SizeBeforeReading() const override { return Vec2(float(side)); }
    int side;
    mutable std::atomic<int> reads = 0;
  };
  struct Case {
    const char* what;
    int side;
    float drawn;
    int reads;
  };
  for (const auto& [what, side, drawn, reads] :
       {Case{"small, a texel to a pixel", 256, 256, 2}, Case{"large, a texel to a pixel", 1024, 1024, 1},
        Case{"large, at half its size", 2048, 1024, 2}}) {
    SCOPED_TRACE(what);
    const auto counted = New<Counted>(side);
    auto& shown = Node::Create("counted").Add<SizedPicture>(counted, Vec2(drawn));
    shown.SetSortingOrder(0);
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    DrawUntilPreloaded();
    EXPECT_EQ(counted->reads, reads);
    EXPECT_THAT(At(), Shows(kRed));
    shown.GetNode().Destroy();
  }
}

TEST(MipmapsTest, LevelsMadeAsTheRowsComeAreThoseOfTheWholePicture) {
  struct Case {
    int width;
    int height;
    int bandRows;
  };
  std::mt19937 random(11);
  for (const auto& [width, height, bandRows] : {Case{1, 1, 1}, Case{1, 7, 2}, Case{7, 1, 1}, Case{5, 3, 1},
                                                Case{6, 4, 3}, Case{173, 91, 64}, Case{64, 3, 2}, Case{301, 270, 7}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pixels picture{width, height};
    for (int i = 0; i < width * height; ++i) picture.colors.push_back(std::bit_cast<Color>(std::uint32_t(random())));
    const std::vector<Pixels> whole = MakeMipmaps(picture);
    std::vector<Pixels> made;
    for (const Pixels& level : whole) made.push_back({level.width, level.height, {}});
    MipmapRows rows(width, height, [&](std::size_t level, int y, std::span<const Color> row) {
      ASSERT_LT(level, made.size());
      ASSERT_EQ(row.size(), std::size_t(made[level].width));
      ASSERT_EQ(std::size_t(y) * row.size(), made[level].colors.size());
      made[level].colors.insert(made[level].colors.end(), row.begin(), row.end());
    });
    for (int top = 0; top < height; top += bandRows) {
      const int count = std::min(bandRows, height - top);
      rows.Add(std::span(picture.colors).subspan(std::size_t(top) * width, std::size_t(count) * width));
    }
    for (std::size_t level = 0; level < whole.size(); ++level) {
      EXPECT_TRUE(made[level].colors == whole[level].colors) << level;
    }
  }
}

TEST_F(RendererTest, ALargePreloadReadIntoItsRoomThatFailsPartWayIsLoggedOnceAndShowsNothing) {
  // Large enough for its rows to be read straight into the room made for it; it fails after half of them, gives only
  // half without failing, gives more than it has, or skips a row.
  constexpr int kSide = 1200;
  enum class Fault { kThrows, kFewer, kMore, kOutOfTurn };
  struct Broken final : Texture {
    explicit Broken(Fault fault) : fault(fault) {}
    Pixels ReadPixels() const override { return {}; }
    void ReadBands(Bands& bands) const override {
      bands.Begin(kSide, kSide);
      const std::vector<Color> half(std::size_t(kSide) * kSide / 2, kWhite);
      bands.Take(0, half);
      if (fault == Fault::kThrows) throw std::runtime_error("Broken half way");
      // Seen through, so that rows taken beyond the picture would be written into its opacity.
      const std::vector<Color> clear(half.size(), Color{});
      if (fault == Fault::kMore) {
        for (int top = kSide / 2; top <= kSide; top += kSide / 2) bands.Take(top, clear);
      }
      if (fault == Fault::kOutOfTurn) bands.Take(kSide / 2 + 1, std::span(clear).first(clear.size() - kSide));
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
    Fault fault;
  };
  // And a file cut short.
  Pixels noise{kSide, kSide};
  std::mt19937 random(5);
  for (int i = 0; i < kSide * kSide; ++i)
    noise.colors.push_back(std::bit_cast<Color>(std::uint32_t(random()) | 255u << 24));
  const std::string cut = folder.Write("cut.png", "");
  WritePng(noise, cut);
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  struct Case {
    const char* what;
    Ref<const Texture> broken;
    const char* logged;
  };
  const std::vector<Case> cases{{"throws", New<Broken>(Fault::kThrows), "Broken half way"},
                                {"gives fewer rows", New<Broken>(Fault::kFewer), "fewer rows"},
                                {"gives more rows", New<Broken>(Fault::kMore), "beyond its size"},
                                {"skips a row", New<Broken>(Fault::kOutOfTurn), "out of turn"},
                                {"cut short", New<Sprite>(cut, Vec2(kSide)), "cut.png"}};
  AddBox(canvas, kRed, {4000, 4000});
  for (const auto& [what, broken, logged] : cases) {
    SCOPED_TRACE(what);
    const LoggedErrors errors;
    broken->Preload();
    DrawUntilPreloaded();
    auto& shown = Node::Create("broken").Add<SizedPicture>(broken, Vec2(kSide));
    shown.SetSortingOrder(1);
    EXPECT_THAT(At(), Shows(kRed));
    EXPECT_THAT(At(100, -100), Shows(kRed));
    EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr(logged)));
    shown.GetNode().Destroy();
  }
  // What comes next is unharmed.
  struct Whole final : Texture {
    Pixels ReadPixels() const override {
      return {kSide, kSide, std::vector<Color>(std::size_t(kSide) * kSide, kWhite)};
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
  };
  const auto whole = New<Whole>();
  whole->Preload();
  DrawUntilPreloaded();
  auto& next = Node::Create("next").Add<SizedPicture>(whole, Vec2(kSide));
  next.SetSortingOrder(1);
  EXPECT_THAT(At(), Shows(kWhite));
}

/// Noise of 173 texels a side, which every level shows differently.
struct Noise final : Texture {
  static constexpr int kSide = 173;

  Pixels ReadPixels() const override {
    ++reads;
    Pixels pixels{kSide, kSide};
    for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
      pixels.colors.push_back(
          Color{std::uint8_t(i * 7919 % 251), std::uint8_t(i * 104729 % 241), std::uint8_t(i % 3 * 100), 255});
    }
    return pixels;
  }
  mutable std::atomic<int> reads = 0;
};

/// Shows a texture `reach` units from the middle in each direction.
struct Sized final : Drawable {
  explicit Sized(Ref<const Texture> texture, float reach) : texture(std::move(texture)), reach(reach) {}
  void Draw(Painter& painter) const override { painter.Quad(&*texture, {Vec2(-reach), Vec2(reach)}, kWhite); }
  Ref<const Texture> texture;
  float reach;
};

TEST_F(RendererTest, APictureFittedToItsSizeOnScreenShowsTheSameAtEveryStep) {
  // At steps on both sides of where levels are left out.
  constexpr int kSide = Noise::kSide;
  // Where the next level is magnified a little, the picture is the same but for its finest grain: its mean stays.
  const auto mean = [](const Pixels& picture) {
    glm::dvec3 sum(0);
    for (const Color& color : picture.colors) sum += glm::dvec3(color.r, color.g, color.b);
    return sum / double(picture.colors.size());
  };
  for (const float step : {1.6f, 1.75f, 1.85f, 1.92f, 2.f, 3.5f, 3.85f, 4.f, 6.8f, 7.7f, 8.f}) {
    SCOPED_TRACE(step);
    const bool magnified =
        (step > 1.65f && step < 1.9f) || (step > 3.35f && step < 3.8f) || (step > 6.7f && step < 7.6f);
    const auto noise = New<Noise>();
    // A pixel is two units.
    auto& picture = Node::Create("picture").Add<Sized>(noise, float(kSide) / step);
    picture.SetSortingOrder(0);
    const Pixels whole = renderer.Capture();
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    DrawUntilPreloaded();
    EXPECT_EQ(noise->reads, step >= 1.7f ? 2 : 1);
    const Pixels fitted = renderer.Capture();
    if (magnified) {
      EXPECT_LT(glm::distance(mean(fitted), mean(whole)), 2);
    } else {
      EXPECT_TRUE(fitted.colors == whole.colors);
    }
    picture.GetNode().Destroy();
  }
}

TEST_F(RendererTest, APictureReadAheadAtTheSizeItIsDrawnIsReadOnceAndShowsAsTheWholeOneDoes) {
  constexpr int kSide = Noise::kSide;
  for (const float step : {1.f, 2.f, 4.5f}) {
    SCOPED_TRACE(step);
    // A pixel is two units.
    const Vec2 drawn(float(kSide) / step);
    auto& whole = Node::Create("whole").Add<Sized>(New<Noise>(), drawn.x);
    whole.SetSortingOrder(0);
    const Pixels expected = renderer.Capture();
    whole.GetNode().Destroy();

    const auto fitted = New<Noise>();
    TextureStore::ReadAhead(fitted, drawn);
    auto& shown = Node::Create("fitted").Add<Sized>(fitted, drawn.x);
    shown.SetSortingOrder(0);
    // The reading ahead is taken over when the picture first shows; later, fitting it to how it is drawn may read it
    // again, as it does any picture.
    EXPECT_TRUE(renderer.Capture().colors == expected.colors);
    EXPECT_EQ(fitted->reads, 1);
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    DrawUntilPreloaded();
    EXPECT_TRUE(renderer.Capture().colors == expected.colors);
    shown.GetNode().Destroy();
  }
}

TEST_F(RendererTest, APictureReadAheadAtItsSizeAndShownWhileItIsTakenInIsNotReadAgain) {
  // As the splash's picture may be when the first picture shows: read at the size it is drawn, and not all in yet.
  constexpr int kLarge = 2400;
  struct Green final : Texture {
    Pixels ReadPixels() const override {
      ++reads;
      // Held part way until the test lets it go on, however fast the machine.
      while (!goOn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return {kLarge, kLarge, std::vector<Color>(std::size_t(kLarge) * kLarge, kGreen)};
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kLarge); }
    mutable std::atomic<int> reads = 0;
    mutable std::atomic<bool> goOn = false;
  };
  const auto picture = New<Green>();
  const ScopeExit letGo([&] { picture->goOn = true; });
  TextureStore::ReadAhead(picture, Vec2(kLarge / 2));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (picture->reads == 0 && std::chrono::steady_clock::now() < end) renderer.Draw();
  renderer.Draw();
  ASSERT_TRUE(renderer.Preloading());
  // Its rows are handed to the thread that made its room, which fills them while it is shown.
  picture->goOn = true;
  // Two texels to a pixel, as it was read.
  Node::Create("picture").Add<SizedPicture>(picture, Vec2(kLarge / 2)).SetSortingOrder(0);
  EXPECT_THAT(At(), Shows(kGreen));
  EXPECT_EQ(picture->reads, 1);
}

TEST_F(RendererTest, APictureReadAheadSmallerThanItIsDrawnIsReadAgainWhole) {
  constexpr int kSide = Noise::kSide;
  // A pixel is two units: every texel to a pixel, read ahead at every other one.
  auto& whole = Node::Create("whole").Add<Sized>(New<Noise>(), float(kSide));
  whole.SetSortingOrder(0);
  const Pixels expected = renderer.Capture();
  whole.GetNode().Destroy();

  const auto noise = New<Noise>();
  TextureStore::ReadAhead(noise, Vec2(float(kSide) / 2));
  Node::Create("larger").Add<Sized>(noise, float(kSide)).SetSortingOrder(0);
  // The first picture shows what was read ahead; the next finds it lacks the largest level.
  renderer.Draw();
  DrawUntilPreloaded();
  EXPECT_TRUE(renderer.Capture().colors == expected.colors);
  EXPECT_EQ(noise->reads, 2);
}

TEST_F(RendererTest, APreloadThatTellsHowLargeItIsDrawnIsTakenAtThatSizeAndWholeOnceDrawnLarger) {
  constexpr int kSide = Noise::kSide;
  struct Known final : Texture {
    Pixels ReadPixels() const override { return (++reads, noise.ReadPixels()); }
    Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
    Noise noise;
    mutable std::atomic<int> reads = 0;
  };
  // Every texel to a pixel, then every other one and a little less than every fifth: the whole picture, and without
  // one and two of its largest levels.
  for (const float step : {1.f, 2.f, 4.5f}) {
    SCOPED_TRACE(step);
    // A pixel is two units.
    const float drawn = float(kSide) / step;
    std::vector<Pixels> expected;
    for (const float reach : {drawn, float(kSide)}) {
      auto& whole = Node::Create("whole").Add<Sized>(New<Known>(), reach);
      whole.SetSortingOrder(0);
      expected.push_back(renderer.Capture());
      whole.GetNode().Destroy();
    }

    const auto known = New<Known>();
    known->Preload(Vec2(drawn));
    DrawUntilPreloaded();
    EXPECT_EQ(known->reads, 1);
    auto& shown = Node::Create("preloaded").Add<Sized>(known, drawn);
    shown.SetSortingOrder(0);
    EXPECT_TRUE(renderer.Capture().colors == expected[0].colors);
    EXPECT_EQ(known->reads, 1);
    // Drawn larger than it was said to be, it is read again in that very picture, unless it was taken whole.
    shown.reach = float(kSide);
    EXPECT_TRUE(renderer.Capture().colors == expected[1].colors);
    EXPECT_EQ(known->reads, step == 1 ? 1 : 2);
    shown.GetNode().Destroy();
  }
}

TEST_F(RendererTest, APictureReadWithoutItsLargestLevelsIsReadInBandsAndShowsAsTheWholeOneDoes) {
  // Of a picture that can be read in bands, as a file can, a reading that leaves out its largest levels takes the
  // bands, so that it never holds what it leaves out; one that keeps them all reads it whole.
  constexpr int kSide = Noise::kSide;
  struct Banded final : Texture {
    Pixels ReadPixels() const override { return (++wholeReads, noise.ReadPixels()); }
    void ReadBands(Bands& bands) const override {
      ++bandReads;
      const Pixels pixels = noise.ReadPixels();
      bands.Begin(pixels.width, pixels.height);
      constexpr int kRows = 16;
      for (int top = 0; top < pixels.height; top += kRows) {
        const int rows = std::min(kRows, pixels.height - top);
        bands.Take(top, std::span(pixels.colors).subspan(std::size_t(top) * kSide, std::size_t(rows) * kSide));
      }
    }
    Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
    Noise noise;
    mutable std::atomic<int> wholeReads = 0;
    mutable std::atomic<int> bandReads = 0;
  };
  for (const bool ahead : {false, true}) {
    for (const float step : {2.f, 4.5f}) {
      SCOPED_TRACE(testing::Message() << "step " << step << (ahead ? ", read ahead" : ", preloaded"));
      // A pixel is two units.
      const float drawn = float(kSide) / step;
      auto& whole = Node::Create("whole").Add<Sized>(New<Noise>(), drawn);
      whole.SetSortingOrder(0);
      std::vector<Pixels> expected{renderer.Capture()};
      whole.reach = float(kSide);
      expected.push_back(renderer.Capture());
      whole.GetNode().Destroy();
      Frames();

      const auto banded = New<Banded>();
      ahead ? TextureStore::ReadAhead(banded, Vec2(drawn)) : banded->Preload(Vec2(drawn));
      DrawUntilPreloaded();
      auto& shown = Node::Create("banded").Add<Sized>(banded, drawn);
      shown.SetSortingOrder(0);
      EXPECT_TRUE(renderer.Capture().colors == expected[0].colors);
      EXPECT_EQ(banded->bandReads, 1);
      EXPECT_EQ(banded->wholeReads, 0);
      // Drawn larger, it is read again with every level.
      shown.reach = float(kSide);
      EXPECT_TRUE(renderer.Capture().colors == expected[1].colors);
      EXPECT_EQ(banded->wholeReads, 1);
      shown.GetNode().Destroy();
      Frames();
    }
  }
}

/// Noise of 200 texels a side, which every level shows differently, whose size is known before it is read, as a file's
/// is.
struct SizedNoise final : Texture {
  static constexpr int kSide = 200;
  Pixels ReadPixels() const override {
    ++reads;
    reader = std::this_thread::get_id();
    Pixels pixels{kSide, kSide};
    for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
      pixels.colors.push_back(Color{std::uint8_t(i * 7919 % 251), std::uint8_t(i * 104729 % 241), 0, 255});
    }
    return pixels;
  }
  Vec2 SizeBeforeReading() const override { return Vec2(kSide); }
  mutable std::atomic<int> reads = 0;
  mutable std::atomic<std::thread::id> reader;
};

TEST_F(RendererTest, APictureCoveredIsReadAtTheSizeItIsDrawnAndGetsItsSmallerLevelsOnceDrawnSmaller) {
  // A pixel is two units, so this is four texels to a pixel, the third level read, and no smaller one.
  auto& shown = Node::Create("shown").Add<SizedPicture>(New<SizedNoise>(), Vec2(50));
  shown.SetSortingOrder(0);
  const Pixels whole = renderer.Capture();
  shown.reach = Vec2(25);
  const Pixels wholeSmaller = renderer.Capture();
  shown.GetNode().Destroy();

  const auto noise = New<SizedNoise>();
  auto& picture = Node::Create("picture").Add<SizedPicture>(noise, Vec2(50));
  picture.SetSortingOrder(0);
  Node& cover = AddBox(AddOverlay(1), kWhite, {4000, 4000});
  DrawUntilPreloaded();
  cover.SetActive(false);
  EXPECT_TRUE(renderer.Capture().colors == whole.colors);
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  EXPECT_EQ(noise->reads, 1);

  // Read again on a thread while frames go on, not by the frame that draws it smaller (which a reader may also
  // finish it within, so whether it is still being read after that frame tells nothing).
  picture.reach = Vec2(25);
  DrawUntilPreloaded();
  EXPECT_EQ(noise->reads, 2);
  EXPECT_NE(noise->reader.load(), std::this_thread::get_id());
  EXPECT_TRUE(renderer.Capture().colors == wholeSmaller.colors);
}

// Drawn a texel to a pixel, a picture is read again without its smaller levels. A preload then reads it again only
// where it lacks the level that the caller draws it from: not for its smaller levels alone, which it is given once it
// is drawn smaller, but where the caller tells that it is drawn smaller.
TEST_F(RendererTest, APicturePreloadedIsReadAgainOnlyWhereItLacksTheLevelThatItIsDrawnFrom) {
  struct Case {
    const char* what;
    /// As large as it is drawn next, and as the preload tells, if it does.
    Vec2 drawn;
    std::optional<Vec2> preloadedAtMost;
    int readsAfterThePreload;
    int readsOnceDrawn;
  };
  const Vec2 full(SizedNoise::kSide), half(SizedNoise::kSide / 2), quarter(SizedNoise::kSide / 4);
  const std::vector<Case> cases{
      {"a preload that tells no size, and then half as large", half, std::nullopt, 2, 3},
      {"a preload that tells a quarter of the size, which the third level draws", quarter, quarter, 3, 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    auto& shown = Node::Create("shown").Add<SizedPicture>(New<SizedNoise>(), each.drawn);
    shown.SetSortingOrder(0);
    const Pixels smaller = renderer.Capture();
    shown.GetNode().Destroy();

    const auto noise = New<SizedNoise>();
    auto& picture = Node::Create("picture").Add<SizedPicture>(noise, full);
    picture.SetSortingOrder(0);
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    DrawUntilPreloaded();
    ASSERT_EQ(noise->reads, 2);
    noise->Preload(each.preloadedAtMost);
    DrawUntilPreloaded();
    EXPECT_EQ(noise->reads, each.readsAfterThePreload);

    picture.reach = each.drawn;
    // Read with the levels that it is drawn from, the first picture that draws it so shows it as they all do.
    if (each.readsOnceDrawn == each.readsAfterThePreload) {
      EXPECT_TRUE(renderer.Capture().colors == smaller.colors);
    }
    DrawUntilPreloaded();
    EXPECT_EQ(noise->reads, each.readsOnceDrawn);
    EXPECT_TRUE(renderer.Capture().colors == smaller.colors);
    picture.GetNode().Destroy();
  }
}

TEST_F(RendererTest, APreloadOfAPictureOnItsWayWithItsLargestLevelAndNoSmallerOnesLeavesItSo) {
  // Drawn a texel to a pixel, it is read again without its smaller levels, and that reading waits.
  const auto stripes = New<HeldStripes>();
  stripes->held = true;
  auto& picture = Node::Create("picture").Add<SizedPicture>(stripes, Vec2(HeldStripes::kSide));
  picture.SetSortingOrder(0);
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  ASSERT_TRUE(renderer.Preloading());
  stripes->Preload();
  renderer.Draw();
  stripes->release.set_value();
  DrawUntilPreloaded();
  EXPECT_EQ(stripes->reads, 2);
  picture.GetNode().Destroy();
}

TEST_F(RendererTest, PicturesSetAsideAreThoseNotShownNorAskedForAndComeBackBeforeTheyAreShown) {
  struct Counted final : Texture {
    Pixels ReadPixels() const override {
      ++reads;
      return {4, 4, std::vector(16, kRed)};
    }
    mutable std::atomic<int> reads = 0;
  };
  const auto shown = New<Counted>();
  const auto closed = New<Counted>();
  const auto coming = New<Counted>();
  Node::Create("shown").Add<SizedPicture>(shown, Vec2(10)).SetSortingOrder(0);
  auto& closedPicture = Node::Create("closed").Add<SizedPicture>(closed, Vec2(50));
  closedPicture.SetSortingOrder(0);
  renderer.Draw();
  closedPicture.GetNode().SetActive(false);
  // The picture on show is fitted to how it is drawn once it has been drawn for a while, which reads it again: that is
  // over before the screen closes.
  for (int frame = 0; frame < 70; ++frame) renderer.Draw();
  DrawUntilPreloaded();
  const int shownReads = shown->reads;
  // Asked for a few pictures before the screen closes, however many pictures the fitting took on a busy machine.
  coming->Preload();
  DrawUntilPreloaded();

  Texture::SetAside("screen");
  renderer.Draw();
  Texture::TakeBack("screen");
  DrawUntilPreloaded();
  EXPECT_EQ(shown->reads, shownReads);
  EXPECT_EQ(coming->reads, 1);
  EXPECT_EQ(closed->reads, 2);
  // In again before it shows, so that its screen's first picture does not wait for it.
  closedPicture.GetNode().SetActive(true);
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_EQ(closed->reads, 2);
  // A shelf is emptied as it is taken back.
  Texture::TakeBack("screen");
  DrawUntilPreloaded();
  EXPECT_EQ(closed->reads, 2);
}

TEST_F(RendererTest, AShelfSetAsideOrTakenBackInPartKeepsTheRestAndAPictureSetAsideShowsRightWhenDrawnOrTakenBack) {
  /// Its readings wait at a gate while it is held.
  struct Counted final : Texture {
    explicit Counted(Color color) : color(color) {}
    Pixels ReadPixels() const override {
      if (held) gate.wait_for(std::chrono::seconds(20));
      ++reads;
      return {4, 4, std::vector(16, color)};
    }
    Color color;
    mutable std::atomic<int> reads = 0;
    std::atomic<bool> held = false;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
  };
  const auto page = New<Counted>(kRed);
  const auto popUp = New<Counted>(kWhite);
  const auto drawn = New<Counted>(kGreen);
  std::vector<Node*> nodes;
  for (const Ref<Counted>& each : std::array{page, popUp, drawn}) {
    auto& picture = Node::Create("picture").Add<SizedPicture>(each, Vec2(50));
    picture.SetSortingOrder(0);
    renderer.Draw();
    picture.GetNode().SetActive(false);
    nodes.push_back(&picture.GetNode());
  }
  for (int frame = 0; frame < 700; ++frame) renderer.Draw();
  DrawUntilPreloaded();

  Texture::SetAside("screen");
  renderer.Draw();
  // Drawn while it is set aside: read again at once, and shown as it is.
  nodes[2]->SetActive(true);
  EXPECT_THAT(At(), Shows(kGreen));
  EXPECT_EQ(drawn->reads, 2);
  nodes[2]->SetActive(false);

  const std::array<Ref<const Texture>, 1> only{page};
  Texture::TakeBack("screen", only);
  DrawUntilPreloaded();
  EXPECT_EQ(page->reads, 2);
  EXPECT_EQ(popUp->reads, 1);
  Texture::TakeBack("screen");
  DrawUntilPreloaded();
  EXPECT_EQ(popUp->reads, 2);
  // The one that was drawn was in already.
  EXPECT_EQ(drawn->reads, 2);

  // Set aside again while its taking back is under way: what is on its way stays and shows, read no more often.
  for (int frame = 0; frame < 700; ++frame) renderer.Draw();
  Texture::SetAside("screen");
  renderer.Draw();
  popUp->held = true;
  Texture::TakeBack("screen");
  renderer.Draw();
  Texture::SetAside("screen");
  renderer.Draw();
  popUp->release.set_value();
  DrawUntilPreloaded();
  nodes[1]->SetActive(true);
  EXPECT_THAT(At(), Shows(kWhite));
  EXPECT_EQ(popUp->reads, 3);
  nodes[1]->SetActive(false);

  // Named, a picture is let go of though a preload asked for it lately, as the screen that asked is closing; the
  // others asked for stay.
  page->Preload();
  popUp->Preload();
  DrawUntilPreloaded();
  const int pageReads = page->reads;
  const std::array<Ref<const Texture>, 1> named{page};
  Texture::SetAside("closing", named);
  renderer.Draw();
  Texture::TakeBack("closing");
  DrawUntilPreloaded();
  EXPECT_EQ(page->reads, pageReads + 1);
  EXPECT_EQ(popUp->reads, 3);
}

TEST_F(RendererTest, TintGroupsGreyAndAdditiveLightCombine) {
  Node& box = AddBox(canvas, kRed);
  canvas.Add<CanvasGroup>().SetAlpha(0.5f);
  box.Add<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_THAT(At(), Shows(Color{64, 0, 0}));

  auto& glow = Node::Create("glow").Add<Glow>();
  glow.SetSortingOrder(1);
  EXPECT_THAT(At(), Shows(Color{64, 255, 0}));
  glow.SetSortingOrder(-1);
  EXPECT_THAT(At(), Shows(Color{64, 191, 0}));

  glow.SetEnabled(false);
  box.Require<Image>().SetMaterial(Material::Load("materials/grayScale"));
  EXPECT_THAT(At(), Shows(Color{19, 19, 19}));
}

TEST_F(RendererTest, ADimOverTheWholePictureIsFoldedIntoWhatItCoversAndShowsAsABlendWould) {
  // Opaque, translucent, grey, masked and additive pieces over a background of the camera's, each darkened in turn.
  camera.SetBackground({40, 200, 120, 255});
  AddBox(canvas, kRed, {300, 300});
  AddBox(canvas, {0, 0, 200, 128}, {500, 120}).SetPosition({60, 40, 0});
  Node& grey = AddBox(canvas, {20, 220, 90, 255}, {120, 500});
  grey.SetPosition({-160, 0, 0});
  grey.Require<Image>().SetMaterial(Material::Load("materials/grayScale"));
  Node& masked = AddBox(canvas, kWhite, {100, 100});
  masked.SetPosition({200, -300, 0});
  masked.Add<Mask>();
  AddBox(masked, {250, 250, 0, 255}, {400, 400});
  Node::Create("glow").Add<Glow>().SetSortingOrder(1);
  renderer.SetCounting(true);
  const Pixels bright = renderer.Capture();
  const auto triangles = [&] {
    std::uint32_t indices = 0;
    for (const Batch& batch : renderer.LastPicture().drawn) indices += batch.indexCount;
    return indices / 3;
  };
  const std::uint32_t drawn = triangles();

  for (const std::uint8_t alpha : {200, 77}) {
    SCOPED_TRACE(int(alpha));
    Node& dim = AddBox(AddOverlay(2), {0, 0, 0, alpha}, {4000, 4000});
    const Pixels dimmed = renderer.Capture();
    ASSERT_EQ(dimmed.colors.size(), bright.colors.size());
    int far = 0;
    for (std::size_t at = 0; at < bright.colors.size(); ++at) {
      const Color was = bright.colors[at], is = dimmed.colors[at];
      // What blending the dim over the picture would give, rounded as a framebuffer of bytes is.
      const auto blend = [&](std::uint8_t level) { return std::lround(level * (255 - alpha) / 255.0); };
      for (const auto& [level, now] : {std::pair(was.r, is.r), std::pair(was.g, is.g), std::pair(was.b, is.b)}) {
        if (std::abs(blend(level) - now) > 2 && ++far <= 5) {
          ADD_FAILURE() << "pixel " << at << ": " << int(now) << " where a blend gives " << blend(level);
        }
      }
    }
    EXPECT_EQ(far, 0);
    // The dim itself is not drawn at all.
    EXPECT_EQ(triangles(), drawn);
    dim.Parent()->SetActive(false);
  }
}

TEST_F(RendererTest, TheWorldSortsByOrderThenNearnessAndOverlaysCoverIt) {
  Node& far = AddCanvas(&canvas, 0);
  far.SetPosition({0, 0, 100});
  AddBox(far, kRed);
  Node& near = AddCanvas(&canvas, 0);
  near.SetPosition({0, 0, -5});
  AddBox(near, kGreen);
  Node& later = AddCanvas(&canvas, 0);
  later.SetPosition({0, 0, -5});
  AddBox(later, kBlack, {100, 100});
  EXPECT_THAT(At(), Shows(kBlack));
  EXPECT_THAT(At(40), Shows(kGreen));

  far.Require<Canvas>().SetSortingOrder(-1);
  near.Require<Canvas>().SetSortingOrder(-2);
  EXPECT_THAT(At(40), Shows(kRed));

  far.Require<Canvas>().SetSortingOrder(1000);
  AddBox(AddOverlay(-1000), kWhite, {100, 100});
  EXPECT_THAT(At(), Shows(kWhite));
  EXPECT_THAT(At(40), Shows(kRed));
}

TEST_F(RendererTest, SkeletonsKeepTheirDrawOrderAndSortWithTheWorld) {
  for (const auto& [name, color] : {std::pair("red", kRed), std::pair("white", kWhite)}) {
    WritePng({1, 1, {color}}, folder.Write("assets/textures/" + std::string(name) + ".png", ""));
  }
  assets::SetFolder(folder.Path() + "/assets");
  const auto puppet = New<SkeletonData>("puppet", Json::Parse(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "back", "bone": "root", "attachment": "back"},
              {"name": "front", "bone": "root", "attachment": "front"}],
    "skins": {"default": {"back": {"back": {"image": "red", "width": 2, "height": 2}},
                          "front": {"front": {"image": "white", "width": 1, "height": 1}}}},
    "animations": {"idle": {"duration": 1}}})"));
  const auto addPuppet = [&](Node* parent) -> Node& {
    Node& node = Node::Create("puppet", parent);
    auto& player = node.Add<SkeletonPlayer>();
    player.setup = {puppet, "default", "idle", true};
    player.Init();
    return node;
  };
  AddBox(canvas, kGreen, {400, 400});

  // In the world a skeleton unit is one of its node's; the canvas came first, so the skeleton covers it.
  Node& world = addPuppet(nullptr);
  world.SetScale(Vec3(100));
  auto& mesh = world.Add<SkeletonMesh>();
  EXPECT_THAT(At(), Shows(kWhite));
  EXPECT_THAT(At(40), Shows(kRed));
  EXPECT_THAT(At(60), Shows(kGreen));
  mesh.SetSortingOrder(-1);
  EXPECT_THAT(At(), Shows(kGreen));
  world.Destroy();
  Frames();

  // In a canvas one is a hundred units, and the graphic tints it.
  Node& shown = addPuppet(&canvas);
  shown.Add<SkeletonGraphic>().SetColor(kRed);
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_THAT(At(40), Shows(kRed));
  EXPECT_THAT(At(60), Shows(kGreen));
}

TEST_F(RendererTest, ASpriteStandsUprightAndStaysWhenReleasedWhileShown) {
  const Ref<Sprite> sprite = UpperLeftQuarter();
  AddBox(canvas).Require<Image>().SetSprite(sprite);
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(At(-48, 48), Shows(kWhite));
    EXPECT_THAT(At(-2, 2), Shows(kWhite));
    EXPECT_THAT(At(2, 25), Shows(kBlack));
    EXPECT_THAT(At(-25, -2), Shows(kBlack));
    sprite->Release();
  }
}

TEST_F(RendererTest, AShrunkSpriteIsAveragedWithoutTheColourOfItsClearPixels) {
  const auto stripes = MakeSprite(801, [](int x, int) { return x % 4 == 0 ? kRed : kClear; });
  AddBox(canvas, {}, {50, 50}).Require<Image>().SetSprite(stripes);
  for (const int x : {-5, 0, 6}) EXPECT_THAT(At(x), Shows(Color{64, 0, 0}));
}

TEST_F(RendererTest, ALargeSpriteDrawnLargeLeavesOutItsClearCellsAndShowsTheSame) {
  const auto corners =
      MakeSprite(512, [](int x, int y) { return (x < 100 && y < 100) || (x >= 412 && y >= 412) ? kWhite : kClear; });
  Node& box = AddBox(canvas, {}, screen::kDesignSize);
  box.Require<Image>().SetSprite(corners);
  DrawList list;
  for (const auto& [scale, vertices] : {std::pair(1.f, 32), std::pair(0.1f, 4)}) {
    box.SetScale(Vec3(scale, scale, 1));
    const Vec2 reach = Vec2(270, 480) * scale;
    const auto at = [&](float x, float y) { return At(int(x * reach.x), int(y * reach.y)); };
    EXPECT_THAT(at(-0.85f, 0.85f), Shows(kWhite));
    EXPECT_THAT(at(-0.75f, 0.75f), Shows(kWhite));
    EXPECT_THAT(at(0.85f, -0.85f), Shows(kWhite));
    EXPECT_THAT(at(-0.85f, -0.85f), Shows(kBlack));
    EXPECT_THAT(at(0, 0), Shows(kBlack));
    list.Build(screen::Size());
    EXPECT_EQ(list.vertices.size(), vertices);
  }
}

/// The pixels of a sprite, with nothing known of where they are clear: drawn whole.
class Untrimmed final : public Texture {
 public:
  explicit Untrimmed(Ref<const Sprite> sprite) : sprite(std::move(sprite)) {}
  Pixels ReadPixels() const override { return sprite->ReadPixels(); }

 private:
  Ref<const Sprite> sprite;
};

TEST_F(RendererTest, TheCellsOfAFewScatteredDotsAreDrawnTrimmedToThemAndShowAsTheWholePictureDoes) {
  // Dots in the middle of a cell, across the line between two and on the corner of four, with a faint halo that the
  // smaller levels spread, as the petals over a stage's foreground are. With two in its corners the picture is painted
  // from end to end, and its cells are 64 texels wide. Its rows are counted from the top, and a texture's from the
  // bottom.
  const auto dots = MakeSprite(512, [](int x, int y) {
    const auto near = [&](int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    if (near(0, 0, 3) || near(511, 511, 3)) return kRed;
    // A stroke that slants across the line between two cells, so that it reaches higher in one than in the other.
    if (x > 150 && x < 210 && std::abs(y - 60 - (x - 150) / 3) < 2) return kBlack;
    if (near(96, 96, 5) || near(256, 223, 6) || near(384, 447, 7)) return Color{250, 200, 40, 255};
    if (near(96, 96, 8) || near(256, 223, 9) || near(384, 447, 10)) return Color{250, 200, 40, 90};
    return kClear;
  });
  auto& picture = Node::Create("picture").Add<SizedPicture>(dots, screen::kDesignSize / 2.f);
  picture.SetSortingOrder(0);
  for (const float turn : {0.f, 7.f, 23.f}) {
    SCOPED_TRACE(turn);
    picture.GetNode().SetRotation({0, 0, turn});
    const auto drawn = [&](Ref<const Texture> texture, double& pixels) {
      picture.texture = std::move(texture);
      const Pixels shown = renderer.Capture();
      DrawList list;
      list.Build(screen::Size());
      pixels = PictureCounts{list.batches}.Pixels(list);
      return shown;
    };
    double trimmedPixels = 0, wholePixels = 0;
    const Pixels trimmed = drawn(dots, trimmedPixels);
    const Pixels whole = drawn(New<Untrimmed>(dots), wholePixels);
    ASSERT_EQ(trimmed.colors.size(), whole.colors.size());
    // The pieces' own triangles may round a level apart from the whole one's, at a few pixels, but no more: a seam
    // between two pieces would show the background, and a pixel that both drew the dot twice over.
    int far = 0, off = 0;
    for (std::size_t at = 0; at < whole.colors.size(); ++at) {
      const Color a = trimmed.colors[at], b = whole.colors[at];
      const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      far += most > 1;
      off += most == 1;
    }
    EXPECT_EQ(far, 0);
    EXPECT_LE(off, 5);
    // Each dot's cells are drawn only about it: a small share of the whole, where whole cells would be a sixth.
    EXPECT_LT(trimmedPixels, wholePixels / 10);
  }
  // Cells that share a side meet corner to corner: a side that met a longer one part way along would round apart from
  // it, turned on the screen, by a pixel here and there. Besides the dots, a few lone pixels (two in the corners, so
  // that the cells are 64 texels wide) where a cell that evening its column widens to a line comes to meet its
  // neighbour along the row only then, beside a pixel that lies just the margin away from that line.
  const auto lone = MakeSprite(256, [](int x, int y) {
    const bool corner = (x == 0 && y == 0) || (x == 255 && y == 255);
    return corner || (x == 144 && y == 155) || (x == 80 && y == 128) || (x == 127 && y == 95) ? kWhite : kClear;
  });
  lone->ReadPixels();
  for (const Ref<Sprite>& picture : {dots, lone}) {
    const std::span<const Rect> parts = picture->PaintedParts();
    for (const Rect& a : parts) {
      for (const Rect& b : parts) {
        for (int axis = 0; axis < 2; ++axis) {
          const int across = 1 - axis;
          const bool meet =
              a.max[axis] == b.min[axis] && a.min[across] < b.max[across] && b.min[across] < a.max[across];
          if (!meet) continue;
          EXPECT_EQ(a.min[across], b.min[across]);
          EXPECT_EQ(a.max[across], b.max[across]);
        }
      }
    }
  }
}

TEST_F(RendererTest, AFarLayerShowsThroughTheHoleOfANearOneAndWhereverTheNearOneMovesAwayFrom) {
  // A near layer drawn in cells, opaque but for a clear square in its middle, over a far one of another colour.
  const auto near =
      MakeSprite(512, [](int x, int y) { return x >= 224 && x < 288 && y >= 224 && y < 288 ? kClear : kGreen; });
  AddBox(canvas, kRed, screen::kDesignSize * 2.f);
  Node& layer = AddBox(canvas, {}, {1000, 1000});
  layer.Require<Image>().SetSprite(near);
  renderer.SetCounting(true);
  for (const float x : {-100.f, 150.f}) {
    SCOPED_TRACE(x);
    layer.SetPosition({x, 0, 0});
    const float at = x / 2;
    EXPECT_THAT(At(int(at)), Shows(kRed));
    EXPECT_THAT(At(int(at) + 40), Shows(kGreen));
    EXPECT_THAT(At(int(at) - 40), Shows(kGreen));
    EXPECT_THAT(At(int(at), 40), Shows(kGreen));
    // Beyond its sides, where it was before or is now.
    EXPECT_THAT(At(int(at) + 260), Shows(kRed));
    EXPECT_THAT(At(int(at) - 260), Shows(kRed));
    // The far layer is drawn only about the near one and through its hole: the screen once, and a little more.
    EXPECT_LT(renderer.LastPicture().pixels, 1.2 * screen::Size().x * screen::Size().y);
  }
}

TEST_F(RendererTest, FillsUncoverFromTheirOrigin) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    /// Upper left, upper right, lower left, lower right.
    const char* corners;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Bottom, true, 0.5f, "#.#."},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, ".#.#"},
      {FillMethod::Horizontal, FillOrigin::Left, true, NAN, "...."},
      {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, "##.."},
      {FillMethod::Radial, FillOrigin::Bottom, true, 0.25f, "..#."},
      {FillMethod::Radial, FillOrigin::Top, false, 0.75f, "#.##"},
      {FillMethod::Radial, FillOrigin::Top, false, 7, "####"},
  };
  auto& image = AddBox(canvas).Require<Image>();
  for (const Case& fill : cases) {
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillClockwise(fill.clockwise);
    image.SetFillAmount(fill.amount);
    std::string corners;
    for (const Color color : {At(-45, 45), At(45, 45), At(-45, -45), At(45, -45)}) corners += color.r > 0 ? '#' : '.';
    EXPECT_EQ(corners, fill.corners);
  }
}

TEST_F(RendererTest, FaintMasksNestAndLeaveNothingBehind) {
  Node& outer = AddBox(canvas, {0, 0, 0, 1});
  outer.Require<Image>().SetSprite(UpperLeftQuarter());
  outer.Add<Mask>();
  AddBox(outer, kRed, {800, 800});
  Node& inner = AddBox(outer, kWhite, {800, 100});
  inner.Add<Mask>().SetShowsGraphic(false);
  AddBox(inner, kGreen, {100, 800});

  EXPECT_THAT(At(-10, 10), Shows(kGreen));
  EXPECT_THAT(At(-10, 40), Shows(kRed));
  EXPECT_THAT(At(-40, 10), Shows(kRed));
  EXPECT_THAT(At(3, 10), Shows(kBlack));

  Node& next = AddBox(canvas, {0, 0, 0, 1});
  next.Require<Image>().SetSprite(outer.Require<Image>().GetSprite());
  next.SetScale({-1, 1, 1});
  next.Add<Mask>();
  AddBox(next, kWhite);
  EXPECT_THAT(At(3, 10), Shows(kWhite));
  EXPECT_THAT(At(-3, 10), Shows(kGreen));
}

TEST_F(RendererTest, ClipsAndTheCamerasStripCutOffTheWorldButNotOverlaysOrTheBackground) {
  screen::SetSize({720, 960});
  camera.SetBackground(kWhite);
  Node& frame = AddBox(canvas, kClear, {4000, 200});
  frame.SetPosition({0, 100, 0});
  frame.Add<RectClip>();
  AddBox(frame, kRed, {4000, 4000});
  EXPECT_THAT(At(355, 95), Shows(kRed)) << "the world fills the screen";
  EXPECT_THAT(At(265, -5), Shows(kWhite));
  camera.SetStripWidth(1080);
  EXPECT_THAT(At(265, 95), Shows(kRed));
  EXPECT_THAT(At(275, 95), Shows(kWhite));

  AddBox(AddOverlay(), kGreen, {4000, 4000});
  EXPECT_THAT(At(355, 95), Shows(kGreen));
}

TEST_F(RendererTest, LettersAreTintedOrGreyOutlinedAndSharpWhileIconsKeepTheirColours) {
  AddBox(canvas, kWhite, screen::kDesignSize);
  Node& node = Node::Create("label", &canvas);
  auto& label = node.Add<Label>();
  label.SetFont(Font::Load("fonts/White_New"));
  label.SetColor(kRed);
  label.SetFontSize(20);
  node.SetScale(Vec3(20));

  label.SetText("I");
  const Pixels picture = renderer.Capture();
  const auto row = std::span(picture.colors).subspan(picture.width * picture.height / 2, picture.width);
  const auto isInk = [](Color color) { return color.r < 40; };
  const auto isBlur = [&](Color color) { return color != kWhite && color != kRed && !isInk(color); };
  EXPECT_THAT(At(), Shows(kRed));
  EXPECT_GE(std::ranges::count_if(row, isInk), 12);
  EXPECT_LE(std::ranges::count_if(row, isBlur), 8);

  label.SetText("<color=#0f0>I</color>");
  EXPECT_THAT(At(), Shows(kGreen));
  label.SetText("<");
  EXPECT_GT(At().b, 200);
  EXPECT_LT(At().r, 150);

  label.SetText("I");
  label.SetMaterial(Material::Load("materials/grayScale"));
  EXPECT_THAT(At(), Shows(Color{76, 76, 76}));
}

TEST_F(RendererTest, AKeptPictureDrawnAgainOnlyWhereItChangedShowsExactlyWhatDrawingItAllGives) {
  // Translucent layers over the background, pictures, letters and a clip, then a mask and what lies on top of it,
  // which are never kept: enough that the first draws are worth keeping.
  camera.SetBackground({40, 60, 200, 255});
  Node& under = AddBox(canvas, {120, 30, 30, 160}, {4000, 4000});
  AddBox(canvas, {10, 90, 40, 120}, {4000, 4000});
  Node& art = AddBox(canvas, kWhite, {500, 500});
  const auto sprite = [&](int side, std::uint8_t green) {
    return MakeSprite(side, [=](int x, int y) { return Color{std::uint8_t(x * 4), green, std::uint8_t(y * 4), 200}; });
  };
  art.Require<Image>().SetSprite(sprite(64, 90));
  Node& words = Node::Create("words", &canvas);
  auto& label = words.Add<Label>();
  label.SetFont(Font::Load("fonts/White_New"));
  label.SetFontSize(40);
  label.SetText("kept");
  words.Require<RectTransform>().SetSize({400, 100});
  // A piece of a sheet of letters wider than the one letter on it, so that the next letter changes what it shows.
  auto& sheet = Node::Create("sheet", &canvas).Add<SheetPieces>();
  const Rect letter = sheet.sheet->Add({4, 4, std::vector(16, kRed)}).value();
  sheet.pieces.push_back({letter.min, {2 * letter.max.x - letter.min.x, letter.max.y}});
  Node& mover = AddBox(canvas, {250, 250, 0, 200}, {120, 120});
  Node& clip = Node::Create("clip", &canvas);
  clip.Add<RectTransform>().SetSize({300, 200});
  clip.Add<RectClip>();
  clip.SetPosition({-200, -500, 0});
  AddBox(clip, {200, 0, 200, 180}, {600, 600});
  AddBox(canvas, {90, 90, 90, 100}, {4000, 4000});
  Node& masked = AddBox(canvas, kWhite, {100, 100});
  masked.SetPosition({150, -250, 0});
  masked.Add<Mask>();
  AddBox(masked, {0, 250, 250, 255}, {300, 300});
  Node& top = Node::Create("top", &canvas);
  auto& late = top.Add<Label>();
  late.SetFont(Font::Load("fonts/White_New"));
  late.SetFontSize(30);
  late.SetText("a");
  top.SetPosition({0, 300, 0});
  top.Require<RectTransform>().SetSize({400, 100});
  renderer.SetCounting(true);
  // Taking over a context whose driver's code is built lets go of what was kept.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (renderer.Priming() && std::chrono::steady_clock::now() < end) renderer.Draw();

  struct Change {
    std::string name;
    std::function<void()> make;
    /// Whether the kept picture is drawn again only in part, rather than let go of.
    bool inPart;
  };
  const std::vector<Change> changes{
      {"nothing", [] {}, true},
      {"a batch's colour",
       [&] {
         mover.Require<Image>().SetColor({30, 220, 90, 230});
       },
       true},
      {"a batch's vertices",
       [&] {
         mover.Require<RectTransform>().SetSize({200, 60});
       },
       true},
      {"a quad moved",
       [&] {
         mover.SetPosition({200, 100, 0});
       },
       true},
      {"a picture moved",
       [&] {
         art.SetPosition({-40, 30, 0});
       },
       true},
      {"new letters on the sheet that kept letters are drawn from", [&] { label.SetText("kept zqxjw"); }, true},
      {"a letter added where a kept piece of its sheet shows",
       [&] {
         sheet.sheet->Add({4, 4, std::vector(16, kGreen)});
       },
       true},
      {"a layer's colour over the whole picture",
       [&] {
         under.Require<Image>().SetColor({30, 120, 30, 170});
       },
       false},
      {"what lies beyond the kept draws", [&] { late.SetText("vbn"); }, true},
      {"an added batch",
       [&] {
         AddBox(canvas, kWhite, {300, 300}).Require<Image>().SetSprite(sprite(32, 10));
       },
       false},
      {"a new texture", [&] { art.Require<Image>().SetSprite(sprite(64, 200)); }, false},
      {"a scissor",
       [&] {
         clip.Require<RectTransform>().SetSize({340, 260});
       },
       false},
      {"the background",
       [&] {
         camera.SetBackground({200, 60, 40, 255});
       },
       false},
  };
  for (const auto& [name, change, inPart] : changes) {
    SCOPED_TRACE(name);
    // Long enough for the first draws to be kept and then stand in for drawing them.
    for (int frame = 0; frame < 70; ++frame) renderer.Draw();
    change();
    const Pixels kept = renderer.Capture();
    const PictureCounts keptCounts = renderer.LastPicture();
    // A picture whose background differs keeps nothing, so the one after it draws everything.
    const Color background = camera.Background();
    camera.SetBackground({1, 2, 3, 255});
    renderer.Draw();
    camera.SetBackground(background);
    const Pixels drawn = renderer.Capture();
    const PictureCounts drawnCounts = renderer.LastPicture();
    EXPECT_LE(drawnCounts.copies, 1U);
    if (inPart) {
      // The kept picture copied in, and what was drawn again in it copied out, if anything was.
      EXPECT_GE(keptCounts.copies, name == "nothing" ? 1U : 2U);
      EXPECT_LT(keptCounts.pixels, (drawnCounts.pixels - drawnCounts.copied) * 0.6);
    }
    ASSERT_EQ(kept.colors.size(), drawn.colors.size());
    EXPECT_TRUE(kept.colors == drawn.colors);
  }
}

using DrawListTest = CanvasTest;

class Walker final : public Behaviour {
  void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + Vec3(12, 0, 0)); }
};

TEST_F(DrawListTest, LikeThingsShareABatchAndWhatIsOffScreenIsLeftOut) {
  for (const float x : {0, 700, 600, -700}) AddBox(canvas).SetPosition({x, 0, 0});
  DrawList list;
  list.Build(screen::Size());
  EXPECT_EQ(list.batches.size(), 1);
  EXPECT_EQ(list.vertices.size(), 8);
}

TEST_F(DrawListTest, OneListMadeAgainHoldsWhatAFreshOneWould) {
  AddBox(canvas);
  Node& overlay = AddOverlay(5);
  for (int i = 0; i < 3; ++i) AddBox(overlay).SetPosition({float(i) * 100, 0, 0});
  DrawList kept;
  const auto expectLikeAFreshOne = [&] {
    kept.Build(screen::Size());
    DrawList fresh;
    fresh.Build(screen::Size());
    ASSERT_EQ(kept.layers.size(), fresh.layers.size());
    for (std::size_t i = 0; i < fresh.layers.size(); ++i) {
      EXPECT_EQ(kept.layers[i].items.size(), fresh.layers[i].items.size());
      EXPECT_EQ(kept.layers[i].order, fresh.layers[i].order);
    }
    EXPECT_EQ(kept.vertices.size(), fresh.vertices.size());
    EXPECT_EQ(kept.batches.size(), fresh.batches.size());
  };
  expectLikeAFreshOne();
  overlay.SetActive(false);
  expectLikeAFreshOne();
  EXPECT_EQ(kept.layers.size(), 1);
  overlay.SetActive(true);
  overlay.Child(0).SetActive(false);
  expectLikeAFreshOne();
  EXPECT_EQ(kept.vertices.size(), 12);
}

TEST_F(DrawListTest, MotionInPhysicsStepsIsDrawnEvenlyForNodesAndCamera) {
  AddBox(canvas);
  DrawList list;
  const auto xAfterAFrame = [&] {
    Frames();
    list.Build(screen::Size());
    return list.vertices.at(0).position.x * screen::kDesignSize.x / 2;
  };
  for (const auto& [mover, step] : {std::pair(&canvas, 10), std::pair(&camera.GetNode(), 0)}) {
    mover->Add<Walker>();
    mover->SmoothFixedMotion();
    Frames(3);
    for (int i = 0; i < 6; ++i) {
      const float before = xAfterAFrame();
      EXPECT_NEAR(xAfterAFrame() - before, step, 0.01);
    }
  }
}

TEST_F(DrawListTest, WhatTheCameraCarriesStaysStillOnScreenWhileItMoves) {
  Node& carried = AddCanvas(&camera.GetNode());
  carried.SetPosition({0, 0, 10});
  AddBox(carried);
  camera.GetNode().Add<Walker>();
  camera.GetNode().SmoothFixedMotion();
  DrawList list;
  Frames(3);
  list.Build(screen::Size());
  const float x = list.vertices.at(0).position.x;
  for (int i = 0; i < 6; ++i) {
    Frames();
    list.Build(screen::Size());
    EXPECT_NEAR(list.vertices.at(0).position.x, x, 1e-5);
  }
}

}  // namespace
}  // namespace host
