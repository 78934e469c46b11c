// A piece of equipment: a kimono, gloves, feet or a belt.
#pragma once

#include <string>
#include <string_view>

#include "domain/items/item_card.h"
#include "items/model/constants_skins.h"

class Character;

/// A skin is bound to the one character that wears it. Of a default skin every character has a copy of its own.
class Skin final : public ItemCard {
 public:
  Skin() = default;
  Skin(const Skin& source);

  /// Copies of one skin are equal, whoever wears them.
  bool Equals(const Ref<const BaseObject>& other) const override;
  std::string getDisplayTitle() const override { return name; }
  std::string getDisplaySubTitle() const override { return setName; }
  std::string getIcon() const override { return icon; }
  std::string getContentBoxSetId() const override { return setName; }
  bool isItemKimono() const override { return isKimono(); }

  const std::string& getIdSkin() const { return idSkin; }
  /// The attachments that the fighter's skeleton puts on.
  const std::string& getEquipName() const { return equipName; }
  bool equalTier(std::string_view tier) const { return rarity == tier; }
  bool isDefault() const { return isBelt() || CONSTANTS_SKINS::isStarter(idSkin); }

  const std::string& getType() const { return type; }
  bool isType(std::string_view word) const { return type == word; }
  bool isBelt() const { return isType(CONSTANTS_SKINS::BELT); }
  bool isKimono() const { return isType(CONSTANTS_SKINS::KIMONO); }
  bool isGloves() const { return isType(CONSTANTS_SKINS::GLOVES); }
  bool isFeet() const { return isType(CONSTANTS_SKINS::FEET); }

  /// The skin's row in its set: gloves, feet, kimono.
  int getSetPosition() const { return setPosition; }
  void setSetPosition();

  Skin& bindTo(std::string idCharacter, std::string bindToIcon);
  /// The former wearer's portrait stays.
  void resetBind();
  const std::string& getBindedTo() const { return bindedTo; }
  const std::string& getBindedToIcon() const { return bindedToIcon; }
  bool isNotBinded() const;
  bool isNotBindedToIconOK() const;
  bool isBindedToChar(const Ref<Character>& character) const;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string idSkin;
  std::string type;
  std::string icon;
  /// The tier word, not the card's `rareness`.
  std::string rarity;
  std::string equipName;
  std::string bindedTo;
  std::string bindedToIcon;
  std::string setName;
  int setPosition = 0;
};
