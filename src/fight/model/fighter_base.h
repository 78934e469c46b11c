// What a fighter brings into a bout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/model/base_object.h"
#include "host/core/math.h"

class Ability;
class Character;

/// Four abilities, a character with what it wears, and a block. The player and the opponents derive from it.
class FighterBase : public BaseObject {
 public:
  using AbilityList = std::vector<Ref<Ability>>;

  /// How many abilities a fighter has, and how many skins a character wears.
  static constexpr std::size_t kSlots = 4;
  static constexpr int kMaxBlockLvl = 13;
  static constexpr float kForwardVelocity = 1500;
  static constexpr float kBackwardVelocity = -850;
  static constexpr float kBlockVelocity = -820;
  static constexpr float kDodgeVelocity = -820;

  FighterBase() = default;
  /// A loadout for a preview, which may lack its abilities or its character.
  FighterBase(std::string id, std::optional<AbilityList> abilities, Ref<Character> character);
  /// A complete loadout. Both throw unless the abilities and the worn skins are four each.
  FighterBase(std::string id, AbilityList abilities, Ref<Character> character, int blockLvl);

  virtual Vec2 getStartingPosition() const;
  virtual Vec2 getStartingPositionTut() const;
  virtual Color getRangeIndicatorColor() const { return {0, 255, 255}; }
  /// 1 for a fighter who faces right, -1 for one who faces left.
  int getDirection() const { return direction; }

  /// The live list, in slot order. A slot whose copy is not owned is empty.
  AbilityList& getAbilities() { return abilities; }
  const AbilityList& getAbilities() const { return abilities; }
  FighterBase& setAbilities(AbilityList activeAbilities);
  const Ref<Character>& getCharacter() const { return character; }
  /// The bonuses stay as they are until `calculateBonusStats`.
  FighterBase& setCharacter(Ref<Character> activeCharacter);

  int getBlockLvl() const { return blockLvl; }
  bool isBlockMax() const { return blockLvl == kMaxBlockLvl; }
  FighterBase& increaseBlockLvl();

  /// The multipliers that the character and its skins give; calculated on first use, and 0 without a character.
  double getFireBonus();
  double getWaterBonus();
  double getWindBonus();
  FighterBase& calculateBonusStats();

  /// In stage units a second, along the way the fighter faces. The tutorial slows them down.
  float FORWARD_VELOCITY = kForwardVelocity;
  float BACKWARD_VELOCITY = kBackwardVelocity;
  float BLOCK_VELOCITY = kBlockVelocity;
  float DODGE_VELOCITY = kDodgeVelocity;

 protected:
  void Describe(Fields& fields) override;

  /// The abilities without the empty slots.
  AbilityList equippedAbilities() const;
  /// The first equipped ability with that id, if there is one.
  Ref<Ability> findEquippedAbility(std::string_view copyId) const;

  int direction = 1;

 private:
  AbilityList abilities;
  Ref<Character> character;
  int blockLvl = 0;
  double fireBonus = 0;
  double waterBonus = 0;
  double windBonus = 0;
};
