#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "host/assets/sprite.h"
#include "host/canvas_test.h"
#include "host/core/clock.h"
#include "host/render/draw_list.h"
#include "host/render/drawable.h"
#include "host/render/gl_context.h"
#include "host/render/painter.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/ui/mask.h"
#include "support/temp_folder.h"

namespace host {
namespace {

/// Has a software driver build its code afresh for every state and kind of texture, as it does on a machine that has
/// not run the game before, instead of taking it from the cache of earlier runs.
struct ColdDriver {
  ColdDriver() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }
};

/// A picture without levels, of a size whose height alone is a power of two, as the splash's spinner is held.
struct Flat final : Texture {
  Pixels ReadPixels() const override { return {76, 128, std::vector<Color>(76 * 128, Color{0, 255, 0, 255})}; }
  bool NeedsMipmaps() const override { return false; }
};

/// A texture over the middle of the screen.
class Piece final : public Drawable {
 public:
  explicit Piece(Ref<const Texture> texture) : texture(std::move(texture)) {}
  void Draw(Painter& painter) const override { painter.Quad(&*texture, {{-50, -50}, {50, 50}}, {255, 255, 255}); }

 private:
  Ref<const Texture> texture;
};

class PrimingTest : public ColdDriver, public CanvasTest {
 protected:
  Ref<Sprite> MakeSprite(int width, int height) {
    const std::string file = folder.Write(fmt::format("{}x{}.png", width, height), "");
    WritePng({width, height, std::vector<Color>(width * height, Color{255, 255, 255, 255})}, file);
    return New<Sprite>(file, Vec2(width, height));
  }

  /// The processor time of a picture, on the main thread, the cover thread and the renderer's, where the driver builds
  /// its code; the machine's other work does not count.
  double DrawSeconds() {
    const auto now = [] {
      timespec time{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
      return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    };
    const double start = now();
    renderer.Draw();
    const double main = now() - start;
    renderer.Finish();
    const Renderer::Seconds picture = renderer.LastPictureSeconds();
    return main + picture.coverThread + picture.thread;
  }

  TempFolder folder;
  OffscreenRenderer renderer;
};

TEST_F(PrimingTest, UntilTheCodeForTheFirstPicturesIsBuiltOnAThreadNoneIsBuiltInAFrameButACaptureShowsAll) {
  Node& mask = AddBox(canvas, Color{255, 0, 0, 255});
  mask.Add<Mask>();
  AddBox(mask, Color{0, 0, 255, 255}, {100, 100}).Require<Image>().SetSprite(MakeSprite(60, 40));
  const bool showing = renderer.Showing();
  const double first = DrawSeconds();
  EXPECT_TRUE(renderer.Priming());
  // Building the code for one state takes tens of milliseconds.
  if (!showing) {
    EXPECT_LT(first, 0.01);
  }
  const Pixels picture = renderer.Capture();
  const auto at = [&](int x, int y) { return picture.colors[std::size_t(y * picture.width + x)]; };
  EXPECT_EQ(at(270, 480), (Color{0, 0, 255, 255}));
  EXPECT_EQ(at(270 + 37, 480), (Color{255, 0, 0, 255}));
}

TEST_F(PrimingTest, TheSplashsKindsOfPictureAreDrawnInTheFirstPictureThatShows) {
  AddBox(canvas).Require<Image>().SetSprite(MakeSprite(100, 60));
  Node::Create("spinner").Add<Piece>(New<Flat>()).SetSortingOrder(1);
  renderer.SetCounting(true);
  do DrawSeconds();
  while (!renderer.Showing());
  if (!renderer.Priming()) GTEST_SKIP() << "Everything was built before the first picture showed";
  DrawSeconds();
  EXPECT_EQ(renderer.LastPicture().drawn.size(), 2U);
}

TEST_F(PrimingTest, APictureThatNeedsCodeStillBeingBuiltElsewhereIsNotDrawnAndTheLastStays) {
  AddBox(canvas, Color{255, 0, 0, 255});
  do DrawSeconds();
  while (!renderer.Showing());
  const Pixels shown = renderer.Capture();
  // Inside a mask, and with a picture whose sides are powers of two: the first context that shows lacks that code.
  Node& mask = AddBox(canvas, Color{0, 0, 255, 255}, {100, 100});
  mask.Add<Mask>();
  AddBox(mask, Color{0, 255, 0, 255}).Require<Image>().SetSprite(MakeSprite(64, 64));
  if (!renderer.Priming()) GTEST_SKIP() << "Everything was built before the first picture showed";
  EXPECT_LT(DrawSeconds(), 0.01);
  EXPECT_TRUE(renderer.Priming());
  do DrawSeconds();
  while (renderer.Priming());
  EXPECT_FALSE(renderer.Capture().colors == shown.colors);
}

TEST_F(PrimingTest, TheContextThatTheCodeWasBuiltInShowsWhatTheFirstLoaded) {
  Node& mask = AddBox(canvas, Color{255, 0, 0, 255});
  mask.Require<Image>().SetSprite(MakeSprite(100, 100));
  mask.Add<Mask>();
  AddBox(mask, Color{0, 255, 0, 128}, {300, 100}).Require<Image>().SetSprite(MakeSprite(64, 32));
  const Pixels before = renderer.Capture();
  do DrawSeconds();
  while (renderer.Priming());
  const Pixels after = renderer.Capture();
  EXPECT_TRUE(before.colors == after.colors);
  EXPECT_NE(before.colors[std::size_t(480 * before.width + 270)], (Color{0, 0, 0, 255}));
}

TEST_F(PrimingTest, PicturesLoadedAheadAreShownInAMaskWithoutAPause) {
  AddBox(canvas, Color{255, 0, 0, 255});
  const Ref<Sprite> shape = MakeSprite(100, 100);
  const Ref<Sprite> flare = MakeSprite(64, 20);
  shape->Preload();
  flare->Preload();
  do DrawSeconds();
  while (renderer.Preloading() || renderer.Priming());

  Node& mask = AddBox(canvas);
  mask.Require<Image>().SetSprite(shape);
  mask.Add<Mask>();
  AddBox(mask).Require<Image>().SetSprite(flare);
  const double first = DrawSeconds();
  const double again = DrawSeconds();
  // Building the code for one state takes tens of milliseconds.
  EXPECT_LT(first, again + 0.01) << "again " << again;
}

TEST_F(PrimingTest, APictureOfAKindPrimedBeforeIsShownInAMaskAtOnceWithoutPrimingOfItsOwn) {
  AddBox(canvas, Color{255, 0, 0, 255});
  // Sides that are no powers of two, with levels, as most pictures have.
  const Ref<Sprite> first = MakeSprite(100, 60);
  first->Preload();
  do DrawSeconds();
  while (renderer.Preloading() || renderer.Priming());

  Node& mask = AddBox(canvas);
  mask.Require<Image>().SetSprite(MakeSprite(90, 70));
  mask.Add<Mask>();
  AddBox(mask).Require<Image>().SetSprite(MakeSprite(30, 50));
  const double shown = DrawSeconds();
  EXPECT_FALSE(renderer.Priming());
  const double again = DrawSeconds();
  EXPECT_LT(shown, again + 0.01) << "again " << again;
}

/// The driver loaded on a thread while the caller went on, as the game does as it starts.
struct DriverLoadedAhead {
  DriverLoadedAhead() { GlContext::LoadDriverAhead(); }
};

class DriverAheadTest : public DriverLoadedAhead, public CanvasTest {
 protected:
  OffscreenRenderer renderer;
};

TEST_F(DriverAheadTest, TheRendererMadeMeanwhileDrawsAndItsCodeIsBuilt) {
  AddBox(canvas, Color{0, 0, 255, 255});
  do renderer.Draw();
  while (renderer.Priming());
  // A second renderer, made once the driver that was loaded ahead was let go of, finds it still there.
  OffscreenRenderer another;
  const Pixels picture = another.Capture();
  EXPECT_EQ(picture.colors[std::size_t(480 * picture.width + 270)], (Color{0, 0, 255, 255}));
}

class RendererMadeAheadTest : public DriverLoadedAhead, public CanvasTest {};

TEST_F(RendererMadeAheadTest, ItsContextsAreMadeOnAThreadWhileTheFirstPicturesDrawNothing) {
  AddBox(canvas, Color{0, 0, 255, 255});
  const double start = clock::ThreadSeconds();
  OffscreenRenderer renderer;
  renderer.SetCounting(true);
  renderer.Draw();
  // Making the contexts, the renderer's and those that build the driver's code, takes the thread that makes them
  // tens of milliseconds of its own time.
  EXPECT_LT(clock::ThreadSeconds() - start, 0.01);
  EXPECT_TRUE(renderer.LastPicture().drawn.empty());
  do renderer.Draw();
  while (!renderer.Showing());
  const Pixels picture = renderer.Capture();
  EXPECT_EQ(picture.colors[std::size_t(480 * picture.width + 270)], (Color{0, 0, 255, 255}));
}

}  // namespace
}  // namespace host
