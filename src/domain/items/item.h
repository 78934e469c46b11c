// Anything that the player can own or see in a catalogue.
#pragma once

#include <string>
#include <string_view>

#include "domain/model/base_object.h"
#include "domain/model/rareness.h"
#include "host/core/math.h"

enum class ItemType { ABILITY, CHARACTER, ELIXIR, SKIN };

/// The kind word of a type: "ABILITY" to "SKIN".
std::string ToString(ItemType type);

/// What an item that is built in code starts from.
struct ItemInfo {
  std::string id;
  std::string name;
  std::string itemType;
  std::string description;
  std::string setColor;
  Rareness rareness = Rareness::COMMON;
  bool sellable = false;
  int price = 0;
  bool starter = false;
};

/// What abilities, characters, skins and elixirs share. Its virtual functions are what a card view asks.
class Item : public BaseObject {
 public:
  /// What a card answers for a stat word that it does not know.
  static constexpr double kUnknownStat = -666;
  /// The fill at which a card's stat bar is full.
  static constexpr float kFullStatFill = 0.712f;

  virtual std::string getBelt() const = 0;
  virtual std::string getDisplayTitle() const = 0;
  virtual std::string getDisplaySubTitle() const = 0;
  virtual std::string getIcon() const = 0;
  virtual int getLevel() const = 0;
  virtual bool hasCards() const { return false; }
  virtual int getCurrentCards() const { return -1; }
  virtual int getNextLevelCards() const { return -1; }
  virtual bool cantUpgradeFurther() const { return true; }
  /// A stat is named by its element word.
  virtual double getCurrentStat(std::string_view /*type*/) const { return -1; }
  virtual double getNextStat(std::string_view /*type*/) const { return -1; }
  virtual float getStatFill(std::string_view /*type*/) const { return -1; }
  virtual bool showFireStat() const { return true; }
  virtual bool showWaterStat() const { return true; }
  virtual bool showWindStat() const { return true; }
  virtual std::string getStatsBg() const { return "Stats"; }
  /// The id of the content-box set that lists this item.
  virtual std::string getContentBoxSetId() const = 0;

  const std::string& getName() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& getDescription() const { return description; }
  bool isSellable() const { return sellable; }
  bool isStarter() const { return starter; }
  int getPrice() const { return price; }
  const std::string& getSetColor() const { return setColor; }
  Color getColorOfSet() const;

  /// Any unknown kind word counts as a skin.
  ItemType getItemType() const;
  /// The kind as a reward names it; empty for an unknown kind.
  std::string getRewardType() const;
  bool isAbility() const { return getItemType() == ItemType::ABILITY; }
  bool isCharacter() const { return getItemType() == ItemType::CHARACTER; }
  bool isElixir() const { return getItemType() == ItemType::ELIXIR; }
  bool isSkin() const { return getItemType() == ItemType::SKIN; }
  bool isBelt() const { return getId().starts_with('b'); }
  std::string getOptionsImage() const;

  bool getIsNew() const { return isNew; }
  bool getNotSeen() const { return notSeen; }
  bool isLocked() const { return locked; }
  Item& setIsNew(bool value);
  Item& setNotSeen(bool value);
  Item& setLocked(bool value);

  Rareness getRareness() const { return rareness; }
  bool isCommon() const { return rareness == Rareness::COMMON; }
  bool isRare() const { return rareness == Rareness::RARE; }
  bool isEpic() const { return rareness == Rareness::EPIC; }
  bool isLegendary() const { return rareness == Rareness::LEGENDARY; }
  std::string getRarenessString() const { return RarenessWord(rareness); }
  std::string getRarenessPreview() const { return RarenessLabel(rareness); }
  Color getRarityColor() const { return RarenessColor(rareness); }
  Color getLvlColor() const;
  float getLvlYPosition() const { return isEpic() || isLegendary() ? -120 : -166; }
  float getLvlYPositionWhenScaled() const { return isEpic() || isLegendary() ? -59 : -82.5f; }

  void debug() const;

 protected:
  Item() = default;
  explicit Item(ItemInfo info);
  /// A copy starts without badges and unlocked.
  Item(const Item& source);

  void Describe(Fields& fields) override;

  std::string name;
  bool starter = false;
  bool sellable = false;
  int price = 0;
  std::string itemType;
  std::string description;
  std::string setColor;
  Rareness rareness = Rareness::COMMON;

 private:
  bool isNew = false;
  bool notSeen = false;
  bool locked = false;
};
