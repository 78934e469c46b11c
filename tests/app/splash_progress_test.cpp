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

}  // namespace
