// A move as a collectable card.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "domain/items/item_pool.h"
#include "items/model/constants_ability.h"

class Enchantment;
class Reward;

/// A catalogue entry, one of up to three owned copies of a move, or a card that is only shown. A card takes an element
/// with its first upgrade: fire adds to its block break, water to its reach and wind to its speed.
class Ability final : public ItemPool {
 public:
  /// The placeholder of an empty equip slot.
  Ability();
  /// The card that stands for the block.
  explicit Ability(int blockLvl);
  /// A card that shows something bought.
  explicit Ability(const Ref<Reward>& reward);
  /// A new copy of a move, with the base values of `ab`: its element's bonus is added by the copy's own getters.
  Ability(const Ref<Ability>& ab, int abRow);

  /// The id of a move's copy: "ab_11-2".
  static std::string CopyId(std::string_view moveId, int abRow);

  /// All copies of a move are equal; their ids tell them apart.
  bool Equals(const Ref<const BaseObject>& other) const override;
  std::string ToString() const;
  const std::string& getIdAbility() const { return idAbility; }
  int getAbRow() const { return abRow; }
  /// The place of the card's belt in the catalogue, counting the belts that have no moves.
  int getModelBeltIndex() const { return modelBeltIndex; }
  void setModelBeltIndex(int index) { modelBeltIndex = index; }
  bool isBlock() const;

  // The element and the level.
  const std::string& getEnchantment() const { return enchantment; }
  const Ref<Enchantment>& getEnchantmentValue() const { return enchantmentValue; }
  bool isEnchanted() const { return enchantment != CONSTANTS_ABILITY::TYPE_DISENCHANT; }
  /// Whether the card has an element other than this one.
  bool isEnchanted(std::string_view element) const { return isEnchanted() && enchantment != element; }
  bool enchantedFire() const { return enchantment == CONSTANTS_ABILITY::TYPE_FIRE; }
  bool enchantedWater() const { return enchantment == CONSTANTS_ABILITY::TYPE_WATER; }
  bool enchantedWind() const { return enchantment == CONSTANTS_ABILITY::TYPE_WIND; }
  int getFireEnchLvl() const { return enchantedFire() ? enchantmentLvl : 0; }
  int getWaterEnchLvl() const { return enchantedWater() ? enchantmentLvl : 0; }
  int getWindEnchLvl() const { return enchantedWind() ? enchantmentLvl : 0; }
  bool isFire() const { return getFireEnchLvl() > 0; }
  bool isWater() const { return getWaterEnchLvl() > 0; }
  bool isWind() const { return getWindEnchLvl() > 0; }
  double getFireEnchantmentAdd() const { return enchantedFire() ? enchantmentAdd : 0; }
  double getWaterEnchantmentAdd() const { return enchantedWater() ? enchantmentAdd : 0; }
  double getWindEnchantmentAdd() const { return enchantedWind() ? enchantmentAdd : 0; }
  double getFireEnchantmentLvlRarity() const { return enchantedFire() ? levelWithRarity() : 0; }
  double getWaterEnchantmentLvlRarity() const { return enchantedWater() ? levelWithRarity() : 0; }
  double getWindEnchantmentLvlRarity() const { return enchantedWind() ? levelWithRarity() : 0; }
  int getLevel() const override { return enchantmentLvl; }
  int getNextLevel() const;
  bool isMaximumLevel() const;
  bool cantUpgradeFurther() const override { return isMaximumLevel(); }

  // What upgrades cost, in particles and in cards. The cards belong to the move's slot.
  int getCost() const;
  int getEnchantmentCost() const { return getCost(); }
  int getCostFirstLvl() const;
  int getBaseEnchantmentCost() const { return getCostFirstLvl(); }
  int getCostCards() const;
  int getNextLevelCards() const override { return getCostCards(); }
  int getCostCardsFirstLvl() const;
  int getCostCardsPrevious() const;
  /// What all upgrades so far have cost.
  int getPreviousCostEchantment() const;
  int getPreviousCostCards() const;
  bool hasCards() const override;
  int getCurrentCards() const override;
  bool hasForThatEnchant(std::string_view element, int valute) const;
  /// Whether the player can pay for an upgrade with fire, with wind and with water.
  std::array<bool, 3> enchantSlots() const;

  // Changing the element. Half of every cost paid is put aside, to be refunded when the element goes.
  /// One upgrade. The caller checks that it is allowed, and derives the card afterwards.
  std::string enchant(std::string_view gem);
  /// Back to no element and the starting level. Returns the refund, if the card had an element.
  Ref<Reward> disenchant();
  Ref<Reward> getDisenchantReward() const;
  /// All four particles, also those of which there are none.
  std::vector<Ref<Reward>> getDisenchantRewards() const;
  /// The first half of a conversion: takes out and returns the refund, if there is one.
  Ref<Reward> prepareToConvert();
  /// The second half: the same level in another element.
  void setEnchantment(std::string_view element, int cost);

  // Stats.
  double getCurrentStat(std::string_view stat) const override;
  double getNextStat(std::string_view stat) const override;
  float getStatFill(std::string_view stat) const override;
  int getFireBase() const { return fireBase; }
  int getWaterBase() const { return waterBase; }
  int getWindBase() const { return windBase; }
  double getBase(std::string_view bonusName) const;
  int getFireFinal() const;
  int getWaterFinal() const;
  int getWindFinal() const;

  // How the card looks.
  std::string getDisplayTitle() const override { return name; }
  std::string getDisplaySubTitle() const override { return "Strike"; }
  std::string getContentBoxSetId() const override { return name; }
  std::string getIcon() const override { return iconFull; }
  const std::string& getBaseIcon() const { return icon; }
  std::string getConvertedIcon(std::string_view element) const;
  const std::string& getFrameName() const { return frameName; }
  /// The glyph of the element's particle.
  std::string getEnchantmentIconText() const;
  static std::string GET_ENCHANTMENT_ICON(std::string_view element);
  Color getMSBackgroundColor() const;
  /// The x, y and scale of the gem on the upgrade screen.
  Vec3 getGemTransform() const;
  Color getNExtLvlEnchColor(std::string_view enchToCompare) const;
  bool skipFirstGemAnim() const;

  // Deriving. `calculateOther` does it all, and is due after every change of level or element.
  Ability& calculateOther();
  Ability& calculateIcon();
  Ability& calculateBodyPart();
  Ability& calculateParticleName();
  Ability& calculateBasesByName();
  Ability& calculateVelocityForWindByName();
  Ability& calculateWaterVelocityIncrementByName();
  Ability& calculateRangeIndicatorIncrementByName();
  Ability& calculateBodyParticleOffset();
  Ability& calculateHeadParticleOffset();

  // What the fight asks.
  const std::string& getAnimationName() const { return animationName; }
  const std::string& getType() const { return type; }
  const std::string& getBoneFollow() const { return boneFollow; }
  int getCombo() const { return combo; }
  double getVelocity() const { return velocity; }
  double getRangeIndicator() const { return rangeIndicator; }
  double getTimeScale() const;
  double getBlockBreak() const { return blockBreak + getFireEnchantmentAdd(); }
  double getDynamicDistance() const { return dynamicDistance + getWaterEnchantmentAdd(); }
  double getDynamicDistanceStart() const { return dynamicDistance; }
  float getAbTimeDuration() const { return abTimeDuration; }
  /// The points of a hit that lands a fraction of the way through the move.
  int getPoints(float fraction) const;
  const std::string& getBodyPart();
  /// Empty for a card without an element.
  const std::string& getParticleName();
  Vec2 getBodyParticleOffset() const { return bodyParticleOffset; }
  Vec2 getHeadParticleOffset() const { return headParticleOffset; }
  float getVelocityForWind() const { return velocityForWind; }
  float getWaterBonusVelocity() const { return dynamicDistanceIncrement; }
  float getIndicatorBonus();
  float getInterruptByName() const;
  /// The seconds for which a perfect block of this strike stuns its striker.
  float returnStunTime(int blockLvlOpponent) const;
  bool canBeOverpowered() const;
  /// Goes by the move, where `Item::isLegendary` goes by the card's rarity.
  bool isLegendary() const;
  bool isOpStrike() const;

 private:
  /// A card that is only shown.
  Ability(std::string name, const std::string& icon, std::string frameName);

  void Describe(Fields& fields) override;
  void AfterRead() override;

  /// Fills in what depends on the move alone.
  void lookUpMove();
  void calculateComboAndReverse();
  double levelWithRarity() const;
  void takeElement(std::string_view element, int paidCost);

  std::string idAbility;
  std::string animationName;
  std::string icon;
  std::string iconFull;
  std::string type;
  double velocity = 0;
  double timeScale = 0;
  double blockBreak = 0;
  double dynamicDistance = 0;
  int points = 0;
  std::string enchantment = CONSTANTS_ABILITY::TYPE_DISENCHANT;
  int enchantmentLvl = 0;
  /// The bonus that the upgrades have gathered.
  double enchantmentAdd = 0;
  int enchantmentMax = 0;
  Ref<Enchantment> enchantmentValue;
  int startingLvl = 0;
  /// The particles put aside for a refund.
  int spark = 0;
  int leaf = 0;
  int drop = 0;
  int rock = 0;
  std::string boneFollow;
  int abRow = 0;
  double rangeIndicator = 0;
  int combo = 0;
  bool reverse = false;
  double originalDuration = 0;

  int fireBase = 0;
  int waterBase = 0;
  int windBase = 0;
  int modelBeltIndex = 0;
  std::string frameName;
  std::string bodyPart;
  Vec2 bodyParticleOffset{};
  Vec2 headParticleOffset{};
  float abTimeDuration = 0;
  std::string particleName;
  float dynamicDistanceIncrement = 0;
  float velocityForWind = 0;
  float rangeIndicatorIncrement = 0;
};
