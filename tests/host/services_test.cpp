#include "host/storage/settings_reader.h"
#include "support/engine_test.h"

namespace {

using namespace host;

using OutsideServices = EngineTest;

TEST_F(OutsideServices, AnswerInALaterFrameAsTheSettingsSay) {
  Adverts& adverts = Services::Current().GetAdverts();
  adverts.Initialize("app", false);
  std::vector<AdvertResult> results;
  std::vector<bool> signIns;
  const auto ask = [&] {
    adverts.Show("video", [&](AdvertResult result) { results.push_back(result); });
    Services::Current().GetGameServices().SignIn([&](bool signedIn) { signIns.push_back(signedIn); });
    // Compared before the frames run: a service that answered at once while the other waited would
    // make the lengths differ.
    EXPECT_EQ(results.size(), signIns.size());
    Frames();
  };

  ask();
  engine.GetServices().outcomes.adverts = AdvertResult::Skipped;
  engine.GetServices().outcomes.gameServices = ServiceOutcomes::SignIn::SignedIn;
  ask();
  // Being offline overrides the outcomes set above: Skipped becomes Failed and SignedIn becomes
  // false.
  engine.GetServices().outcomes.online = false;
  ask();

  EXPECT_THAT(results, testing::ElementsAre(AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed));
  EXPECT_THAT(signIns, testing::ElementsAre(false, true, false));
}

TEST(ServiceSettings, ChooseTheHandsetAndTheOutcomes) {
  EngineOptions options;
  EXPECT_EQ(options.platform, Platform::Android);
  EXPECT_TRUE(options.services.online);
  EXPECT_EQ(options.services.gameServices, ServiceOutcomes::SignIn::Cancelled);
  EXPECT_EQ(options.services.adverts, AdvertResult::Finished);

  SettingsReader settings(Json::Parse(
      R"({"platform": "desktop", "online": false, "gameServicesSignIn": "signedIn", "adverts": "skipped"})"));
  // Each value differs from its default checked above, so a key left unread would show.
  options.Read(settings);
  EXPECT_EQ(options.platform, Platform::Desktop);
  EXPECT_FALSE(options.services.online);
  EXPECT_EQ(options.services.gameServices, ServiceOutcomes::SignIn::SignedIn);
  EXPECT_EQ(options.services.adverts, AdvertResult::Skipped);
}

TEST_F(OutsideServices, OnlyWebAddressesAreOpened) {
  // The empty address is dropped without an error, like the option and the file path.
  for (const char* url : {"--help", "file:///etc/passwd", "", "https://example.com/terms"}) {
    Device::Current().OpenUrl(url);
  }
  EXPECT_THAT(Device::Current().TakeRequests().urls, testing::ElementsAre("https://example.com/terms"));
}

}  // namespace
