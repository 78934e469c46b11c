/*
 * Applies a purchase to an entry's terms and supplies numbers for showing its price. The special
 * offer section also keeps a `PurchaseTerms`, so both follow one rule, and the terms' fields are
 * listed directly among those of their owner.
 */
#include "shop/model/shop_reward.h"

#include <fmt/core.h>

void PurchaseTerms::Describe(Fields& fields) {
  fields("price", price);
  fields("isLockable", isLockable);
  fields("locked", locked);
  fields("priceIncrement", priceIncrement);
  fields("timesBought", timesBought);
}

// Being lockable takes precedence over the increment. Otherwise a price of 100 with an increment
// of 1.5 becomes 150, then 225. With an increment of 0 nothing changes, and `timesBought` does not
// count the purchase.
void PurchaseTerms::Buy() {
  if (isLockable) {
    locked = true;
  } else if (priceIncrement != 0) {
    price->setCost(price->getCost() * priceIncrement);
    timesBought = ClampedSum(timesBought, 1);
  }
}

ShopReward::ShopReward(const Ref<Reward>& reward, Ref<Valute> price, double priceIncrement, bool isLockable)
    : BaseObject(reward->getId()),
      reward(reward),
      terms{.price = std::move(price), .isLockable = isLockable, .priceIncrement = priceIncrement} {}

std::string ShopReward::ToString() const {
  return fmt::format("ShopReward{{reward={}, price={}}}", TextOf(reward), TextOf(terms.price));
}

ShopReward& ShopReward::lockIt() {
  terms.Buy();
  return *this;
}

// The limits are tested from the largest down, so the first match decides: 1000 gives 93, 250
// gives 83, 10 gives 65 and 9.99 gives 55.
int ShopReward::GetPositionByPrice() const {
  const double cost = terms.price->getCost();
  if (cost >= 1000) return 93;
  if (cost >= 100) return 83;
  return cost >= 10 ? 65 : 55;
}

void ShopReward::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("reward", reward);
  terms.Describe(fields);
  fields("borderIcon", borderIcon);
}

std::string ShopRewards::ToString() const {
  return fmt::format("ShopRewards{{rewards={}, price={}}}", TextOf(rewards), TextOf(price));
}

int ShopRewards::getFontSize() const {
  const int cost = TruncateToInt(price->getCost());
  if (cost == 500) return 48;
  return cost == 4500 ? 50 : 45;
}

void ShopRewards::Describe(Fields& fields) {
  fields("rewards", rewards);
  fields("price", price);
}
