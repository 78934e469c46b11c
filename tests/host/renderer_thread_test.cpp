// What the renderer's own thread may get wrong: what a picture on its way holds, and what waits for it.

#include <GLES3/gl3.h>

#include <chrono>
#include <functional>
#include <optional>

#include "host/canvas_test.h"
#include "host/render/gl_context.h"
#include "host/render/painter.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/text/glyph_sheet.h"
#include "host/ui/image.h"

namespace host {
namespace {

/// One pixel of a colour.
struct Plain final : Texture {
  explicit Plain(Color color) : color(color) {}
  Pixels ReadPixels() const override { return {1, 1, {color}}; }
  bool NeedsMipmaps() const override { return false; }
  Color color;
};

/// Shows a part of a texture in the middle of the screen.
class Piece final : public Drawable {
 public:
  Piece(Ref<const Texture> texture, Rect uv) : texture(std::move(texture)), uv(uv) {}
  void Draw(Painter& painter) const override { painter.Quad(&*texture, {{-50, -50}, {50, 50}}, {255, 255, 255}, uv); }

 private:
  Ref<const Texture> texture;
  Rect uv;
};

Color Frame(int frame) { return {std::uint8_t(40 + frame * 9), std::uint8_t(250 - frame * 9), 90, 255}; }

/// Draws into its context's own surface, and reads the middle of each picture back on the renderer's thread as soon
/// as it is drawn, so that what a picture showed is known although the next has begun.
class RendererThreadTest : public CanvasTest {
 protected:
  /// Once the driver's code for every way of drawing is built, so that every picture is drawn.
  RendererThreadTest() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (renderer.Priming() && std::chrono::steady_clock::now() < end) Draw();
    renderer.Finish();
    middles.clear();
  }

  void Draw() { renderer.Draw({{0, 0}, screen::Size()}); }

  /// Shows what `show` puts in the middle for each of 20 frames, handing each picture over at once, and expects
  /// every picture drawn to show what was there as it was handed over: as the next frame goes on meanwhile, letting
  /// go of what was shown and changing textures.
  void ExpectEachPictureShowsItsOwnFrame(const std::function<Node&(int frame)>& show) {
    if (renderer.Priming()) GTEST_SKIP() << "The driver's code is still being built";
    constexpr int kFrames = 20;
    std::optional<std::reference_wrapper<Node>> shown;
    for (int frame = 0; frame < kFrames; ++frame) {
      Node& next = show(frame);
      if (shown) shown->get().Destroy();
      shown = next;
      Frames();
      Draw();
    }
    renderer.Finish();
    ASSERT_EQ(middles.size(), std::size_t(kFrames));
    for (int frame = 0; frame < kFrames; ++frame) EXPECT_EQ(middles[frame], Frame(frame)) << "In frame " << frame;
  }

  GlContext context{GlContext::Display::Offscreen, "", screen::Size()};
  /// Written on the renderer's thread, read once it is done.
  std::vector<Color> middles;
  Renderer renderer{{context, /*framebuffer=*/false, nullptr, nullptr, [this] {
                       Color middle;
                       const glm::ivec2 size(screen::Size());
                       glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &middle);
                       middles.push_back(middle);
                     }}};
};

TEST_F(RendererThreadTest, APictureOnItsWayKeepsTheTexturesThatItDrawsThoughTheFrameAfterLetsGoOfThem) {
  ExpectEachPictureShowsItsOwnFrame([](int frame) -> Node& {
    Node& node = Node::Create("picture");
    node.Add<Piece>(New<Plain>(Frame(frame)), kWholeTexture).SetSortingOrder(0);
    return node;
  });
}

TEST_F(RendererThreadTest, APictureOnItsWayShowsASheetOfLettersAsItWasThoughTheFrameAfterAddsToIt) {
  const Ref<GlyphSheet> sheet = New<GlyphSheet>();
  ExpectEachPictureShowsItsOwnFrame([&](int frame) -> Node& {
    const Rect uv = sheet->Add({8, 8, std::vector(64, Frame(frame))}).value();
    // Inside the piece, away from its edges, which the next ones touch.
    const Rect inner{uv.min + uv.Size() / 4.f, uv.max - uv.Size() / 4.f};
    Node& node = Node::Create("piece");
    node.Add<Piece>(sheet, inner).SetSortingOrder(0);
    return node;
  });
}

TEST_F(RendererThreadTest, WhatAPictureDrewIsToldOfTheOneBeforeThatHandedOverUntilTheRendererIsWaitedFor) {
  if (renderer.Priming()) GTEST_SKIP() << "The driver's code is still being built";
  renderer.SetCounting(true);
  // The k-th picture draws k translucent pieces, each of a texture of its own and so a batch of its own.
  constexpr int kPictures = 8;
  for (int picture = 1; picture <= kPictures; ++picture) {
    Color color = Frame(picture);
    color.a = 128;
    Node::Create("piece").Add<Piece>(New<Plain>(color), kWholeTexture).SetSortingOrder(picture);
    Frames();
    Draw();
    EXPECT_EQ(renderer.LastPicture().drawn.size(), std::size_t(picture - 1))
        << "After handing over picture " << picture;
  }
  renderer.Finish();
  EXPECT_EQ(renderer.LastPicture().drawn.size(), std::size_t(kPictures));
  EXPECT_GT(renderer.LastPictureSeconds().wall, 0);
  EXPECT_GT(renderer.LastPictureSeconds().cover, 0);
}

class RendererLifeTest : public CanvasTest {};

TEST_F(RendererLifeTest, ACaptureAfterFramesShowsTheSceneAsItIsThen) {
  OffscreenRenderer renderer;
  Image& box = AddBox(canvas, {255, 0, 0}).Require<Image>();
  for (int frame = 0; frame < 5; ++frame) renderer.Draw();
  box.SetColor({0, 255, 0});
  const Pixels picture = renderer.Capture();
  EXPECT_EQ(picture.At(picture.width / 2, picture.height / 2), (Color{0, 255, 0, 255}));
}

TEST_F(RendererLifeTest, ARendererClosedWithAPictureOnItsWayLeavesTheDriverToTheNext) {
  AddBox(canvas, {255, 0, 0});
  for (int renderers = 0; renderers < 2; ++renderers) {
    OffscreenRenderer renderer;
    for (int frame = 0; frame < 3; ++frame) renderer.Draw();
  }
  OffscreenRenderer renderer;
  renderer.Draw();
  const Pixels picture = renderer.Capture();
  EXPECT_EQ(picture.At(picture.width / 2, picture.height / 2), (Color{255, 0, 0, 255}));
}

}  // namespace
}  // namespace host
