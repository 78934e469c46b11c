/*
 * Holds the shop's sections and passes purchases and swaps on to them. The constructor sets the
 * chests, diamonds and particles, while the daily items and the special offer come later through
 * `setDynamicItems`. Methods that change or buy from those two expect them to be present.
 */
#include "shop/model/shop.h"

#include <fmt/core.h>

#include "chests/model/diamond_packs.h"
#include "domain/constants/constants.h"

Shop::Shop(const std::string& belt, Ref<ShopSectionChests> chests, Ref<ShopSectionDiamonds> diamonds,
           Ref<ShopSectionParticles> particles)
    : BaseObject(belt),
      belt(belt),
      chests(std::move(chests)),
      diamonds(std::move(diamonds)),
      particles(std::move(particles)) {}

std::string Shop::ToString() const {
  return fmt::format("Shop{{belt={}, chests={}, diamonds={}, particles={}, items={}, specialOffer={}}}", belt,
                     TextOf(chests), TextOf(diamonds), TextOf(particles), TextOf(items), TextOf(specialOffer));
}

bool Shop::isLocked() const { return belt == CONSTANTS::BELT_WHITE; }

void Shop::changeOffer(RewardList rewards, std::string title) {
  specialOffer->swapItems(std::move(rewards));
  specialOffer->changeTitle(std::move(title));
}

void Shop::setDynamicItems(Ref<ShopSectionItems> newItems, Ref<ShopSectionSpecialOffer> newSpecialOffer) {
  items = std::move(newItems);
  specialOffer = std::move(newSpecialOffer);
}

// Books the purchase only and takes no payment. An unknown id changes nothing, and if several
// entries share the id, each of them is booked.
Shop& Shop::buyItem(std::string_view itemId) {
  for (const Ref<ShopReward>& item : items->getRewards()) {
    if (item->getId() == itemId) item->lockIt();
  }
  return *this;
}

Shop& Shop::buySpecialOffer() {
  specialOffer->lockIt();
  return *this;
}

int Shop::getNumberOfFree() const {
  // Answers for a white belt before `items` is touched.
  if (isLocked()) return 0;
  return int(std::ranges::count_if(items->getRewards(),
                                   [](const Ref<ShopReward>& item) { return !item->isLocked() && item->isFree(); }));
}

// The pack number doubles as an index into the diamond section, so that section must list its
// rewards in the order of the packs. A cost of 0 or less gives null.
Ref<ShopReward> Shop::getNearestDiamondOffer(int diamondCost) const {
  const int pack = diamondCost > 0 ? SmallestDiamondPackFor(diamondCost) : -1;
  return pack >= 0 && pack < std::ssize(diamonds->getRewards()) ? diamonds->getRewards()[pack] : nullptr;
}

void Shop::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("belt", belt);
  fields("chests", chests);
  fields("diamonds", diamonds);
  fields("particles", particles);
  fields("items", items);
  fields("specialOffer", specialOffer);
}
