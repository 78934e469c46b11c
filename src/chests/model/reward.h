// Anything that the player receives or is shown as a prize.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/model/item_collection.h"
#include "domain/model/rareness.h"
#include "host/core/math.h"

/// An amount of a currency, an item or a chest. Two rewards are equal when their category and type are.
class Reward final : public BaseObject {
 public:
  static constexpr const char* kItem = "item";

  Reward() = default;
  /// A chest. This and the next throw for a type that they do not know.
  explicit Reward(const std::string& chestType);
  /// An amount of a currency.
  Reward(const std::string& valuteType, int valuteCount, bool simpleValuteIcon = false);
  /// An item.
  Reward(std::string itemId, std::string type, std::string icon, std::string displayTitle = "",
         std::string displaySubtitle = "");
  /// Any category; throws when the type does not belong to it.
  Reward(std::string id, std::string name, std::string type, std::string icon, int count);
  /// Everything that the server can send, unchecked.
  Reward(std::string name, std::string type, std::string icon, int count, std::string displayTitle,
         std::string displaySubtitle, std::string shopColor, std::string_view rareness, std::string equipName,
         std::string id);

  bool Equals(const Ref<const BaseObject>& other) const override;
  std::string ToString() const;

  /// The category, or "particles" for a reward of the type "random".
  std::string getName() const;
  std::string getType() const { return type.value_or(""); }
  const std::string& getIcon() const { return icon; }
  int getCount() const { return count; }
  const std::string& getDisplayTitle() const { return displayTitle; }
  const std::string& getDisplaySubtitle() const { return displaySubtitle; }
  const std::string& getDisplaySubTitle() const { return displaySubtitle; }
  const std::string& getShopColor() const { return shopColor; }
  /// "Common" to "Legendary", or empty when no rarity was given.
  const std::string& getRareness() const { return rarenessStr; }
  const std::string& getEquipName() const { return equipName; }
  bool isOwned() const { return owned; }
  /// The queue that a won chest went to.
  const std::string& getSlotId() const { return slotId; }

  void setName(std::string value) { name = std::move(value); }
  void setType(std::optional<std::string> value) { type = std::move(value); }
  void setIcon(std::string value) { icon = std::move(value); }
  void setOwned(bool value) { owned = value; }
  void setSlotId(std::string value) { slotId = std::move(value); }
  Reward& setCount(int value);
  Reward& increaseCount(int amount);
  Reward& decreaseCount(int amount);
  Reward& multiplayCount(int byMultiply);

  bool isValute() const;
  bool isMedal() const { return isValuteOf({"medal"}); }
  bool isKey() const { return isValuteOf({"key"}); }
  bool isFire() const { return isValuteOf({"spark", "fire"}); }
  bool isWater() const { return isValuteOf({"drop", "water"}); }
  bool isWind() const { return isValuteOf({"leaf", "wind"}); }
  bool isEarth() const { return isValuteOf({"rock", "earth"}); }
  /// Keys count too.
  bool isParticle() const { return isFire() || isWind() || isWater() || isEarth() || isKey(); }
  bool isDiamond() const { return type == "diamond"; }
  bool isDolar() const { return type == "dollar"; }

  bool isItem() const { return name == kItem; }
  bool isAbilityCard() const { return isItemOf({"ability", "abilitycard"}); }
  bool isAbilityBase() const { return isItemOf({"abilitybase"}); }
  bool isCharacter() const { return isItemOf({"character"}); }
  bool isSkin() const { return isItemOf({"skin", "belt"}); }
  bool isElixir() const { return isItemOf({"elixir"}); }
  bool isBelt() const;
  bool shouldWaitSever() const { return isAbilityCard() || isAbilityBase() || isCharacter() || isSkin(); }

  bool isChest() const;
  bool isRandomChest() const { return isChestOf("random"); }
  bool isSlotsFullChest() const { return isChestOf("slotsfull"); }
  bool isWood() const { return isChestOf("wood"); }
  bool isGift() const { return isChestOf("gift"); }
  bool isSilver() const { return isChestOf("silver"); }
  bool isGold() const { return isChestOf("gold"); }
  bool isEpic() const { return isChestOf("epic"); }
  bool isLegendary() const { return isChestOf("legendary"); }
  bool isBoss() const { return isChestOf("final"); }

  /// The server marks a reward as taken by leaving its type out.
  bool isCollected() const { return !type; }
  bool isBetaMedal() const { return type == "BetaMedal"; }
  bool isHallOfFameBetaMedal() const { return type == "BetaHallOfFame"; }

  /// Free and medal chests hold rewards that depend on the element of the player's character.
  bool isValuteConvert() const;
  bool isSkinConvert() const;
  Reward& convertValute(std::string_view element);
  Reward& convertSkin(std::string_view element);

  std::string getIconShop() const;
  /// Empty unless this is exactly one of the shop's diamond packs.
  std::string getDiamondName() const;
  int getDiamondTitleFontSize() const;
  /// The x, y and scale of a diamond pack's icon on its card.
  Vec3 getDiamondTransform() const;
  int GetFontSizeByLength() const;
  Color GetColorByRarity() const { return getRarityColor(); }
  Color getRarityColor() const;
  std::string getDefaultRarenessIcon() const;
  std::string getChestUpgradeIcon() const;
  const std::string& getParticleName();

  /// The currency that a reroll has just replaced, which the new card takes back from the currency bar.
  static inline std::string particleTypeTemp;
  static inline int particleCountTemp = 0;
  static void acceptedParticle();

 private:
  void Describe(Fields& fields) override;
  void setRareness(std::string_view word);
  bool isValuteOf(std::initializer_list<std::string_view> types) const;
  bool isItemOf(std::initializer_list<std::string_view> types) const;
  bool isChestOf(std::string_view chestType) const { return isChest() && type == chestType; }

  /// The category: "valute", "item" or "chest".
  std::string name;
  std::optional<std::string> type;
  std::string icon;
  int count = 1;
  std::string displayTitle;
  std::string displaySubtitle;
  std::string shopColor;
  Rareness rareness = Rareness::COMMON;
  std::string equipName;
  std::string rarenessStr;
  bool owned = true;
  std::string particleName;
  std::string slotId;
};

using RewardList = std::vector<Ref<Reward>>;

class Rewards final : public ItemCollection<Reward> {
 public:
  using ItemCollection::ItemCollection;

  /// One new reward for each currency and chest type among these. Items, diamonds and unknown chests are left out.
  RewardList combineRewards() const;
};

/// The gifts that wait for the player.
class Gifts final : public ItemCollection<Reward> {
 public:
  using ItemCollection::ItemCollection;
};
