#include "app/startup/splash_progress.h"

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

TEST(BuildSteps, BuildsInOrderAStepAFrameAndSharesTheWorkBesideThemOverTheFramesLeft) {
  Frames frames;
  bool built = true;
  BuildSteps steps(built);
  const auto scene = [&](const std::string& name, int count) {
    return [&frames, name, count] {
      // Made only in its turn, as a scene's root is.
      frames.Did(name + " made");
      std::vector<BuildSteps::Step> each;
      for (int step = 1; step <= count; ++step)
        each.emplace_back([&frames, name, step] { frames.Did(name + std::to_string(step)); });
      return each;
    };
  };
  steps.Add("a", scene("a", 2));
  steps.Then([&] { frames.Did("after a"); });
  steps.Add("none", scene("none", 0));
  steps.Add("b", scene("b", 1), [&](const BuildSteps::Step& step) {
    frames.Did("(");
    step();
    frames.Did(")");
  });
  steps.Add("d", scene("d", 1));
  steps.WithTheOneBefore();
  int left = 22;
  steps.Beside("c", [&](int weight, int of) {
    const int share = (left * weight + of - 1) / of;
    left -= share;
    frames.Did("c" + std::to_string(share));
    return left > 0;
  });
  // A frame with a step takes a fifth of the share of one without, and the end takes what is left at once, as it
  // comes two frames sooner than the frames were told.
  for (int framesLeft = 8; framesLeft > 3; --framesLeft) {
    steps.RunNext(framesLeft);
    frames.Next();
  }
  steps.RunAll();
  EXPECT_THAT(frames.lines, testing::ElementsAre("a made a1 c1", "a2 after a c1",
                                                 "none made b made ( b1 ) d made d1 c1", "c4", "c4", "c11"));
  EXPECT_TRUE(built);
}

using BuildStepsTest = EngineTest;

TEST_F(BuildStepsTest, StopSharingWorkThatFailsAndSaySo) {
  bool built = true;
  BuildSteps steps(built);
  int shares = 0;
  steps.Beside("broken", [&](int, int) -> bool {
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
