/*
 * Pins the placeholder offer to its locked state, its fixed id and title, and a third reward with
 * the spark icon.
 */
#include "shop/views/dummy_special_offer.h"

#include <gtest/gtest.h>

#include "chests/model/reward.h"
#include "shop/model/shop_sections.h"

TEST(DummySpecialOffer, IsLockedSoThatTheShopNeverShowsIt) {
  const auto offer = DUMMY_SPECIAL_OFFER();
  EXPECT_TRUE(offer->isLocked());
  EXPECT_EQ(offer->getId(), "666_666");
  EXPECT_EQ(offer->getTitle(), "abartat2");
  EXPECT_EQ(offer->getRewards().at(2)->getIcon(), "Reward_Spark");
}
