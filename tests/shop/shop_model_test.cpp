/*
 * Reads shop and elixir records from JSON and checks the rules the models apply: what buying does
 * to an entry, how long a section lasts, which diamond pack covers a cost and when an elixir may
 * be used or offered. Time comes from a clock that the tests set by hand. The elixir offers also
 * depend on the player in the domain cache and on the advert service, so their fixture initialises
 * that service first.
 */
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/services/local_services.h"
#include "shop/model/elixir_factories.h"
#include "shop/model/shop.h"
#include "support/engine_test.h"
#include "support/records/reading.h"

namespace {

// The free entry is lockable and the dear one has a priceIncrement, so buying them takes two
// different courses. The item section runs from 1000 for 500, which means it ends at 1500.
constexpr const char* kShop = R"({"belt": "yellow",
  "particles": {"id": "p", "title": "Particles"},
  "diamonds": {"items": [{"id": "pinch"}, {"id": "handful"}]},
  "items": {"id": "Daily", "title": "x", "swapable": true, "timeStarted": 1000, "duration": 500, "items": [
    {"id": "free", "isLockable": true, "price": {"price": 0}},
    {"id": "dear", "priceIncrement": 1.5, "price": {"price": 100}}]}})";

TEST(Shop, LocksOrRaisesWhatIsBought) {
  const auto shop = Read<Shop>(kShop);
  EXPECT_EQ(shop->getNumberOfFree(), 1);
  // The second record is laid over the first, so only the belt differs: a white belt gets no free
  // entry.
  EXPECT_EQ(Read<Shop>(kShop, R"({"belt": "white"})")->getNumberOfFree(), 0);

  shop->buyItem("free").buyItem("dear");
  EXPECT_EQ(shop->getNumberOfFree(), 0);
  // The price grows by the increment, 100 * 1.5 = 150, and the entry stays open to be bought
  // again.
  EXPECT_EQ(shop->getItems()->getRewards()[1]->getPrice()->getCost(), 150);
  EXPECT_FALSE(shop->getItems()->getRewards()[1]->isLocked());
}

TEST(Shop, TitlesItsSectionsAndCountsThemDown) {
  const auto shop = Read<Shop>(kShop);
  EXPECT_EQ(shop->getItems()->getTitle(), "Daily");
  EXPECT_EQ(shop->getParticles()->getTitle(), "Particles");

  SetClock(1100);
  // 1000 + 500 - 1100 leaves 400. At 9000 the same sum is negative and is held at 0.
  EXPECT_EQ(shop->getItems()->getTimeLeft(), 400);
  SetClock(9000);
  EXPECT_EQ(shop->getItems()->getTimeLeft(), 0);
  // A section without a start time reports its whole duration, even though the clock still stands
  // at 9000.
  EXPECT_EQ(Read<ShopSectionItems>(R"({"duration": 60})")->getTimeLeft(), 60);
}

TEST(Shop, OffersTheSmallestDiamondPackThatCoversACost) {
  const auto shop = Read<Shop>(kShop);
  // A cost equal to the pack's size is still covered by it, while one more diamond moves on to the
  // next pack.
  EXPECT_EQ(shop->getNearestDiamondOffer(80)->getId(), "pinch");
  EXPECT_EQ(shop->getNearestDiamondOffer(81)->getId(), "handful");
  // Nothing is offered for a cost of zero, nor for one above what the two listed packs cover.
  for (const int cost : {0, 501, 14001}) EXPECT_FALSE(shop->getNearestDiamondOffer(cost)) << cost;
}

TEST(SpecialOffer, PreviewsTheLastOfEachKindAndPassesOverOddIcons) {
  const auto offer = Read<ShopSectionSpecialOffer>(R"({"items": [
      {"name": "item", "type": "skin", "icon": "Skin_Blaze_Kimono", "equipName": "first"},
      {"name": "item", "type": "character", "icon": "Char_Galdrin", "equipName": "hero"},
      {"name": "item", "type": "skin", "icon": "Skin_Tide_Kimono", "equipName": "second"},
      {"name": "item", "type": "skin", "icon": "Gloves_", "equipName": "odd"},
      {"name": "item", "type": "skin"}]})");

  EXPECT_EQ(offer->getCharacter(), "hero");
  // Two skins have a kimono icon and the later one wins. The icon "Gloves_" has nothing after its
  // underscore, so it sets no gloves, and the entry without an icon is passed over as well.
  EXPECT_EQ(offer->getKimono(), "second");
  EXPECT_EQ(offer->getGloves(), "");
}

TEST(Elixir, IsLimitedUntilMoreThanADayHasPassed) {
  const auto elixir = Read<Elixir>(R"({"itemType": "ELIXIR", "idElixir": "odd", "count": 2, "dailyLimit": 1})");
  EXPECT_FALSE(elixir->isAd() || elixir->isDiamond());

  // At 86400 exactly one day has passed since 0, so the daily limit of 1 still holds and the
  // second use is refused. One second later it is more than a day, and the use is allowed. Those
  // two uses empty the count of 2.
  SetClock(86400);
  EXPECT_TRUE(elixir->useElixir());
  EXPECT_FALSE(elixir->useElixir());
  SetClock(86401);
  EXPECT_TRUE(elixir->useElixir());
  EXPECT_FALSE(elixir->hasElixir());
}

class ElixirOffers : public EngineTest {
 protected:
  using enum ElixirType;

  /// As the start of the game does.
  ElixirOffers() { host::Services::Current().GetAdverts().Initialize("application", false); }

  // The player goes into the cache first, because the search itself is given only a type and a
  // flag. The stock holds one elixir without a count and one with a count of 1, both of the same
  // type.
  static std::vector<std::string> Offers(ElixirType type, std::string_view player) {
    MDomainCache::player = Read<Player>(player);
    const auto stock = Read<Elixirs>(R"({"collection": [
        {"itemType": "ELIXIR", "id": "none", "elixirType": "LOSE_RETRY"},
        {"itemType": "ELIXIR", "id": "owned", "elixirType": "LOSE_RETRY", "count": 1}]})");

    std::vector<std::string> ids;
    for (const Ref<Elixir>& offer : stock->findSameTypeElixirs(type, false)) ids.push_back(offer->getId());
    return ids;
  }
};

TEST_F(ElixirOffers, DependOnStockBeltAndDiamonds) {
  // "none" is never offered, since its count is missing. A white belt gets only what is owned,
  // even with 9 diamonds, while a red belt with 3 also gets the free and the diamond offer. For
  // the tournament, green gets both offers and blue only the diamond one.
  const std::tuple<ElixirType, const char*, std::vector<std::string>> cases[] = {
      {LOSE_RETRY, R"({"belt": "white", "diamond": 9})", {"owned"}},
      {LOSE_RETRY, R"({"belt": "red", "diamond": 3})", {"owned", "el_free_42", "el_diamond_42"}},
      {UPGRADE_CHEST, R"({"belt": "red", "diamond": 399})", {}},
      {UNLOCK_TOURNAMENT, R"({"belt": "green"})", {"el_free_41", "el_diamond_41"}},
      {UNLOCK_TOURNAMENT, R"({"belt": "blue"})", {"el_diamond_41"}},
  };
  for (const auto& [type, player, ids] : cases) EXPECT_EQ(Offers(type, player), ids) << ToString(type) << player;
}

TEST_F(ElixirOffers, CountOnlyAnAdvertThatWasWatchedToItsEnd) {
  using enum host::AdvertResult;
  ElixirAdFactory& factory = ElixirAdFactory::getInstance();

  // Failed comes after Finished on purpose: it shows that a new advert clears the result of the
  // one before.
  for (const host::AdvertResult result : {Skipped, Finished, Failed}) {
    // The outcomes can be set only on the local services. A cast of a reference throws if another
    // kind is in place, so the test cannot go on with the wrong one.
    dynamic_cast<host::LocalServices&>(host::Services::Current()).outcomes.adverts = result;
    factory.playAdd();
    Frames(2);
    EXPECT_EQ(factory.adShown(), result == Finished);
  }
}

}  // namespace
