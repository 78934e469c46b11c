// One-shot boosts, owned or on offer.
#pragma once

#include <cstdint>
#include <string>

#include "domain/items/badged_collection.h"
#include "domain/items/item.h"

template <class T>
class Set;

enum class ElixirType { WIN_BONUS, REROLL_ITEM, TIME_REDUCE, LOSE_RETRY, UPGRADE_CHEST, UNLOCK_TOURNAMENT };

enum class ElixirGroup { LVL1, LVL2, LVL3, UNIQUE };

/// The word by which a record names its kind: "WIN_BONUS".
std::string ToString(ElixirType type);

/// The player's stock of one elixir, or an offer of one for an advert or for diamonds. Its id tells which.
class Elixir final : public Item {
 public:
  Elixir() = default;
  /// One that the player has none of.
  Elixir(ItemInfo info, std::string icon, int lvl, int bonus, ElixirType type, int dailyLimit);

  /// Of the current offer: whether it was used or has run out, and whether one of its buttons was pressed.
  static inline bool UsedOrExpired = false;
  static inline bool wasUsed = false;

  std::string ToString() const;
  std::string getBelt() const override;
  std::string getDisplayTitle() const override { return name; }
  std::string getDisplaySubTitle() const override { return "elixir"; }
  std::string getIcon() const override { return icon; }
  int getLevel() const override { return lvl; }
  int getCurrentCards() const override { return count; }
  int getNextLevelCards() const override { return 5000; }
  bool cantUpgradeFurther() const override { return false; }
  std::string getStatsBg() const override { return getElixirDescImg(); }
  std::string getContentBoxSetId() const override { return name; }

  const std::string& getIdElixir() const { return idElixir; }
  bool isAd() const;
  bool isDiamond() const;
  int getLvl() const { return lvl; }
  bool isRightGroup(ElixirGroup /*group*/) const { return true; }
  /// A multiplier for the win bonus, and seconds for the time reduction.
  int getBonus() const { return bonus; }
  std::string getDisplayBonus() const;

  /// An unknown word counts as the win bonus.
  ElixirType getElixirType() const;
  bool isOfType(ElixirType type) const { return getElixirType() == type; }
  bool isWin() const { return isOfType(ElixirType::WIN_BONUS); }
  bool isRerollItem() const { return isOfType(ElixirType::REROLL_ITEM); }
  bool isReduce() const { return isOfType(ElixirType::TIME_REDUCE); }
  bool isLose() const { return isOfType(ElixirType::LOSE_RETRY); }
  bool isUpgradeChest() const { return isOfType(ElixirType::UPGRADE_CHEST); }
  bool isUnlock() const { return isOfType(ElixirType::UNLOCK_TOURNAMENT); }

  /// How many are owned; for a diamond offer, its price.
  int getCount() const { return count; }
  Elixir& setCount(int value);
  Elixir& increaseCount(int amount) { return setCount(ClampedSum(count, amount)); }
  bool hasElixir() const { return count > 0; }
  int getUsedToday() const { return usedToday; }
  int getDailyLimit() const { return dailyLimit; }
  bool canUseElixir() const { return hasElixir() && usedToday < dailyLimit; }
  int getCountCanUse() const { return hasElixir() ? ClampedDifference(dailyLimit, usedToday) : 0; }

  /// Spends one within the daily limit. For a diamond offer, this and the next succeed and change nothing.
  bool useElixir();
  /// Spends several outside the limit, as long as one is left.
  bool useElixir(int amount);
  /// Starts a new day of use once the last has passed.
  Elixir& resetElixirDate();

  std::string getButtonName() const { return isAd() ? "watch" : "consume"; }
  std::string getIconFromType() const;
  std::string getElixirDescImg() const;
  std::string getOfferShowAnim() const;
  std::string getOfferHideAnim() const;
  bool getShouldAnimateCurrenciesUI() const { return isRerollItem() || isUnlock(); }
  /// The seconds for which it is offered.
  int getTimer() const;

 private:
  void Describe(Fields& fields) override;

  std::string idElixir;
  int lvl = 0;
  int bonus = 0;
  std::string elixirType;
  std::string elixirGroup;
  int count = 0;
  std::string icon;
  int usedToday = 0;
  std::int64_t resetTime = 0;
  int dailyLimit = 0;
};

class Elixirs final : public BadgedCollection<Elixir> {
 public:
  using BadgedCollection::BadgedCollection;

  Elixirs& refresh();
  /// One set for each elixir, for the content box.
  Ref<ItemCollection<Set<Elixir>>> createCBSets() const;
  /// What can be offered of a kind: the stock, then an advert, then diamonds unless `isDiamond` leaves those out.
  List findSameTypeElixirs(ElixirType type, bool isDiamond) const;
};
