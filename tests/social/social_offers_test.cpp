/*
 * Plays the offers that appear by themselves, the game services and the rating, by tapping their
 * nodes and letting time run. The game services offers go through a pipeline that builds the next
 * one only when the current one is closed, and closing destroys them. The rating is merely hidden
 * when tapped beside, so the same object can be shown again. It leaves its traces in the device's
 * requests and in the player's preferences.
 */
#include <gmock/gmock.h>

#include "app/scenes/main_overlay.h"
#include "app/settings/app_settings.h"
#include "domain/player_prefs.h"
#include "host/services/device.h"
#include "social/offers/game_services_offer.h"
#include "social/offers/rate_us.h"
#include "support/widget_test.h"

namespace {

class SocialOffers : public WidgetTest {
 protected:
  /// Closing an offer gives the navigation bar back, if there is one.
  SocialOffers() { SMainOverlay::Create("MainOverlay"); }

  // Makes the offer without rendering it, so its node exists under the given name but has no frame
  // yet.
  Ref<PGameServices> Offer(const std::string& name) {
    return New<PGameServices>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName(name));
  }
};

TEST_F(SocialOffers, ComeOneAfterAnotherAndGoWithATapBesideThem) {
  const Ref<PGameServices> first = Offer("first");
  const Ref<PGameServices> second = Offer("second");
  New<PIPELINE_OFFER_SOCIAL_AFTER_BELT>(std::vector<Ref<PSocialOffer>>{first, second})->Execute();
  Seconds(1);
  // Once built, an offer is found as "SocialOffer" and no longer under the name it was given.
  EXPECT_TRUE(Has("SocialOffer/frame/Action"));
  EXPECT_TRUE(Has("second") && !Has("second/frame")) << "the second is built only once the first is closed";

  Tap(At("SocialOffer/Blocker"));
  Seconds(1);
  // The reference turns false when its object is destroyed, even though the test still holds it.
  EXPECT_FALSE(first);
  EXPECT_FALSE(Has("second"));
  EXPECT_TRUE(Has("SocialOffer/frame/Action"));
  Tap(At("SocialOffer/Blocker"));
  Seconds(1);
  EXPECT_FALSE(second);
  // No routine may stay behind waiting for an offer that is gone.
  EXPECT_EQ(Routines(), 0);
}

TEST_F(SocialOffers, TheRatingWaitsWhileLoadingAndATapBesideItOnlyHidesIt) {
  const auto rateUs = New<PRateUs>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName("view"));
  rateUs->Render();
  Seconds(1);
  const std::string rate = "view/frame/Action/middleRoot/button";
  EXPECT_EQ(TextAt(rate + "/text"), "Rate");

  rateUs->StartLoading();
  EXPECT_TRUE(IsShown("view/Loading"));
  // While loading is shown, a tap on the button must neither open the store nor mark the game as
  // rated.
  Tap(At(rate));
  Seconds(0.5f);
  EXPECT_THAT(host::Device::Current().TakeRequests().urls, testing::IsEmpty());
  EXPECT_FALSE(MPlayerPrefs::Instance().IsRated());

  rateUs->StopLoading();
  Tap(At("view/Blocker"));
  Frames();
  // The object is still alive and only inactive, unlike the offers above, so it can be shown
  // again.
  EXPECT_TRUE(rateUs);
  EXPECT_FALSE(rateUs->IsActive());
  rateUs->Show().Animate();
  Seconds(1);
  Tap(At(rate));
  Seconds(0.5f);
  // Now the same tap opens the store once, records the rating and hides the popup.
  EXPECT_THAT(host::Device::Current().TakeRequests().urls, testing::ElementsAre(AppSettings::GetStoreURI()));
  EXPECT_TRUE(MPlayerPrefs::Instance().IsRated());
  EXPECT_FALSE(rateUs->IsActive());
}

}  // namespace
