// The body that a fighter fights with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/items/item_card.h"

class Skin;
class Skins;

/// A card that wears four skins: a kimono, gloves, feet and a belt. A copy shares its source's wardrobe, so the
/// catalogue's card of a character shows what the owned one wears.
class Character final : public ItemCard {
 public:
  using SkinList = std::vector<Ref<Skin>>;

  Character() = default;
  /// A character that is no more than a name to choose.
  Character(const std::string& id, std::string name);
  Character(const Character& source);

  /// The family name, and below it the first name.
  std::string getDisplayTitle() const override;
  std::string getDisplaySubTitle() const override;
  std::string getIcon() const override { return icon; }
  std::string getContentBoxSetId() const override { return name; }
  /// The card's own stat, with those of the kimono, gloves and feet.
  double getCurrentStat(std::string_view type) const override;
  std::string getCountryFlag() const;

  const std::string& getIdCharacter() const { return idCharacter; }
  /// The skin of the fighter's skeleton.
  const std::string& getEquipName() const { return equipName; }
  void setEquipName(std::string value) { equipName = std::move(value); }

  const std::string& getDefaultKimono() const { return defaultKimono; }
  const std::string& getDefaultGloves() const { return defaultGloves; }
  const std::string& getDefaultFeet() const { return defaultFeet; }
  bool isWhiteDefault() const;
  bool isTornDefault() const;

  /// The character's own skins: its defaults and the player's belts.
  const SkinList& getSkins() const { return wardrobe->skins; }
  /// Adds a copy that is bound to this character, unless it has that skin.
  Character& addSkin(const Ref<Skin>& skinToBind);
  /// Adds those that it lacks, as they are.
  void addSkins(const SkinList& list);

  /// The ids of the worn skins.
  const std::vector<std::string>& getActiveSkins() const { return wardrobe->activeSkins; }
  bool hasEquipedSkin(std::string_view idSkin) const;
  /// The worn skins, resolved on first use. An id that was found nowhere leaves an empty entry.
  const SkinList& getActiveSkinsObj() const;
  void setActiveSkinsObj(SkinList worn) { wardrobe->activeSkinsObj = std::move(worn); }
  /// Resolves the worn ids among the skins that the player owns.
  Character& calculateActiveSkins();
  Character& calculateOther() { return calculateActiveSkins(); }
  /// Resolves them in the catalogue, for a character that is not the player's.
  Character& calculateActiveSkinsAllSkins();

  /// The worn skin of a type; from the catalogue when the player does not own it.
  Ref<Skin> getEquipedSkin(std::string_view type) const;
  Ref<Skin> getKimono() const;
  Ref<Skin> getGloves() const;
  Ref<Skin> getFeet() const;
  Ref<Skin> getEquipedBelt() const;
  Ref<Skin> getBeltReal() const { return getEquipedBelt(); }
  Ref<Skin> getSkinToUnequip(std::string_view type) const;
  /// -1 when the skin is not worn.
  int getIndexOfEquipedSkin(std::string_view idOff) const;

  /// Does nothing when `idOff` is not worn.
  Character& swapSkin(std::string idOff, std::string idOn, Ref<Skin> skin);
  /// Takes a skin off and puts the character's default of that type on. A belt stays.
  void equipDefault(const Ref<Skin>& skin);

 private:
  struct Wardrobe {
    std::vector<std::string> activeSkins;
    /// A cache of what `activeSkins` names.
    SkinList activeSkinsObj;
    SkinList skins;
  };

  void Describe(Fields& fields) override;
  void AfterRead() override;

  /// Refills the cache: defaults from the character's own skins, the others with `find`.
  void resolveWornSkins(Ref<Skin> (*find)(std::string_view id)) const;

  std::string idCharacter;
  std::string icon;
  std::shared_ptr<Wardrobe> wardrobe = std::make_shared<Wardrobe>();
  std::string equipName;
  std::string countryName;
  std::string defaultKimono;
  std::string defaultGloves;
  std::string defaultFeet;
};
