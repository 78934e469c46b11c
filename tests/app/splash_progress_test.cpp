#include "app/startup/splash_progress.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "framework/entities/asset_caches.h"
#include "host/assets/assets.h"
#include "host/skeleton/skeleton_data.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace {

using SkeletonReadAheadTest = EngineTest;

TEST_F(SkeletonReadAheadTest, GivesTheCacheWhatItReadAndLeavesWhatItCouldNotToTheCache) {
  TempFolder folder;
  folder.Write("spine/puppet.json", R"({"bones": [{"name": "root"}], "slots": [], "skins": {}, "animations": {}})");
  folder.Write("spine/broken.json", "{");
  host::assets::SetFolder(folder.Path());
  {
    // It reports nothing itself: the cache does, where the skeleton is wanted.
    const LoggedErrors errors;
    for (const char* name : {"puppet", "broken", "nobody"}) SkeletonReadAhead(name).Keep();
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
  }

  // Taken from the cache, though its file is gone.
  const TempFolder empty;
  host::assets::SetFolder(empty.Path());
  EXPECT_EQ(MSpineCache::Get("puppet")->Name(), "puppet");
  host::assets::SetFolder(folder.Path());
  const LoggedErrors errors;
  EXPECT_ANY_THROW(MSpineCache::Get("broken"));
  EXPECT_THAT([] { MSpineCache::Get("nobody"); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("nobody at path: spine doesn't exist")));
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr("spine/nobody.json")));
}

// What a frame of the build did, a frame to a line.
struct Frames {
  std::vector<std::string> lines{""};

  void Did(const std::string& what) { lines.back() += (lines.back().empty() ? "" : " ") + what; }
  void Next() { lines.emplace_back(); }
};

/// Work for after the steps, "c" a piece, each taking 1 of the test's clock, until `left` runs out.
void AddCountedAfterTheSteps(BuildSteps& steps, Frames& frames, double& now, int& left) {
  steps.Beside(
      "c", [&left] { return std::optional(left); },
      [&frames, &now, &left] {
        now += 1;
        frames.Did("c");
        --left;
      },
      /*afterTheSteps=*/true);
}

TEST(BuildSteps, BuildsInOrderAStepAFrameAndSharesTheWorkBesideThemSoThatTheFramesTakeAlike) {
  Frames frames;
  // What each step and piece costs, by a clock of the test's own.
  double now = 0;
  bool built = true;
  BuildSteps steps(built, [&] { return now; });
  const auto scene = [&](const std::string& name, std::vector<double> costs) {
    return [&frames, &now, name, costs] {
      // Made only in its turn, as a scene's root is.
      frames.Did(name + " made");
      std::vector<BuildSteps::Step> each;
      for (std::size_t step = 0; step < costs.size(); ++step) {
        each.emplace_back([&frames, &now, name, step, cost = costs[step]] {
          frames.Did(name + std::to_string(step + 1));
          now += cost;
        });
      }
      return each;
    };
  };
  steps.Add("a", scene("a", {6, 6}));
  steps.Then([&] { frames.Did("after a"); });
  steps.Add("none", scene("none", {}));
  steps.Add("b", scene("b", {4}), [&](const BuildSteps::Step& step) {
    frames.Did("(");
    step();
    frames.Did(")");
  });
  steps.Add("d", scene("d", {2}));
  steps.WithTheOneBefore();
  // Pieces of several sizes, each costing its size; the work waits until the first step is done.
  std::vector<int> pieces{4, 2, 2, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::size_t added = 0;
  steps.Beside(
      "c",
      [&]() -> std::optional<int> {
        if (frames.lines.size() < 2) return std::nullopt;
        return std::accumulate(pieces.begin() + std::ptrdiff_t(added), pieces.end(), 0);
      },
      [&] {
        now += pieces.at(added);
        frames.Did("c" + std::to_string(pieces[added++]));
      });
  // After the first step, 40 is left for five frames: each takes its steps (counted twice, for what their frame lays
  // out and lists) and pieces up to about 8, but for the one that adds the first piece, as nothing is known of the
  // pieces before it, and the next, which its steps fill.
  std::vector<double> took;
  const auto frame = [&](const std::function<void()>& run) {
    const double before = now;
    run();
    took.push_back(now - before);
    frames.Next();
  };
  for (int framesLeft = 6; framesLeft > 1; --framesLeft) frame([&] { steps.RunNext(framesLeft); });
  frame([&] { steps.RunAll(); });
  EXPECT_THAT(frames.lines, testing::ElementsAre("a made a1", "a2 after a c4", "none made b made ( b1 ) d made d1",
                                                 "c2 c2 c2 c1 c1", "c1 c1 c1 c1 c3", "c1 c1 c1 c1 c1 c1 c1 c1 c1", ""));
  EXPECT_THAT(took, testing::ElementsAre(6, 10, 6, 8, 7, 9));
  EXPECT_EQ(added, pieces.size());
  EXPECT_TRUE(built);
}

// Work meant for after the steps waits for a frame that runs none, also when one frame is told to run all that are
// left, and is then shared out over the frames after it. A frame without steps writes ahead, but not once the steps
// are finished.
TEST(BuildSteps, BeginsWorkForAfterTheStepsInAFrameWithoutStepsAndFinishesTheStepsWhenTold) {
  Frames frames;
  double now = 0;
  bool built = true;
  BuildSteps steps(
      built, [&] { return now; }, [&](std::size_t pages) { frames.Did("ahead " + std::to_string(pages)); });
  const auto frame = [&](const std::function<void()>& run) {
    run();
    frames.Next();
  };
  frame([&] { steps.RunNext(7); });
  steps.Add("a", [&] {
    std::vector<BuildSteps::Step> each;
    for (int step = 1; step <= 3; ++step) {
      each.emplace_back([&frames, &now, step] {
        frames.Did("a" + std::to_string(step));
        now += 5;
      });
    }
    return each;
  });
  int left = 8;
  AddCountedAfterTheSteps(steps, frames, now, left);
  frame([&] { steps.RunNext(6); });
  frame([&] { steps.FinishSteps(5); });
  for (int framesLeft = 4; framesLeft > 0; --framesLeft) frame([&] { steps.RunNext(framesLeft); });
  frame([&] { steps.RunNext(1); });
  EXPECT_THAT(frames.lines, testing::ElementsAre("ahead " + std::to_string(host::pool::kPagesAhead), "a1", "a2 a3",
                                                 "c c", "c c", "c c", "c c", "", ""));
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(built);
}

// The pages written ahead are those that the steps to come take, also in a frame that shares out work beside them, but
// not in the one that finishes the steps.
TEST(BuildSteps, WritesAheadInAFrameWithoutAStepUntilTheStepsAreFinished) {
  Frames frames;
  double now = 0;
  bool built = true;
  BuildSteps steps(
      built, [&] { return now; }, [&](std::size_t pages) { frames.Did("ahead " + std::to_string(pages)); });
  steps.Add("a", [&] { return std::vector<BuildSteps::Step>{[&] { frames.Did("a"); }}; });
  int left = 2;
  AddCountedAfterTheSteps(steps, frames, now, left);
  for (int framesLeft = 3; framesLeft > 1; --framesLeft) {
    steps.RunNext(framesLeft);
    frames.Next();
  }
  steps.FinishSteps(1);
  frames.Next();
  steps.RunNext(1);
  frames.Next();
  const std::string ahead = "ahead " + std::to_string(host::pool::kPagesAhead);
  EXPECT_THAT(frames.lines, testing::ElementsAre("a", ahead + " c", "c", "", ""));
  EXPECT_EQ(left, 0);
}

// Writing ahead is part of what a frame takes, so the frames that share out the work beside the steps take alike.
TEST(BuildSteps, CountsWhatAFrameWroteAheadInItsShare) {
  double now = 0;
  bool built = true;
  BuildSteps steps(
      built, [&] { return now; }, [&](std::size_t) { now += 3; });
  steps.Add("a", [&] { return std::vector<BuildSteps::Step>{[&] { now += 6; }}; });
  Frames frames;
  int left = 12;
  AddCountedAfterTheSteps(steps, frames, now, left);
  std::vector<double> took;
  for (int framesLeft = 6; framesLeft > 0; --framesLeft) {
    const double before = now;
    if (framesLeft == 2) {
      steps.FinishSteps(framesLeft);
    } else {
      steps.RunNext(framesLeft);
    }
    took.push_back(now - before);
  }
  // Three of the frames after the step's write ahead, the others do not.
  const auto [least, most] = std::ranges::minmax(std::span(took).subspan(1));
  EXPECT_LE(most - least, 1) << testing::PrintToString(took);
  EXPECT_EQ(left, 0);
}

TEST(BuildSteps, LeavesOutWorkBesideThatCouldNotBeginByTheLastFrame) {
  bool built = true;
  BuildSteps steps(built, [] { return 0.0; });
  int asked = 0;
  steps.Beside(
      "never",
      [&]() -> std::optional<int> {
        ++asked;
        return std::nullopt;
      },
      [] { FAIL() << "There is nothing to add"; });
  steps.RunNext(3);
  steps.RunNext(2);
  steps.RunAll();
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(built);
}

using BuildStepsTest = EngineTest;

TEST_F(BuildStepsTest, StopSharingWorkThatFailsAndSaySo) {
  bool built = true;
  BuildSteps steps(built);
  int shares = 0;
  steps.Beside(
      "broken", [] { return std::optional(3); },
      [&] {
        ++shares;
        throw std::runtime_error("no catalogue");
      });
  const LoggedErrors errors;
  steps.RunNext(3);
  steps.RunAll();
  EXPECT_EQ(shares, 1);
  EXPECT_FALSE(built);
  EXPECT_THAT(errors.Messages(), testing::ElementsAre("Error at loading broken: no catalogue"));
}

}  // namespace
