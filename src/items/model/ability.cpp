// Making, reading and deriving an ability card.
#include "items/model/ability.h"

#include <fmt/format.h>

#include "chests/model/reward.h"
#include "host/core/string_utils.h"
#include "items/model/enchantment.h"
#include "items/model/move_tables.h"

namespace {

// `isBlock` recognises the block card by this name, so the constructor and the test have to share
// it.
constexpr char kBlockName[] = "Block";
constexpr char kPlainFrame[] = "Base";

}  // namespace

// The shown-only constructors end up here. `idAbility` stays empty, so the tables are asked about
// an empty id, and the new `Enchantment` gives the cost and level getters something to
// dereference.
Ability::Ability(std::string name, const std::string& icon, std::string frameName)
    : ItemPool({.name = std::move(name), .itemType = ::ToString(ItemType::ABILITY), .setColor = "white"}, ""),
      icon(icon),
      iconFull(icon),
      enchantmentValue(New<Enchantment>()),
      frameName(std::move(frameName)) {
  beltIndex = 0;
  lookUpMove();
}

Ability::Ability() : Ability("", "Ability_Kizami_Tsuki_", kPlainFrame) {}

// The block's level goes into `enchantmentLvl`, so `getLevel` works as for a strike. The card
// still has no element, so `isFire`, `isWater` and `isWind` stay false at any level.
Ability::Ability(int blockLvl) : Ability(kBlockName, "Ability_Ability_Block", "") { enchantmentLvl = blockLvl; }

Ability::Ability(const Ref<Reward>& reward) : Ability(reward->getName(), reward->getIcon(), kPlainFrame) {}

// The copy keeps the source's level, element and refund particles, and uses the same upgrade
// table. Icon, combo and reverse are derived again in the body, while the frame, body part and
// particle name wait for `calculateOther` or their getters.
Ability::Ability(const Ref<Ability>& ab, int abRow)
    : ItemPool(*ab),
      idAbility(ab->idAbility),
      animationName(ab->animationName),
      icon(ab->icon),
      type(ab->type),
      velocity(ab->velocity),
      // The raw values: the effective ones hold the element's bonus and the op strike's factor, which the copy's own
      // getters apply once more.
      timeScale(ab->timeScale),
      blockBreak(ab->blockBreak),
      dynamicDistance(ab->dynamicDistance),
      points(ab->getPoints(0)),
      enchantment(ab->enchantment),
      enchantmentLvl(ab->getLevel()),
      enchantmentAdd(ab->enchantmentAdd),
      enchantmentMax(ab->enchantmentValue->getMaxLvl()),
      enchantmentValue(ab->enchantmentValue),
      startingLvl(ab->startingLvl),
      spark(ab->spark),
      leaf(ab->leaf),
      drop(ab->drop),
      rock(ab->rock),
      boneFollow(ab->boneFollow),
      abRow(abRow),
      rangeIndicator(ab->rangeIndicator),
      modelBeltIndex(ab->modelBeltIndex) {
  // The base copy brought along the source's id. Without this line the rows of a move would share
  // one id, and a slot could not be searched by `CopyId`.
  id = CopyId(idAbility, abRow);
  itemType = ::ToString(ItemType::ABILITY);
  calculateComboAndReverse();
  calculateIcon();
  lookUpMove();
}

std::string Ability::CopyId(std::string_view moveId, int abRow) { return fmt::format("{}-{}", moveId, abRow); }

bool Ability::Equals(const Ref<const BaseObject>& other) const {
  return other && other.To<const Ability>()->idAbility == idAbility;
}

std::string Ability::ToString() const {
  return fmt::format(
      "Ability{{idAbility={}, animationName={}, icon={}, iconFull={}, type={}, velocity={}, timeScale={}"
      ", blockBreak={}, dynamicDistance={}, points={}, enchantment={}, enchantmentLvl={}, enchantmentAdd={}"
      ", enchantmentMax={}, enchantmentValue={}, spark={}, leaf={}, drop={}, rock={}, boneFollow={}, abRow={}"
      ", rangeIndicator={}, combo={}, reverse={}}}",
      idAbility, animationName, icon, iconFull, type, velocity, timeScale, blockBreak, dynamicDistance, points,
      enchantment, enchantmentLvl, enchantmentAdd, enchantmentMax, TextOf(enchantmentValue), spark, leaf, drop, rock,
      boneFollow, abRow, rangeIndicator, combo, reverse);
}

// Goes by the display name, not by `idAbility`, which the block card leaves empty.
bool Ability::isBlock() const { return name == kBlockName; }

// The block has no move to derive from. Going on would give it the plain frame in place of its
// empty one, and the id "-0".
Ability& Ability::calculateOther() {
  if (isBlock()) return *this;

  calculateIcon();
  calculateComboAndReverse();
  // The element's text becomes part of the frame's name, as it does for the icon and the particle.
  // Changing an element constant therefore changes which assets are asked for.
  frameName = isEnchanted() ? "Base_" + enchantment : kPlainFrame;
  calculateBodyPart();
  calculateParticleName();
  calculateRangeIndicatorIncrementByName();
  // Divides by the raw scale, without the move's factor or the wind bonus that `getTimeScale`
  // applies: a duration of 1.5 at scale 1.25 gives 1.2.
  abTimeDuration = float(originalDuration / timeScale);
  id = CopyId(idAbility, abRow);
  return *this;
}

Ability& Ability::calculateIcon() {
  iconFull = getConvertedIcon(enchantment);
  return *this;
}

// Takes the first piece of the bone's name, so "Hand_R" would give "Hand".
Ability& Ability::calculateBodyPart() {
  bodyPart = strings::Piece(boneFollow, '_', 0);
  return *this;
}

// The level is part of the name, so the name goes stale with every upgrade, not just with a change
// of element.
Ability& Ability::calculateParticleName() {
  particleName = isEnchanted() ? fmt::format("{}_Ability {}", enchantment, enchantmentLvl) : "";
  return *this;
}

Ability& Ability::calculateBasesByName() {
  const MoveGains gains = GainsOf(idAbility);
  fireBase = gains.fireBase;
  waterBase = gains.waterBase;
  windBase = gains.windBase;
  return *this;
}

Ability& Ability::calculateVelocityForWindByName() {
  velocityForWind = GainsOf(idAbility).velocityForWind;
  return *this;
}

Ability& Ability::calculateWaterVelocityIncrementByName() {
  dynamicDistanceIncrement = GainsOf(idAbility).waterSpeed;
  return *this;
}

Ability& Ability::calculateRangeIndicatorIncrementByName() {
  rangeIndicatorIncrement = GainsOf(idAbility).rangeIndicator;
  return *this;
}

Ability& Ability::calculateBodyParticleOffset() {
  bodyParticleOffset = TraitsOf(idAbility).bodyOffset;
  return *this;
}

Ability& Ability::calculateHeadParticleOffset() {
  headParticleOffset = TraitsOf(idAbility).headOffset;
  return *this;
}

// The move's factor scales the raw value alone, and the wind bonus is added after it. With a raw
// scale of 1.2, a factor of 0.5 and a bonus of 0.1, the result is 0.6 + 0.1 = 0.7.
double Ability::getTimeScale() const {
  return timeScale * TraitsOf(idAbility).timeScaleFactor + getWindEnchantmentAdd();
}

// A move with combo 1 scores its stored points wherever the hit lands. For other combo values the
// table decides by the fraction, and the stored points serve when it has no entry.
int Ability::getPoints(float fraction) const {
  return combo == 1 ? points : ComboPoints(idAbility, fraction).value_or(points);
}

const std::string& Ability::getBodyPart() {
  if (bodyPart.empty()) calculateBodyPart();
  return bodyPart;
}

// A name that is not empty is kept, so after an upgrade it is the old one until
// `calculateParticleName` or `calculateOther` runs. Without an element the name stays empty and is
// worked out again on each call, at no harm.
const std::string& Ability::getParticleName() {
  if (particleName.empty()) calculateParticleName();
  return particleName;
}

// Looks the increment up late for water cards that have not been through `calculateOther`. That
// method fills it in for other elements too, so a result above zero does not prove that the card
// is water.
float Ability::getIndicatorBonus() {
  if (rangeIndicatorIncrement == 0 && enchantedWater()) calculateRangeIndicatorIncrementByName();
  return rangeIndicatorIncrement;
}

float Ability::getInterruptByName() const { return GainsOf(idAbility).interrupt; }

float Ability::returnStunTime(int blockLvlOpponent) const { return StunTime(blockLvlOpponent, getLevel()); }

bool Ability::canBeOverpowered() const { return TraitsOf(idAbility).canBeOverpowered; }

bool Ability::isLegendary() const { return TraitsOf(idAbility).legendary; }

bool Ability::isOpStrike() const { return TraitsOf(idAbility).opStrike; }

// Lists the raw values. The bases, offsets, frame, body part, particle name and duration per scale
// are left out because they can be derived again from these.
void Ability::Describe(Fields& fields) {
  ItemPool::Describe(fields);
  fields("idAbility", idAbility);
  fields("animationName", animationName);
  fields("icon", icon);
  fields("iconFull", iconFull);
  fields("type", type);
  fields("velocity", velocity);
  fields("timeScale", timeScale);
  fields("blockBreak", blockBreak);
  fields("dynamicDistance", dynamicDistance);
  fields("points", points);
  fields("enchantment", enchantment);
  fields("enchantmentLvl", enchantmentLvl);
  fields("enchantmentAdd", enchantmentAdd);
  fields("enchantmentMax", enchantmentMax);
  fields("enchantmentValue", enchantmentValue);
  fields("startingLvl", startingLvl);
  fields("spark", spark);
  fields("leaf", leaf);
  fields("drop", drop);
  fields("rock", rock);
  fields("boneFollow", boneFollow);
  fields("abRow", abRow);
  fields("rangeIndicator", rangeIndicator);
  fields("combo", combo);
  fields("reverse", reverse);
  fields("originalDuration", originalDuration);
}

// The constructor looked the move up before `idAbility` was read, so the lookup has to be repeated
// here. `modelBeltIndex` is not among the described fields and starts as the belt index until a
// catalogue places the card. The frame stays empty until `calculateOther`.
void Ability::AfterRead() {
  ItemPool::AfterRead();
  modelBeltIndex = beltIndex;
  frameName.clear();
  lookUpMove();
}

// Combo and reverse are not refreshed here: they are described fields, so a card that was read
// keeps its stored ones until `calculateOther`.
void Ability::lookUpMove() {
  calculateBasesByName();
  calculateVelocityForWindByName();
  calculateWaterVelocityIncrementByName();
  calculateBodyParticleOffset();
  calculateHeadParticleOffset();
}

void Ability::calculateComboAndReverse() {
  const MoveTraits traits = TraitsOf(idAbility);
  combo = traits.combo;
  reverse = traits.reverse;
}
