/*
 * Checks that a loadout has the right number of slots, and turns the stats of its character and
 * worn skins into fire, wind and water multipliers. A getter that finds its multiplier at 0 has
 * all three worked out, and they are then kept. Replacing the character does not clear them, so
 * `calculateBonusStats` has to follow `setCharacter` before the new stats count. Empty ability
 * slots stay in the stored list, while the lookups work on a copy without them.
 */
#include "fight/model/fighter_base.h"

#include "domain/constants/constants.h"
#include "domain/constants/constants_fight.h"
#include "domain/model/exceptions.h"
#include "host/core/math.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"

namespace {

// Empty slots count too: four null entries pass, three real ones throw. The exception carries the
// expected size.
void RequireAllSlots(const auto& list) {
  if (list.size() != FighterBase::kSlots) throw SizeNotValidException(std::to_string(FighterBase::kSlots));
}

struct Bonuses {
  double fire = 1;
  double wind = 1;
  double water = 1;

  // Each element has its own scale. A wind stat of 2 on a kimono adds 2 * 0.25 * 0.5 = 0.25, and a
  // water stat of 40 adds 40 / 20 * 0.5 = 1. A coefficient of 0 leaves that multiplier alone.
  void AddShare(const ItemCard& card, double weight) {
    if (card.getFireCoef() != 0) fire += card.getCurrentStatRaw(CONSTANTS::FIRE) * weight;
    if (card.getWindCoef() != 0) wind += card.getCurrentStatRaw(CONSTANTS::WIND) * 0.25 * weight;
    if (card.getWaterCoef() != 0) water += card.getCurrentStatRaw(CONSTANTS::WATER) / 20 * weight;
  }
};

}  // namespace

FighterBase::FighterBase(std::string id, std::optional<AbilityList> abilities, Ref<Character> character)
    : BaseObject(std::move(id)), abilities(abilities.value_or(AbilityList())), character(character) {
  // `abilities` is the parameter here, not the field: a missing list skips the check and leaves
  // the field empty.
  if (abilities) RequireAllSlots(*abilities);
  if (character) RequireAllSlots(character->getActiveSkins());
}

// The character is read at once, so it must not be null here.
FighterBase::FighterBase(std::string id, AbilityList abilities, Ref<Character> character, int blockLvl)
    : BaseObject(std::move(id)), abilities(abilities), character(character), blockLvl(blockLvl) {
  RequireAllSlots(abilities);
  RequireAllSlots(character->getSkins());
  RequireAllSlots(character->getActiveSkins());
}

Vec2 FighterBase::getStartingPosition() const {
  return {CONSTANTS_FIGHT::START_POSITION_L_X, CONSTANTS_FIGHT::START_POSITION_Y};
}

Vec2 FighterBase::getStartingPositionTut() const {
  return {CONSTANTS_FIGHT::START_POSITION_L_X_TUTORIAL, CONSTANTS_FIGHT::START_POSITION_Y};
}

FighterBase& FighterBase::setAbilities(AbilityList activeAbilities) {
  abilities = std::move(activeAbilities);
  return *this;
}

FighterBase& FighterBase::setCharacter(Ref<Character> activeCharacter) {
  character = std::move(activeCharacter);
  return *this;
}

FighterBase& FighterBase::increaseBlockLvl() {
  blockLvl = ClampedSum(blockLvl, 1);
  return *this;
}

double FighterBase::getFireBonus() {
  // The sums start at 1, which leaves 0 free to mean not yet calculated.
  if (fireBonus == 0) calculateBonusStats();
  return fireBonus;
}

double FighterBase::getWaterBonus() {
  if (waterBonus == 0) calculateBonusStats();
  return waterBonus;
}

double FighterBase::getWindBonus() {
  if (windBonus == 0) calculateBonusStats();
  return windBonus;
}

FighterBase& FighterBase::calculateBonusStats() {
  if (!character) return *this;

  Bonuses bonuses;
  bonuses.AddShare(*character, 1);
  for (const Ref<Skin>& skin : character->getActiveSkinsObj()) {
    if (skin) bonuses.AddShare(*skin, skin->isKimono() ? 0.5 : 0.25);
  }
  fireBonus = bonuses.fire;
  waterBonus = bonuses.water;
  windBonus = bonuses.wind;
  return *this;
}

void FighterBase::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("abilities", abilities);
  fields("character", character);
  fields("blockLvl", blockLvl);
  fields("fireBonus", fireBonus);
  fields("waterBonus", waterBonus);
  fields("windBonus", windBonus);
}

FighterBase::AbilityList FighterBase::equippedAbilities() const {
  AbilityList equipped = abilities;
  std::erase(equipped, nullptr);
  return equipped;
}

Ref<Ability> FighterBase::findEquippedAbility(std::string_view copyId) const {
  for (const Ref<Ability>& ability : equippedAbilities()) {
    if (ability->getId() == copyId) return ability;
  }
  return nullptr;
}
