/*
 * Builds a placeholder offer from built-in JSON, once, and hands the same object to every caller.
 */
#include "shop/views/dummy_special_offer.h"

#include "chests/model/reward.h"
#include "shop/model/shop_sections.h"

namespace {

constexpr const char* kReward = R"({
  "id": "9999", "name": "dummy1", "type": "spark", "icon": "Reward_Spark", "count": 20, "displayTitle": "wpoadj",
  "displaySubtitle": "Shop_Item_Blue", "shopColor": "poawkd", "rareness": "COMMON", "equipName": "lili"})";

constexpr const char* kOffer = R"({
  "id": "666_666", "description": "abarat", "shopBackground": "Shop_Item_Blue", "productId": "shop.dummy",
  "price": {"price": 20, "valute": "diamond"}, "priceIncrement": 1.0, "timesBought": 0, "isLockable": true,
  "locked": true, "swapable": true, "timeStarted": 5000000, "duration": 5000000})";

Ref<ShopSectionSpecialOffer> MakeDummyOffer() {
  const auto offer = FromJson<Ref<ShopSectionSpecialOffer>>(Json::Parse(kOffer));
  // The title and the rewards are not part of the offer's JSON, so they are set after parsing. One
  // reward repeated three times gives the card three filled slots.
  offer->changeTitle("abartat2");
  offer->swapItems(RewardList(3, FromJson<Ref<Reward>>(Json::Parse(kReward))));
  return offer;
}

}  // namespace

Ref<ShopSectionSpecialOffer> DUMMY_SPECIAL_OFFER() {
  // Built on the first call and kept for the rest of the run. Since it is shared, a change made
  // through one reference shows up for everyone holding it.
  static const Ref<ShopSectionSpecialOffer> offer = MakeDummyOffer();
  return offer;
}
