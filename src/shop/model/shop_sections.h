// The five sections of the shop.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shop/model/shop_reward.h"

/// Its title is its id, unless it says otherwise.
class ShopSection : public BaseObject {
 public:
  const std::string& getTitle() const { return title; }
  ShopSection& changeTitle(std::string newTitle);

 protected:
  ShopSection() = default;
  explicit ShopSection(const std::string& title) : BaseObject(title), title(title) {}

  void Describe(Fields& fields) override;

  std::string title;
};

/// A section whose content the server replaces when its countdown ends.
class ShopSectionCircle : public ShopSection {
 public:
  std::string ToString() const;

  ShopSectionCircle& refreshSection();
  int getTimeLeft() { return refreshSection().timeLeft; }
  bool shouldReload() { return getTimeLeft() <= 0; }
  ShopSectionCircle& resetTimeStarted();

 protected:
  ShopSectionCircle() = default;
  /// Its countdown starts now.
  ShopSectionCircle(const std::string& title, int duration);

  void Describe(Fields& fields) override;
  void AfterRead() override { timeLeft = duration; }

 private:
  /// Whether it counts down at all.
  bool swapable = false;
  std::int64_t timeStarted = 0;
  int duration = 0;
  int timeLeft = 0;
};

/// The daily items, of which the first is the free chest.
class ShopSectionItems final : public ShopSectionCircle {
 public:
  ShopSectionItems() = default;
  explicit ShopSectionItems(ShopRewardList items);

  std::string ToString() const;

  const ShopRewardList& getRewards() const { return items; }
  Ref<ShopReward> getFreeChest() const { return items.at(0); }
  /// Also restarts the countdown.
  void swapItems(ShopRewardList newItems);

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  ShopRewardList items;
};

/// One bundle for real money, shown on a fighter who wears what it holds.
class ShopSectionSpecialOffer final : public ShopSectionCircle {
 public:
  /// The x of each reward's icon on the card.
  static constexpr std::array LAYOUT_5_POSITIONS{-163, 63, 288, 512, 734};

  ShopSectionSpecialOffer() = default;
  ShopSectionSpecialOffer(const std::string& title, double priceIncrement, Ref<Valute> price, bool isLockable,
                          RewardList items);

  std::string ToString() const;

  const RewardList& getRewards() const { return items; }
  void swapItems(RewardList rewards) { items = std::move(rewards); }
  Ref<Valute> getPrice() const { return terms.price; }
  /// A bought offer is not shown.
  bool isLocked() const { return terms.locked; }
  ShopSectionSpecialOffer& lockIt();

  const std::string& getShopBackground() const { return shopBackground; }
  const std::string& getDesc() const { return description; }
  const std::string& getProductId() const { return productId; }
  bool isYellowDragon() const { return productId == "special_offer.yellow_dragon"; }

  /// The equip names for the preview, each from the last reward of its kind; empty when there is none.
  std::string getCharacter() const;
  std::string getKimono() const { return getSkin('K'); }
  std::string getGloves() const { return getSkin('G'); }
  std::string getFeet() const { return getSkin('F'); }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;
  std::string getSkin(char initial) const;

  RewardList items;
  PurchaseTerms terms;
  std::string shopBackground;
  std::string productId;
  std::string description;
};

class ShopSectionChests final : public ShopSection {
 public:
  ShopSectionChests() = default;
  explicit ShopSectionChests(ShopRewardList rewards) : ShopSection("INSTANT CHESTS"), rewards(std::move(rewards)) {}

  std::string ToString() const;
  const ShopRewardList& getRewards() const { return rewards; }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { RefuseNulls(rewards, "rewards"); }

  ShopRewardList rewards;
};

/// The packs, from the smallest up.
class ShopSectionDiamonds final : public ShopSection {
 public:
  ShopSectionDiamonds() = default;
  explicit ShopSectionDiamonds(ShopRewardList items) : ShopSection("DIAMONDS"), items(std::move(items)) {}

  std::string ToString() const;
  const ShopRewardList& getRewards() const { return items; }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { RefuseNulls(items, "items"); }

  ShopRewardList items;
};

class ShopSectionParticles final : public ShopSection {
 public:
  ShopSectionParticles() = default;
  explicit ShopSectionParticles(std::vector<Ref<ShopRewards>> rewards)
      : ShopSection("PARTICLES"), rewards(std::move(rewards)) {}

  std::string ToString() const;
  const std::vector<Ref<ShopRewards>>& getRewards() const { return rewards; }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { RefuseNulls(rewards, "rewards"); }

  std::vector<Ref<ShopRewards>> rewards;
};
