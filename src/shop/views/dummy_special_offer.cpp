#include "shop/views/dummy_special_offer.h"

#include "chests/model/reward.h"
#include "shop/model/shop_sections.h"

namespace {

Ref<ShopSectionSpecialOffer> MakeDummyOffer() {
  const Json reward = New<Reward>("dummy1", "spark", "Reward_Spark", 20, "wpoadj", "Shop_Item_Blue", "poawkd", "COMMON", "lili", "9999")->ToJson();
  return FromJson<Ref<ShopSectionSpecialOffer>>(Json::Object{
      {"id", "666_666"},
      {"items", Json::Array{reward, reward, reward}},
  });
}

}  // namespace

Ref<ShopSectionSpecialOffer> DUMMY_SPECIAL_OFFER() {
  static const Ref<ShopSectionSpecialOffer> offer = MakeDummyOffer();
  return offer;
}
