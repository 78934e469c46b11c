// A catalogue item that is upgraded with cards: a character or a skin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/items/item_pool.h"

class Enchantment;

/// How much of each element a card has. One that is above 0 is present.
struct ElementCoefs {
  double fire = 0;
  double wind = 0;
  double water = 0;
  double earth = 0;
};

/// A card's bonuses go by two sets of names: fire is "Strength", wind is "Speed" and water is "Range".
class ItemCard : public ItemPool {
 public:
  int getLevel() const override { return lvl; }
  void setLevel(int level) { lvl = level; }
  int getCurrentCards() const override { return currentCards; }
  void setCurrentCards(int cards) { currentCards = cards; }
  int getNextLevelCards() const override { return nextLevelCards; }
  void setNextLevelCards(int cards) { nextLevelCards = cards; }
  void increaseCount(int count);
  bool hasCards() const override { return currentCards >= nextLevelCards; }

  const Ref<Enchantment>& getEnchantment() const { return enchantment; }
  bool isMaximumLevel() const;
  bool isDefaultSkin() const;
  bool cantUpgradeFurther() const override;
  /// One upgrade. The caller has checked the cards and paid the particles.
  ItemCard& enchant();
  int getEnchantCost() const;
  std::string getEnchantCostString() const;
  std::string getEnchantCostFull() const { return getEnchantCostString() + getCostIcon(); }
  float getCostSpacing() const;

  double getFireCoef() const { return fireCoef; }
  double getWindCoef() const { return windCoef; }
  double getWaterCoef() const { return waterCoef; }
  double getEarthCoef() const { return earthCoef; }
  double getCoef(std::string_view bonusName) const;
  bool isFire() const { return fireCoef > 0; }
  bool isWind() const { return windCoef > 0; }
  bool isWater() const { return waterCoef > 0; }
  int getBonusCount() const { return isFire() + isWind() + isWater(); }
  int getNumberOfEnchants() const { return getBonusCount(); }
  int numberOfBonuses() const { return getBonusCount(); }
  /// The element word, or for two elements the colour that they mix to.
  std::string getElement() const;

  /// The bonuses that upgrades have gathered.
  double getFireAdd() const { return fireAdd; }
  double getWindAdd() const { return windAdd; }
  double getWaterAdd() const { return waterAdd; }
  /// The share of its gathered bonus that an element keeps when the card has several.
  double getFireAddFinal() const { return getFireAddFinalCustom(fireAdd); }
  double getWindAddFinal() const { return getWindAddFinalCustom(windAdd); }
  double getWaterAddFinal() const { return getWaterAddFinalCustom(waterAdd); }
  double getFinalAdd(std::string_view bonusName) const;
  /// The same share of any bonus.
  double getFireAddFinalCustom(double add) const { return shareOf(add, fireCoef); }
  double getWindAddFinalCustom(double add) const { return shareOf(add, windCoef); }
  double getWaterAddFinalCustom(double add) const { return shareOf(add, waterCoef); }
  double getFinalAddCustom(double add, std::string_view bonusName) const;

  /// An element's strength on this card alone, before it is weighted by the kind of card.
  double getCurrentStatRaw(std::string_view type) const;
  double getCurrentStat(std::string_view type) const override;
  double getNextStat(std::string_view type) const override;
  float getStatFill(std::string_view type) const override;
  bool showFireStat() const override { return isFire(); }
  bool showWaterStat() const override { return isWater(); }
  bool showWindStat() const override { return isWind(); }
  virtual bool isItemKimono() const { return false; }

  std::string getBorderIcon() const;
  /// The glyphs of the particles that an upgrade costs.
  std::string getCostIcon() const;
  std::string getUpgradeIcon() const;
  std::vector<std::string> getBonusesIcons() const;
  std::vector<std::string> getBonusesNames() const;
  /// These two follow the order of `getBonusesNames`.
  std::vector<int> getBonusValue() const;
  std::vector<float> getBonusFill() const;
  Color getBarColor() const;
  /// The bar's colour for a card of which the player has none yet.
  Color getBarColorZero() const;
  std::string getArrowImg() const { return "arrow_earth"; }
  std::string getArrowImgZero() const { return getArrowImg(); }

 protected:
  ItemCard() = default;
  /// A fresh card at the table's starting level. Without a table it cannot be upgraded.
  ItemCard(ItemInfo info, std::string belt, int poolIndex = 0, ElementCoefs coefs = {}, Ref<Enchantment> table = {});

  void Describe(Fields& fields) override;
  void AfterRead() override;

 private:
  double shareOf(double add, double coef) const;
  int statMultiplier() const;

  int lvl = 0;
  double fireAdd = 0;
  double windAdd = 0;
  double waterAdd = 0;
  int currentCards = 0;
  int nextLevelCards = 0;
  Ref<Enchantment> enchantment;
  double fireCoef = 0;
  double windCoef = 0;
  double waterCoef = 0;
  double earthCoef = 0;
};

/// Marks what can be enchanted. It carries nothing.
struct ItemEnchantable {};
