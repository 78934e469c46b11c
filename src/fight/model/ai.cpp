/*
 * Builds an opponent on top of `FighterBase`, adding a level key, a pace and decision weights,
 * either through the full constructor or by reading a record through `Describe`. It faces left and
 * starts at the right-hand position. A record may arrive incomplete, which is why `canFight` tests
 * the loadout separately.
 */
#include "fight/model/ai.h"

#include <fmt/core.h>

#include "domain/constants/constants_fight.h"
#include "items/model/ability.h"
#include "items/model/character.h"

namespace {

constexpr int kFacingLeft = -1;

}  // namespace

Ai::Ai() { direction = kFacingLeft; }

// The base is initialized first and takes the character by move, so the member copies are read
// back through the getters and not from the emptied parameter.
Ai::Ai(const std::string& idAi, Ref<Character> character, AbilityList activeAbilities, int blockLvl, std::string lvl,
       int dumbLevel, double timeToWait, const AiPonders& ponders)
    : FighterBase(idAi, std::move(activeAbilities), std::move(character), blockLvl),
      idAi(idAi),
      character(getCharacter()),
      blockLvl(getBlockLvl()),
      lvl(std::move(lvl)),
      dumbLevel(dumbLevel),
      timeToWait(timeToWait),
      ponders(ponders) {
  // `direction` is inherited, so it can't be set in the initializer list.
  direction = kFacingLeft;
}

Vec2 Ai::getStartingPosition() const {
  return {CONSTANTS_FIGHT::START_POSITION_R_X, CONSTANTS_FIGHT::START_POSITION_Y};
}

Vec2 Ai::getStartingPositionTut() const {
  return {CONSTANTS_FIGHT::START_POSITION_R_X_TUTORIAL, CONSTANTS_FIGHT::START_POSITION_Y};
}

std::string Ai::ToString() const {
  return fmt::format(
      "Ai{{idAi={}, character={}, blockLvl={}, lvl={}, dumbLevel={}, timeToWait={}, ponderAgressive={}, "
      "ponderDangerZone={}, ponderInDistance={}, ponderPlayerInRange={}, ponderPlayerState={}, "
      "ponderStrongerElement={}}}",
      idAi, TextOf(character), blockLvl, lvl, dumbLevel, timeToWait, ponders.agressive, ponders.dangerZone,
      ponders.inDistance, ponders.playerInRange, ponders.playerState, ponders.strongerElement);
}

bool Ai::canFight() const {
  // The list must have exactly `kSlots` entries, and as many must count as equipped.
  return getCharacter() && getAbilities().size() == kSlots && equippedAbilities().size() == kSlots;
}

Ai& Ai::calculateOther() {
  calculateBonusStats();
  return *this;
}

Ai& Ai::equipCharacter(const Ref<Character>& newCharacter) {
  setCharacter(newCharacter->calculateOther());
  return *this;
}

Ai& Ai::swapAbility(const Ref<Ability>& ability, int row) {
  // `row` counts from 0, so the last of four abilities is row 3.
  getAbilities().at(row) = ability->calculateOther();
  return *this;
}

void Ai::enchantActiveAbility(std::string_view copyId, std::string_view enchantType) {
  const Ref<Ability> ability = findEquippedAbility(copyId);
  // An id that matches no equipped ability changes nothing.
  if (!ability) return;
  ability->enchant(enchantType);
  ability->calculateOther();
}

void Ai::AfterRead() {
  FighterBase::AfterRead();
  // `Describe` adds no fields for these two, so they are copied from the base once its own
  // `AfterRead` has run.
  character = getCharacter();
  blockLvl = getBlockLvl();
}

void Ai::Describe(Fields& fields) {
  FighterBase::Describe(fields);
  fields("idAi", idAi);
  fields("lvl", lvl);
  fields("dumbLevel", dumbLevel);
  fields("timeToWait", timeToWait);
  // The weights lie flat in the record, each under a key of its own, not in a nested object.
  fields("ponderAgressive", ponders.agressive);
  fields("ponderDangerZone", ponders.dangerZone);
  fields("ponderInDistance", ponders.inDistance);
  fields("ponderPlayerInRange", ponders.playerInRange);
  fields("ponderPlayerState", ponders.playerState);
  fields("ponderStrongerElement", ponders.strongerElement);
}
