#include "host/render/backdrop_cache.h"

#include <gtest/gtest.h>

#include "host/canvas_test.h"
#include "host/render/painter.h"
#include "host/render/projection.h"
#include "host/render/renderer.h"
#include "host/ui/image.h"

namespace host {
namespace {

class BackdropCacheTest : public CanvasTest {
 protected:
  OffscreenRenderer renderer;
};

/// A list of a red square under a dark sheet, in a picture of 64 pixels square.
DrawList ListUnderASheet(Color square) {
  DrawList list;
  list.pictureSize = {64, 64};
  list.current = {.clip = kAllOfClipSpace};
  Painter painter(list, glm::mat4(1), glm::mat4(1), 1);
  painter.Quad(nullptr, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, square);
  painter.Quad(nullptr, kAllOfClipSpace, Color{0, 0, 0, 170});
  // What the pop-up shows over the sheet.
  painter.Quad(nullptr, {{-0.2f, -0.2f}, {0.2f, 0.2f}}, Color{0, 255, 0, 200});
  return list;
}

TEST_F(BackdropCacheTest, WhatLiesUnderASheetIsDrawnAgainOnlyWhenItChanges) {
  BackdropCache cache;
  struct Step {
    const char* what;
    Color square;
    bool copies;
    bool drawsUnder;
  };
  const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const std::vector<Step> steps{
      {"first seen: drawn as it is", red, false, false},
      {"the same again: kept", red, true, true},
      {"still the same: the kept picture alone", red, true, false},
      {"and again", red, true, false},
      {"changed: drawn as it is", blue, false, false},
      {"the same again: kept anew", blue, true, true},
      {"still the same", blue, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    DrawList list = ListUnderASheet(step.square);
    const std::size_t batches = list.batches.size();
    const BackdropCache::Plan plan = cache.Prepare(list, 0, Color{0, 0, 0, 255});
    EXPECT_EQ(plan.copyAt.has_value(), step.copies);
    EXPECT_EQ(!plan.under.empty(), step.drawsUnder);
    if (!step.copies) {
      EXPECT_EQ(list.batches.size(), batches);
      continue;
    }
    // The square and the sheet give way to the copy; the pop-up stays.
    ASSERT_EQ(*plan.copyAt, 0u);
    EXPECT_TRUE(cache.Bind(list.batches[*plan.copyAt].state.texture));
    std::uint32_t drawn = 0;
    for (const Batch& batch : list.batches) drawn += batch.indexCount;
    EXPECT_EQ(drawn, 12u);
  }
}

TEST_F(BackdropCacheTest, ThePictureStaysTheSameWhileItIsKept) {
  AddBox(canvas, Color{200, 40, 40, 255}, {300, 300});
  Node& overlay = AddOverlay(1);
  Node& sheet = AddBox(overlay, Color{0, 0, 0, 170});
  sheet.Require<Image>().SetBackdrop(true);
  AddBox(overlay, Color{40, 200, 40, 255}, {100, 100});

  // Drawn whole, then drawn whole and kept, then from what was kept.
  const Pixels first = renderer.Capture();
  EXPECT_EQ(renderer.Capture().colors, first.colors);
  EXPECT_EQ(renderer.Capture().colors, first.colors);
  EXPECT_EQ(renderer.Capture().colors, first.colors);

  // A change under the sheet shows at once, and stays as it was drawn whole.
  canvas.Children().front()->Require<Image>().SetColor(Color{40, 40, 200, 255});
  const Pixels changed = renderer.Capture();
  EXPECT_NE(changed.colors, first.colors);
  EXPECT_EQ(renderer.Capture().colors, changed.colors);
  EXPECT_EQ(renderer.Capture().colors, changed.colors);
}

}  // namespace
}  // namespace host
