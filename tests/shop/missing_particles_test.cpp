#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "support/catalogue_view_test.h"

namespace {

/// What the opener would be asked: how often it was re-priced.
class PriceOffer final : public Shared, public IMPriceOffer {
 public:
  IMPriceOffer& UpdatePrice() override {
    ++repriced;
    return *this;
  }
  IMPriceOffer& Lock() override { return *this; }
  IMPriceOffer& Unlock() override { return *this; }

  int repriced = 0;
};

class MissingParticles : public CatalogueViewTest {
 protected:
  MissingParticles() {
    // Messages to the player go to a popup the test owns, so their text can be read.
    FrameworkHooks::screenMessage = [this] { return message; };
  }

  void SetBalance(const char* currency, int amount) {
    // Adds the difference to the present balance, which is negative when the balance has to fall.
    player.addParticle(amount - player.getParticlesByType(currency), currency);
  }

  missing_particles::Placement Here() const { return {page, 6, {0, -154}}; }

  /// The purchase waits for the real server.
  void UntilClosed(const AMPrefabBase& popup) {
    // Waits in real time between frames, for 600 rounds of 5 milliseconds, at least three seconds.
    // It gives up silently, so the caller must check that the popup has closed.
    for (int frame = 0; frame < 600 && popup.IsActive(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames();
    }
  }

  Player& player = *MDomainCache::player;
  Ref<PScreenMessage> message = Build<PScreenMessage>("message");
  Ref<PriceOffer> priceOffer = New<PriceOffer>();
  Ref<PMissingParticleOffer> one;
  Ref<PMissingParticlesOffer> several;
};

TEST_F(MissingParticles, ArePricedAtADiamondForEachEightAndOfferAnAdvertUpTo25) {
  // Of 300 leaves, 292 leave 8 missing for one diamond, and 291 leave 9, which already costs two.
  // At 100 the 200 missing cost 25 and still allow the advert; one more makes 26 and removes it.
  const std::tuple<int, int, bool> cases[] = {
      {299, 1, true}, {292, 1, true}, {291, 2, true}, {100, 25, true}, {99, 26, false}};
  for (const auto& [leaves, diamonds, advert] : cases) {
    SetBalance("leaf", leaves);
    missing_particles::Offer(one, Here(), 300, "wind", priceOffer);
    EXPECT_EQ(one->getDiamondCost(), diamonds) << leaves;
    EXPECT_EQ(one->OffersAdvert(), advert) << leaves;
    EXPECT_EQ(SpriteAt("PMissingParticles/bg"), advert ? "Popup_Stone_Small_2" : "Popup_Stone_Small_1");
    EXPECT_EQ(IsShown("PMissingParticles/bg/watchAd"), advert);
  }
  EXPECT_EQ(TextAt("PMissingParticles/bg/missingTxt"), "Buy missing]?");

  SetBalance("spark", 45);
  SetBalance("drop", 52);
  missing_particles::Offer(several, Here(), 50, true, true, false, priceOffer);
  // Only the 5 sparks are missing: the surplus of 2 drops counts as zero, not as a credit, and
  // leaves were not asked for.
  EXPECT_THAT(several->getMissingPrice(), testing::ElementsAre(5, 0, 0));
  EXPECT_EQ(several->getDiamondCost(), 1);
}

TEST_F(MissingParticles, OfferNothingForACurrencyThatIsNotAParticle) {
  const int diamonds = player.getDiamond();
  for (const char* word : {"rock", "key", "diamond", "no"}) {
    missing_particles::Offer(one, Here(), 300, word, priceOffer);
    EXPECT_FALSE(one) << word;
  }
  EXPECT_THAT(TextAt("message/msgHolder/message"), testing::HasSubstr("Not enough"));
  // A popup that was opened for a particle and then bound to another word sells nothing and pays nothing.
  missing_particles::Offer(one, Here(), 300, "spark", priceOffer);
  one->SetSharedData(300, "rock").Update().SetScriptedEvent(priceOffer);
  EXPECT_EQ(one->getDiamondCost(), 0);
  // The wait gives a wrongly started purchase time to show up in the diamonds or the price count.
  Tap(At("PMissingParticles/bg/buy/middleRoot/button"));
  Seconds(1);
  EXPECT_EQ(player.getDiamond(), diamonds);
  EXPECT_EQ(priceOffer->repriced, 0);
}

TEST_F(MissingParticles, OfSeveralKindsAreCreditedAsPricedAndConfirmed) {
  SetBalance("spark", 45);
  SetBalance("drop", 52);
  SetBalance("leaf", 10);
  const int diamonds = player.getDiamond();
  missing_particles::Offer(several, Here(), 50, true, true, true, priceOffer);
  EXPECT_EQ(TextAt("PMissingParticles/bg/missingTxt"), "Buy missing><]?");
  // Missing are 5 sparks and 40 leaves, 45 in all, which cost six diamonds. The drops, already at
  // 52, stay untouched.
  Tap(At("PMissingParticles/bg/buy/middleRoot/button"));
  EXPECT_TRUE(IsShown("PMissingParticles/bg/pleaseWait"));
  // Taps while it waits for the server buy nothing more.
  Tap(At("PMissingParticles/bg/buy/middleRoot/button"));
  Tap(At("PMissingParticles/blocker"));
  UntilClosed(*several);
  EXPECT_EQ(player.getDiamond(), diamonds - 6);
  EXPECT_EQ(player.getSpark(), 50);
  EXPECT_EQ(player.getDrop(), 52);
  EXPECT_EQ(player.getLeaf(), 50);
  EXPECT_FALSE(several->IsActive());
  EXPECT_EQ(priceOffer->repriced, 1);
  // The server's own record must agree, or the next load would bring back the old number of
  // diamonds.
  EXPECT_EQ(server.Get("player/getmy/" + player.getPlayerId())["parram"]["diamond"].AsInt(), diamonds - 6);
}

}  // namespace
