/*
 * Checks which node a touch at a given screen point lands on, by building small trees of canvases
 * and boxes and asking HitTest. The tests change one thing at a time, such as a sort order, a
 * mask, the camera or the screen's size, and probe just inside and just outside an edge. Nodes
 * made earlier in a test stay in its tree, so an answer depends on what was added, moved or
 * switched off before. Positions and sizes are in units but touches in pixels, with two units to a
 * pixel on a 540 x 960 screen under the orthographic camera.
 */
#include "host/ui/hit_test.h"

#include <cmath>

#include "host/canvas_test.h"
#include "host/ui/mask.h"

namespace host {
namespace {

// A box given no size is 200 units wide and high, so at two units a pixel its edges are 50 pixels
// from the middle.
class HitTestTest : public CanvasTest {
 protected:
  /// At so many pixels from the screen's middle.
  static Node* Hit(float x = 0, float y = 0) { return HitTest(screen::Size() / 2.f + Vec2(x, y)); }
};

TEST_F(HitTestTest, OverlayComesFirstThenOrderThenNearnessThenTheTree) {
  Node& overlay = AddBox(AddOverlay(-50));
  Node& high = AddBox(AddCanvas(&canvas, 1));
  Node& near = AddBox(AddCanvas(&canvas, 0));
  Node& earlier = AddBox(canvas);
  Node& nested = AddBox(AddCanvas(&canvas));
  Node& later = AddBox(canvas);
  Node& low = AddBox(AddCanvas(&canvas, -1));
  // The layer of order 1 goes far back and one of order 0 comes forward: order has to win over
  // nearness, and nearness over the place in the tree.
  high.Parent()->SetPosition({0, 0, 500});
  near.Parent()->SetPosition({0, 0, -5});

  for (Node* expected : {&overlay, &high, &near, &later, &nested, &earlier, &low}) {
    EXPECT_EQ(Hit(), expected);
    // Taking out the node just found uncovers the next one in the expected order.
    expected->SetActive(false);
  }
  EXPECT_EQ(Hit(), nullptr);
}

TEST_F(HitTestTest, WhatLetsATouchThrough) {
  const std::pair<const char*, void (*)(Node&)> cases[] = {
      {"no target", [](Node& box) { box.Require<Image>().SetRaycastTarget(false); }},
      {"image off", [](Node& box) { box.Require<Image>().SetEnabled(false); }},
      {"size 0",
       [](Node& box) {
         box.Require<RectTransform>().SetSize({0, 0});
       }},
      {"scale 0",
       [](Node& box) {
         box.SetScale({0, 1, 1});
       }},
      {"beyond the far clip",
       [](Node& box) {
         box.SetPosition({0, 0, 2000});
       }},
      {"behind the camera",
       [](Node& box) {
         box.SetPosition({0, 0, -20});
       }},
      {"canvas off", [](Node& box) { box.Parent()->Require<Canvas>().SetEnabled(false); }},
      {"nearest raycaster off", [](Node& box) { box.Parent()->Require<Raycaster>().SetEnabled(false); }},
  };
  // This box is transparent, and so is the group around the whole canvas, yet both are still
  // touched: being unseen does not let a touch through.
  Node& invisible = AddBox(canvas, {.a = 0});
  canvas.Add<CanvasGroup>().SetAlpha(0);
  for (const auto& [name, change] : cases) {
    // Changed boxes are left in place, so by the last case the touch has to pass through the whole
    // pile to reach the box at the bottom.
    Node& box = AddBox(AddCanvas(&canvas));
    EXPECT_EQ(Hit(), &box) << name;
    change(box);
    EXPECT_EQ(Hit(), &invisible) << name;
  }
}

TEST_F(HitTestTest, MasksAndClipsCutOffTouchesUnlessACanvasOverridesItsSorting) {
  Node& frame = AddBox(canvas);
  Node& content = AddBox(frame, {}, {800, 800});
  auto& clip = frame.Add<RectClip>();
  EXPECT_EQ(Hit(45, 45), &content);
  // The content reaches 200 pixels from the middle, but the clip ends with the frame at 50.
  EXPECT_EQ(Hit(55, 0), nullptr);

  clip.SetEnabled(false);
  frame.Add<Mask>();
  // Turned by 45 degrees, the frame points a corner along the x axis, 50 * sqrt(2) or about 70.7
  // pixels out, so 65 is now inside. The point (45, 45) is 63.6 pixels out towards a side that is
  // only 50 away, so it is now outside.
  frame.SetRotation({0, 0, 45});
  EXPECT_EQ(Hit(65, 0), &content);
  EXPECT_EQ(Hit(45, 45), nullptr);

  Node& popup = AddBox(AddCanvas(&frame, 1), {}, {800, 800});
  EXPECT_EQ(Hit(45, 45), &popup);
}

TEST_F(HitTestTest, ALayerWithoutTargetsIsPassedOverButItsMasksStillCutOffTheTargetsUnderThem) {
  Node& below = AddBox(canvas);
  Node& over = AddCanvas(&canvas, 1);
  // The mask reaches 25 pixels from the middle and the box below reaches 50, so a touch at 40
  // tells them apart.
  Node& frame = AddBox(over, {}, {100, 100});
  frame.Add<Mask>();
  Node& content = AddBox(frame, {}, {800, 800});
  EXPECT_EQ(Hit(), &content);
  EXPECT_EQ(Hit(40, 0), &below) << "beyond the mask";

  over.Require<Raycaster>().SetEnabled(false);
  EXPECT_EQ(Hit(), &below) << "nothing in the layer can be touched";
  // A canvas of its own under the mask, in the same layer, has its own raycaster.
  Node& nested = AddBox(AddCanvas(&content), {}, {800, 800});
  EXPECT_EQ(Hit(), &nested);
  EXPECT_EQ(Hit(40, 0), &below) << "the untouchable mask still cuts it off";
  nested.Require<Image>().SetRaycastTarget(false);
  EXPECT_EQ(Hit(), &below);
}

TEST_F(HitTestTest, PerspectiveAndMirroringAreSeenThrough) {
  // From this far, a 20 degree view shows half as much as the orthographic one.
  camera.GetNode().SetPosition({0, 0, -2722.2f});
  // Half the view's height is 2722.2 * tan(10 degrees), about 480 units, which makes a unit one
  // pixel at the canvas.
  camera.SetOrthographic(false);
  // The canvas is now 2722 units away, and the far clip these tests start with already leaves out
  // a box at 2000.
  camera.SetFarClip(10000);
  Node& box = AddBox(canvas);
  box.Require<RectTransform>().SetPivot({0, 0.5f});
  // With the pivot on its left side, the mirrored box runs 200 units to the left of the middle. A
  // z scale of 0 must not count as shrunk to nothing, as an x scale of 0 does.
  box.SetScale({-1, 1, 0});

  EXPECT_EQ(Hit(-195, 95), &box);
  EXPECT_EQ(Hit(-205, 0), nullptr);
  EXPECT_EQ(Hit(5, 0), nullptr);
  EXPECT_NEAR(ScreenRect(box).min.x, 70, 0.1);

  box.SetScale(Vec3(1));
  box.SetRotation({60, 0, 0});
  // The tilt puts this point about 80 * sin(60 degrees) = 69 units off the canvas in depth, so the
  // way back has to meet the box's own plane, not the canvas's.
  const Vec2 roundTrip = ScreenToLocal(box, LocalToScreen(box, {150, 80})).value();
  EXPECT_NEAR(roundTrip.x, 150, 0.01);
  EXPECT_NEAR(roundTrip.y, 80, 0.01);
}

TEST_F(HitTestTest, OtherPhonesShowTheDesignWholeAndMoreAlongTheirLongerSide) {
  Node& page = AddBox(canvas, {}, screen::kDesignSize);
  Node& next = AddBox(canvas, {}, screen::kDesignSize);
  next.SetPosition({1120, 0, 0});
  // The width sets the scale, 540 / 1080 = 0.5, because 1200 / 1920 = 0.625 would push the page's
  // sides off the screen. The page then ends 480 pixels above the middle, the screen at 600.
  screen::SetSize({540, 1200});
  EXPECT_NEAR(ScreenRect(page).Size().x, 540, 0.01);
  EXPECT_EQ(Hit(0, 590), nullptr) << "the taller screen shows the world above the page";

  screen::SetSize({720, 960});
  // The page still reaches 270 pixels to the side. 340 pixels are 680 units, and the next page
  // begins at 1120 - 540 = 580.
  EXPECT_EQ(Hit(265), &page);
  EXPECT_EQ(Hit(340), &next) << "the wider one shows what lies beside it";
  camera.SetStripWidth(1080);
  EXPECT_EQ(Hit(265), &page);
  EXPECT_EQ(Hit(340), nullptr) << "unless the camera keeps to a strip";

  Node& overlay = AddOverlay();
  // An overlay is shown on the screen wherever its node is, so this offset must change nothing.
  overlay.SetPosition({5000, 0, 0});
  overlay.Require<Canvas>().SetReferenceResolution({1440, 1920});
  Node& cover = AddBox(overlay, {}, {1440, 1920});
  EXPECT_EQ(Hit(340), &cover);
  EXPECT_NEAR(ScreenRect(cover).max.x, 720, 0.01);

  camera.SetReferenceSize({1440, 1920});
  screen::SetSize({540, 1200});
  // Halfway, in proportion, between fitting the reference's width (0.375) and its height (0.625).
  EXPECT_NEAR(ScreenRect(page).Size().x, 1080 * std::sqrt(0.375 * 0.625), 0.01)
      << "the camera's reference fits the screen as the overlay's does";
  EXPECT_NEAR(ScreenRect(cover).Size().x, 1440 * std::sqrt(0.375 * 0.625), 0.01);

  // A tall phone's reference is wider than the design, but the design's width stays whole on it, not shrunk.
  camera.SetReferenceSize({1280, 1920});
  overlay.Require<Canvas>().SetReferenceResolution({1280, 1920});
  // The proportional middle would be sqrt(390 / 1280 * 844 / 1920), about 0.366, and the design
  // 395 pixels wide on a screen of 390. So the scale stops at 390 / 1080, about 0.361, for camera
  // and overlay alike.
  screen::SetSize({390, 844});
  EXPECT_NEAR(ScreenRect(page).Size().x, 390, 0.01);
  EXPECT_NEAR(ScreenRect(cover).Size().x, 1440 * 390 / 1080.f, 0.01);
}

TEST_F(HitTestTest, AnAnchoredNodeMovesOutWithItsEdgeAndIsTouchedWhereItIsDrawn) {
  Node& bars = AddCanvas();
  bars.Require<Canvas>().SetMode(RenderMode::ScreenCamera);
  Node& top = AddBox(bars, {}, {400, 100});
  top.SetPosition({0, 900, 0});
  top.Add<EdgeAnchor>().SetEdge({0, 1});
  Node& corner = AddBox(top, {}, {100, 100});
  corner.SetPosition({-400, 0, 0});
  corner.Add<EdgeAnchor>().SetEdge({-1, 0});

  // The node keeps its distance from the edge: at 540 x 1170 the top is 585 pixels up and the node
  // stays 60 units, or 30 pixels, below it at 555. At 1080 x 1920 a unit is a pixel.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {0, 450}}, {{540, 1170}, {0, 555}}, {{720, 960}, {0, 450}}, {{1080, 1920}, {0, 900}}};
  for (const auto& [size, middle] : cases) {
    screen::SetSize(size);
    EXPECT_EQ(Hit(middle.x, middle.y), &top) << size.x << " x " << size.y;
    EXPECT_NEAR(ScreenRect(top).Center().y - size.y / 2, middle.y, 0.01);
  }
  screen::SetSize({720, 960});
  // Half the screen's width is 720 units here against the design's 540, so the node at -400 is met
  // at -580, which is -290 pixels.
  EXPECT_EQ(Hit(-290, 450), &corner) << "the left edge is 90 units further out";
  EXPECT_EQ(top.Position().y, 900) << "its position is its own";

  // Without its anchor the node is back at its own 900 units, 450 pixels up, though the top edge
  // is at 585.
  top.Require<EdgeAnchor>().SetEnabled(false);
  screen::SetSize({540, 1170});
  EXPECT_EQ(Hit(0, 450), &top);
}

TEST_F(HitTestTest, AScreenCanvasStaysOnTheScreenButSortsWithTheWorld) {
  screen::SetSize({720, 960});
  camera.SetStripWidth(1080);
  Node& bars = AddCanvas();
  bars.Require<Canvas>().SetMode(RenderMode::ScreenCamera);
  bars.SetPosition({5000, 0, 0});
  Node& bar = AddBox(bars, {}, {1440, 200});
  Node& page = AddBox(canvas, {}, screen::kDesignSize);
  camera.GetNode().SetPosition({1120, 0, -10});
  // The page follows the camera and comes closer to it, so nearness alone would put it over the
  // bar.
  page.SetPosition({1120, 0, -5});
  EXPECT_EQ(Hit(), &bar) << "over the world of its order, wherever the camera looks";
  EXPECT_EQ(Hit(340), &bar) << "and not cut by the camera's strip";

  // A world canvas of a higher order does cover the bar, and an overlay covers both even with
  // order -50.
  Node& popup = AddBox(AddCanvas(&canvas, 1), {}, {400, 400});
  popup.Parent()->SetPosition({1120, 0, 0});
  EXPECT_EQ(Hit(), &popup);
  Node& overlay = AddBox(AddOverlay(-50), {}, {100, 100});
  EXPECT_EQ(Hit(), &overlay);
}

TEST_F(HitTestTest, ABackdropCoversAllOfTheScreenUnlessItIsShrunkToNothing) {
  screen::SetSize({720, 960});
  Node& backdrop = AddBox(AddCanvas(&canvas, 3), {}, {10, 10});
  backdrop.Require<Image>().SetBackdrop(true);
  // Ten units wide and far from the middle, the box's own rectangle contains none of the corners
  // touched below.
  backdrop.SetPosition({400, 900, 0});
  Node& bars = AddCanvas(nullptr, 2);
  bars.Require<Canvas>().SetMode(RenderMode::ScreenCamera);
  AddBox(bars, {}, screen::kDesignSize);
  for (const Vec2 corner : {Vec2(0.5f), Vec2(719.5f, 0.5f), Vec2(0.5f, 959.5f), Vec2(719.5f, 959.5f)}) {
    EXPECT_EQ(HitTest(corner), &backdrop) << corner.x << ", " << corner.y;
  }
  EXPECT_NEAR(ScreenRect(backdrop).Size().x, 5, 0.01) << "its rectangle is as it was";

  backdrop.SetScale({0, 1, 1});
  EXPECT_NE(Hit(), &backdrop);
}

}  // namespace
}  // namespace host
