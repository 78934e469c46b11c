#include "host/render/kept_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/canvas_test.h"
#include "host/render/projection.h"
#include "host/render/renderer.h"

namespace {

using host::Batch;
using host::KeptPicture;
using host::Pass;
using host::cover::BatchChange;
using host::cover::PixelBox;

const Rect kArea{{0, 0}, {540, 960}};
const PixelBox kWhole{{0, 0}, {539, 959}};
constexpr double kScreenful = 540.0 * 960.0;

Batch Plain(Pass pass = Pass::Color, int maskDepth = 0) {
  return {{nullptr, pass, maskDepth, host::kAllOfClipSpace}, 0, 6};
}

/// A batch that paints all the picture and had its state and vertices for `sameFor` pictures.
BatchChange Steady(int sameFor = 1) {
  BatchChange change;
  change.bounds = kWhole;
  change.pixels = kScreenful;
  change.sameState = true;
  change.sameVertices = true;
  change.sameFor = sameFor;
  return change;
}

/// A picture of plain batches, as the kept picture reads it.
struct Picture {
  std::vector<Batch> batches{Plain(), Plain()};
  std::vector<BatchChange> changes{Steady(), Steady()};
  KeptPicture::Drawing drawing{.area = kArea, .pictureSize = kArea.Size(), .background = Color{10, 20, 30, 255}};

  void Add(Batch batch) {
    batches.push_back(batch);
    changes.push_back(Steady());
  }

  const KeptPicture::Drawing& Of(std::uint64_t number, std::uint64_t comparedWith) {
    drawing.number = number;
    drawing.comparedWith = comparedWith;
    drawing.shown = batches;
    drawing.changes = changes;
    return drawing;
  }
};

/// The kept picture lives on the renderer's thread, with a framebuffer of the screen's size bound.
class KeptPictureDecisionTest : public CanvasTest {
 protected:
  KeptPictureDecisionTest() { renderer.Draw(); }

  void OnDrawingThread(const std::function<void(KeptPicture&)>& work) {
    renderer.OnDrawingThread([&] {
      KeptPicture kept;
      work(kept);
    });
  }

  host::OffscreenRenderer renderer;
};

TEST_F(KeptPictureDecisionTest, StandsInOnlyForBatchesAsTheyWereKeptAndDrawsAgainOnlyWhereTheyChanged) {
  struct Case {
    std::string name;
    /// To the picture that follows the one kept, as it is drawn.
    std::function<void(Picture&)> change;
    std::size_t standsFor;
    /// Where a batch is drawn again, in turn.
    std::vector<std::pair<std::size_t, PixelBox>> drawnAgain = {};
  };
  const PixelBox kSmall{{100, 200}, {109, 209}};
  const std::vector<Case> cases{
      {"nothing", [](Picture&) {}, 2},
      {"compared with another picture", [](Picture& next) { next.drawing.comparedWith = 7; }, 0},
      {"another area", [](Picture& next) { next.drawing.area.min.x = 1; }, 0},
      {"another background",
       [](Picture& next) {
         next.drawing.background = Color{0, 0, 0, 255};
       },
       0},
      {"less of the background's light", [](Picture& next) { next.drawing.backgroundLight = 0.5f; }, 0},
      {"a batch's state", [](Picture& next) { next.changes[1].sameState = false; }, 0},
      {"fewer batches",
       [](Picture& next) {
         next.drawing.shown = next.drawing.shown.first(1);
         next.drawing.changes = next.drawing.changes.first(1);
       },
       0},
      {"a batch's vertices in a small box",
       [&](Picture& next) {
         next.changes[1].sameVertices = false;
         next.changes[1].changed = kSmall;
       },
       2,
       {{0, kSmall}, {1, kSmall}}},
      {"a batch's vertices all over a picture that the batches barely paint",
       [](Picture& next) {
         for (BatchChange& each : next.changes) each.pixels = 100;
         next.changes[0].sameVertices = false;
         next.changes[0].changed = kWhole;
       },
       0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    OnDrawingThread([&](KeptPicture& kept) {
      Picture first;
      kept.Keep(first.Of(1, 0), 2);
      Picture next;
      const KeptPicture::Drawing& drawing = next.Of(2, 1);
      each.change(next);
      ASSERT_EQ(kept.StandIn(drawing), each.standsFor) << each.name;
      if (each.standsFor == 0) {
        // What it held is let go of, so that a picture like the one it held finds nothing either.
        Picture again;
        EXPECT_EQ(kept.StandIn(again.Of(3, 1)), 0U);
        return;
      }
      std::vector<std::pair<std::size_t, PixelBox>> drawn;
      kept.CopyIn(drawing, [&](const Batch& batch, const PixelBox& box) {
        drawn.emplace_back(std::size_t(&batch - next.batches.data()), box);
      });
      ASSERT_EQ(drawn.size(), each.drawnAgain.size());
      for (std::size_t at = 0; at < drawn.size(); ++at) {
        EXPECT_EQ(drawn[at].first, each.drawnAgain[at].first);
        EXPECT_EQ(drawn[at].second.min, each.drawnAgain[at].second.min);
        EXPECT_EQ(drawn[at].second.max, each.drawnAgain[at].second.max);
      }
      // The kept picture copied in, and each box drawn again copied back.
      EXPECT_EQ(kept.Copies(), 1 + (drawn.empty() ? 0 : 1));
      // It is now that picture's, so the next one compared with it finds it.
      Picture third;
      EXPECT_EQ(kept.StandIn(third.Of(3, 2)), each.standsFor);
    });
  }
}

TEST_F(KeptPictureDecisionTest, KeepsTheFirstBatchesWhereThatSavesEnoughOfDrawingThem) {
  struct Case {
    std::string name;
    std::function<void(Picture&)> change;
    /// Past the end where none are kept.
    std::size_t keptAfter;
  };
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  const std::vector<Case> cases{
      {"two steady batches", [](Picture&) {}, 2},
      {"a third under a mask", [](Picture& picture) { picture.Add(Plain(Pass::Color, 1)); }, 2},
      {"a third that lays a mask", [](Picture& picture) { picture.Add(Plain(Pass::BeginMask)); }, 2},
      {"the first lays a mask", [](Picture& picture) { picture.batches[0] = Plain(Pass::BeginMask); }, kNone},
      {"states new in this picture", [](Picture& picture) { picture.changes[0].sameFor = 0; }, kNone},
      {"the first changed all over of late", [](Picture& picture) { picture.changes[0].recent = kWhole; }, kNone},
      {"batches that paint little, less than the copy",
       [](Picture& picture) {
         for (BatchChange& each : picture.changes) each.pixels = 100;
       },
       kNone},
      {"a list of another size than the area",
       [](Picture& picture) {
         picture.drawing.pictureSize = {270, 480};
       },
       kNone},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    OnDrawingThread([&](KeptPicture& kept) {
      Picture picture;
      each.change(picture);
      const std::size_t taken = kept.TakeAfter(picture.Of(1, 0), 0);
      if (each.keptAfter == kNone) {
        EXPECT_GT(taken, picture.batches.size());
      } else {
        EXPECT_EQ(taken, each.keptAfter);
      }
    });
  }
}

TEST_F(KeptPictureDecisionTest, OneLetGoOfSoonMakesTheNextWaitLonger) {
  OnDrawingThread([&](KeptPicture& kept) {
    Picture first;
    kept.Keep(first.Of(1, 0), 2);
    Picture changed;
    changed.changes[0].sameState = false;
    ASSERT_EQ(kept.StandIn(changed.Of(2, 1)), 0U);

    // Let go of before it stood in for a single picture, the next must have had its states for two.
    Picture once;
    EXPECT_GT(kept.TakeAfter(once.Of(3, 2), 0), once.batches.size());
    Picture twice;
    for (BatchChange& each : twice.changes) each.sameFor = 2;
    EXPECT_EQ(kept.TakeAfter(twice.Of(3, 2), 0), 2U);
  });
}

}  // namespace
