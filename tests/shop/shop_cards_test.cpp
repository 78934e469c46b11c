// The shop's cards and offer popups over the stand-in's real shop.
#include <gmock/gmock.h>

#include "chests/model/reward.h"
#include "domain/domain_access.h"
#include "shop/model/shop.h"
#include "shop/views/cards/diamond_card.h"
#include "shop/views/cards/free_chest_card.h"
#include "shop/views/cards/item_card.h"
#include "shop/views/popups/offer_popups.h"
#include "support/catalogue_view_test.h"

namespace {

// The expected titles and prices come from the same cached shop that the cards are built from.
class ShopCards : public CatalogueViewTest {
 protected:
  // The entry is shared, not copied: a lock or count set through one call is seen by the next call
  // and by the card.
  Ref<ShopReward> Entry(int index) const { return MDomainCache::shop->getItems()->getRewards().at(index); }
  Color IconColour(int i) const { return ImageAt("view/frame/iconsHolder/icon: " + std::to_string(i))->GetColor(); }
};

TEST_F(ShopCards, AsManyIconsAreWhiteAsCardsAreSoldUpToFour) {
  const Ref<ShopReward> entry = Entry(1);
  const auto popup = New<PShopOfferItem>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName("view"));
  popup->SetSharedData(entry, MDomainAccess::Instance().findItem(entry->getReward())).Render();
  // With one card, icons 0 to 2 are grey (128) and icon 3 is white (255). The pair for zero cards
  // has to stay last, because it leaves all four icons grey for the check that follows.
  const std::pair<int, int> cases[] = {{1, 3}, {4, 0}, {0, 4}};
  for (const auto& [cards, grey] : cases) {
    entry->getReward()->setCount(cards);
    popup->Update();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IconColour(i).r, i < grey ? 128 : 255) << cards << " cards, icon " << i;
  }
  // Six is beyond the four icons. They keep the grey of the zero case, and only the label follows
  // the count.
  entry->getReward()->setCount(6);
  popup->Update();
  EXPECT_EQ(IconColour(0).r, 128) << "more than four leaves the shading as it was";
  EXPECT_EQ(TextAt("view/frame/iconsHolder/count"), "x6");
}

TEST_F(ShopCards, ABoughtItemReadsPurchasedAndATakenFreeChestAsksForAnAdvert) {
  // The card's node is named after the reward's display title, hence the path built from it.
  const auto item = BuildFor<PShopItemNew>(Entry(1), "item");
  EXPECT_NE(TextAt("item/" + Entry(1)->getReward()->getDisplayTitle() + "/price"), "Purchased");
  item->AfterBuy();
  EXPECT_EQ(TextAt("item/" + Entry(1)->getReward()->getDisplayTitle() + "/price"), "Purchased");

  const auto free = BuildFor<PShopFreeChest>(Entry(0), "free");
  const std::string price = "free/" + Entry(0)->getReward()->getDisplayTitle() + "/price";
  EXPECT_EQ(TextAt(price), "Free");
  // Locking changes only the model, so the card is updated before its price is read again.
  Entry(0)->setLocked(true);
  free->Update();
  EXPECT_EQ(TextAt(price), "Watch ad");
  EXPECT_EQ(At(price).Require<host::Label>().FontSize(), 50);
}

TEST_F(ShopCards, APackIsPricedAsTheShopListsIt) {
  // Only exact pack sizes have a price, so 81 gives an empty text and not the price of the next
  // larger pack.
  EXPECT_EQ(PShopDiamondNew::PriceText(80), "$0.99");
  EXPECT_EQ(PShopDiamondNew::PriceText(14000), "$99.99");
  EXPECT_EQ(PShopDiamondNew::PriceText(81), "") << "a size that the shop does not sell";
}

}  // namespace
