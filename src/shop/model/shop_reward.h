// The entries of the shop.
#pragma once

#include <string>

#include "chests/model/reward.h"
#include "domain/constants/valute.h"

/// A price and what buying does to it: a lockable thing is sold out, any other may get dearer.
struct PurchaseTerms {
  void Describe(Fields& fields);
  void Buy();

  Ref<Valute> price;
  bool isLockable = false;
  bool locked = false;
  /// The factor on the price at each purchase; 0 leaves it alone.
  double priceIncrement = 0;
  int timesBought = 0;
};

/// One entry that is bought as a whole.
class ShopReward final : public BaseObject {
 public:
  ShopReward() = default;
  ShopReward(const Ref<Reward>& reward, Ref<Valute> price, double priceIncrement, bool isLockable);

  std::string ToString() const;

  Ref<Reward> getReward() const { return reward; }
  Ref<Valute> getPrice() const { return terms.price; }
  const std::string& getBorderIcon() const { return borderIcon; }
  bool isDiamond() const { return reward->isDiamond(); }

  bool lockable() const { return terms.isLockable; }
  /// Bought, or taken if it was free.
  bool isLocked() const { return terms.locked; }
  void setLocked(bool value) { terms.locked = value; }
  ShopReward& lockIt();

  bool isFree() const { return terms.price->isFree(); }
  bool isDolar() const { return terms.price->isDolar(); }
  /// Whether that much covers the price.
  bool checkNegativeCount(int amount) const { return terms.price->getCost() - amount <= 0; }
  void increasePrice(double value) { terms.price->increaseCost(value); }
  void decreasePrice(double value) { terms.price->decreaseCost(value); }
  /// Grows with the digits of the price.
  int GetPositionByPrice() const;

 private:
  void Describe(Fields& fields) override;

  Ref<Reward> reward;
  PurchaseTerms terms;
  std::string borderIcon;
};

using ShopRewardList = std::vector<Ref<ShopReward>>;

/// A bundle of particles.
class ShopRewards final : public Record {
 public:
  ShopRewards() = default;
  ShopRewards(Ref<Valute> price, RewardList rewards) : rewards(std::move(rewards)), price(std::move(price)) {}

  std::string ToString() const;

  const RewardList& getRewards() const { return rewards; }
  Ref<Valute> getPrice() const { return price; }
  /// That of its first reward; 0 when it has none.
  int getCount() const { return rewards.empty() ? 0 : rewards.front()->getCount(); }
  int getFontSize() const;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { RefuseNulls(rewards, "rewards"); }

  RewardList rewards;
  Ref<Valute> price;
};
