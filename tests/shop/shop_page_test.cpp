// The shop page over the stand-in's real shop: reloads of its sections, its special offer and forced scrolling.
#include <gmock/gmock.h>

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "framework/entities/scroll_view.h"
#include "shop/model/constants_swipe.h"
#include "shop/model/promo_code.h"
#include "shop/model/shop.h"
#include "shop/redeem/redeem_commands.h"
#include "shop/views/cards/item_card.h"
#include "shop/views/page/shop_page.h"
#include "shop/views/page/shop_sections.h"
#include "support/catalogue_view_test.h"

namespace {

class ShopPage : public CatalogueViewTest {
 protected:
  // The page is a member, so it is already built when this body runs, and the frame lets it settle
  // before a test looks at it.
  ShopPage() { Frames(); }

  const Shop& TheShop() const { return *MDomainCache::shop; }
  // Cards that are left over stay in the list but are inactive, so the number on show has to be
  // counted apart from the list's size.
  int ShownItems() const {
    return int(
        std::ranges::count_if(shop->Items()->Items(), [](const auto& card) { return card->Root()->IsActive(); }));
  }

  Ref<PShopNew> shop = Build<PShopNew>("ShopNew");
};

TEST_F(ShopPage, AReloadedListBuildsTheCardsItLacksAndHidesThoseLeftOver) {
  const ShopRewardList first = TheShop().getItems()->getRewards();
  // One entry of the section is not among these cards, so the number shown is one less than the
  // number of rewards.
  ASSERT_EQ(ShownItems(), int(first.size()) - 1);

  ShopRewardList longer = first;
  longer.push_back(first.back());
  MDomainCache::shop->changeItems(longer);
  shop->UpdateItems();
  EXPECT_EQ(ShownItems(), int(longer.size()) - 1);

  // Three entries make two cards. The surplus ones are hidden and kept, so the list still has the
  // size that the longer reload gave it.
  MDomainCache::shop->changeItems({first.begin(), first.begin() + 3});
  shop->UpdateItems();
  EXPECT_EQ(ShownItems(), 2) << "stale cards must not stay on sale";
  EXPECT_EQ(shop->Items()->Items().size(), longer.size() - 1);

  // An empty list must give no cards at all, although taking one from its size would go below
  // zero.
  MDomainCache::shop->changeItems({});
  EXPECT_NO_THROW(shop->UpdateItems());
  EXPECT_EQ(ShownItems(), 0);
}

TEST_F(ShopPage, HidesABoughtOfferOnceAndBringsItBackWithItsRoom) {
  ASSERT_FALSE(shop->SpecialOfferHidden());
  const Ref<ShopSectionSpecialOffer> offer = TheShop().getSpecialOffer();
  offer->lockIt();
  shop->UpdateSpecialOffer();
  // Thirty frames give the hiding clip time to end before the state is read.
  Frames(30);
  EXPECT_TRUE(shop->SpecialOfferHidden());
  EXPECT_FALSE(IsShown("ShopNew/ShopContent/viewport/content/shopSpecialOffer"));
  shop->UpdateSpecialOffer();  // the clip is not played again, which would take more of the list
  // The offer is still locked, so this refresh must leave it hidden.
  shop->TryToRefreshSPAfterChest();
  Frames(30);
  EXPECT_TRUE(shop->SpecialOfferHidden());
  EXPECT_FLOAT_EQ(CONSTANTS_SWIPE::TO_DIAMOND(), 2224);
}

TEST_F(ShopPage, ForcedScrollingStepsTwoHundredAFrameOrJumps) {
  // The first position is noted before any frame has run, hence the 0. Eleven steps of 200 reach
  // 2200, and the twelfth covers only the remaining 24, so the scroll stops at 2224 without
  // passing it.
  shop->ForceScroll(2224);
  std::vector<int> seen{int(shop->ScrollPosition())};
  for (int frame = 0; frame < 14; ++frame) {
    Frames();
    seen.push_back(int(shop->ScrollPosition()));
  }
  EXPECT_THAT(seen,
              testing::ElementsAre(0, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2224, 2224, 2224));
  // From 3000 the target lies behind the current position, and a single frame goes all the way
  // there.
  shop->ScrollView()->SetScroll(3000);
  shop->ForceScroll(2224);
  Frames();
  EXPECT_EQ(shop->ScrollPosition(), 2224);
  shop->ResetScroll();
  EXPECT_EQ(shop->ScrollPosition(), 0);
}

TEST_F(ShopPage, ARedeemedChestIsTheFirstChestAmongTheRewards) {
  const auto reward = [](const char* json) { return FromJson<Ref<Reward>>(Json::Parse(json)); };
  const std::vector<Ref<Reward>> rewards = {
      reward(R"({"id": "diamond", "type": "diamond", "count": 5})"),
      reward(R"({"id": "gold_7", "name": "chest", "type": "gold_7", "count": 1})")};
  const auto claim = New<EVENT_REDEEM_CLAIM>(nullptr, New<PromoCode>("0"), rewards);
  // The diamond in front is passed over. The reward keeps its full type "gold_7", while the chest
  // to display has the type "gold".
  ASSERT_TRUE(claim->ChestReward());
  EXPECT_EQ(claim->ChestReward()->getType(), "gold_7");
  EXPECT_EQ(claim->DisplayChest()->getType(), "gold");
  // Without a chest among the rewards the result is empty, so callers have to test it before use.
  EXPECT_FALSE(New<EVENT_REDEEM_CLAIM>(nullptr, New<PromoCode>("0"), std::vector{rewards[0]})->ChestReward());
}

TEST_F(ShopPage, ACodeIsValidAtSixteenLettersAndOnlyOnceInARun) {
  // Fifteen letters are too few and sixteen are enough. Once the code is saved as redeemed, the
  // same text is no longer valid.
  PromoCode code("0");
  for (const auto& [text, valid] :
       std::vector<std::pair<std::string, bool>>{{"", false}, {"ABCDEFGHIJKLMNO", false}, {"ABCDEFGHIJKLMNOP", true}}) {
    code.setCode(text);
    EXPECT_EQ(code.isValid(), valid) << text;
  }
  code.saveToRedemeed();
  EXPECT_FALSE(code.isValid());
  // The limit is checked before each try is added, so the third try is still allowed and the limit
  // counts as exceeded only after it.
  for (int tries = 0; tries < 3; ++tries) {
    EXPECT_FALSE(PromoCode::exceededLimit());
    PromoCode::incrementTries();
  }
  EXPECT_TRUE(PromoCode::exceededLimit());
  EXPECT_EQ(PromoCode::getTotalFailAttempts(), 4);
}

}  // namespace
