#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "host/assets/sprite.h"
#include "host/canvas_test.h"
#include "host/render/draw_list.h"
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

class PrimingTest : public ColdDriver, public CanvasTest {
 protected:
  Ref<Sprite> MakeSprite(int width, int height) {
    const std::string file = folder.Write(fmt::format("{}x{}.png", width, height), "");
    WritePng({width, height, std::vector<Color>(width * height, Color{255, 255, 255, 255})}, file);
    return New<Sprite>(file, Vec2(width, height));
  }

  /// The main thread's processor time for a picture: the driver builds its code there, and the machine's other work
  /// does not count.
  double DrawSeconds() {
    const auto now = [] {
      timespec time{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
      return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    };
    const double start = now();
    renderer.Draw();
    return now() - start;
  }

  TempFolder folder;
  OffscreenRenderer renderer;
};

TEST_F(PrimingTest, TheFirstPictureOfAStartDrawsTexturesAsItHasNothingToShow) {
  // The splash fades in from the second picture on, whose own textures would otherwise build the driver's code.
  DrawList list;
  list.pictureSize = screen::Size();
  renderer.Draw(list);
  EXPECT_TRUE(std::ranges::any_of(list.batches, [](const Batch& batch) { return batch.state.texture != nullptr; }));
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

}  // namespace
}  // namespace host
