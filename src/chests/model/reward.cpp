/*
 * Builds rewards, answers what they are and turns them into icons, titles and totals. The category
 * in name and the optional type drive nearly everything: constructors check them, the is...
 * methods compare them, and the display methods choose by them. Rewards that depend on an element
 * start with a placeholder type, which convertValute() and convertSkin() replace in place.
 * Rewards::combineRewards() uses the same is... methods to sum a list by kind.
 */
#include "chests/model/reward.h"

#include <fmt/core.h>

#include "chests/model/constants_chests.h"
#include "chests/model/diamond_packs.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "domain/model/exceptions.h"
#include "host/core/string_utils.h"
#include "items/model/constants_skins.h"

namespace {

// Knows particles, not elements: "fire" is not in the list, so a caller that accepts elements has
// to map them first.
bool IsCurrency(std::string_view type) {
  return strings::IsOneOf(type, {"spark", "drop", "leaf", "rock", "diamond", "key", "medal"});
}

bool IsItemType(std::string_view type) {
  return strings::IsOneOf(type, {"skin", "belt", "ability", "abilitycard", "abilitybase", "elixir", "character"});
}

// "slotsfull" is not listed here; the constructor that takes a chest type lets it through by a
// separate test.
bool IsChestType(std::string_view type) {
  return strings::IsOneOf(type, {"random", "wood", "gift", "silver", "gold", "final", "epic", "legendary", "medal"});
}

void Require(bool isKnown, const std::string& word) {
  if (!isKnown) throw NotSupportedTypeException(word);
}

// Points into the pack table, so the caller owns nothing. Null when no pack has exactly this size.
const DiamondPack* PackOfExactly(int diamonds) {
  const auto found = std::ranges::find(kDiamondPacks, diamonds, &DiamondPack::size);
  return found == kDiamondPacks.end() ? nullptr : &*found;
}

}  // namespace

Reward::Reward(const std::string& chestType)
    : BaseObject(chestType), name(CONSTANTS_CHESTS::CHEST), type(chestType), icon("Shop_Chest_" + chestType) {
  // The check runs in the body because isSlotsFullChest() reads name and type, which must be set
  // by then.
  Require(IsChestType(chestType) || isSlotsFullChest(), chestType);
}

Reward::Reward(const std::string& valuteType, int valuteCount, bool simpleValuteIcon)
    : BaseObject(valuteType), name(CONSTANTS_VALUTE::VALUTE), type(valuteType), count(valuteCount) {
  // The type is checked after mapping an element to its particle, but stored as given. The icon is
  // set only when the given word is itself a currency: "spark" gets "Reward_Spark", or
  // "Icon_Spark" with the simple icon.
  Require(IsCurrency(CONSTANTS::ElementToParticle(valuteType)), valuteType);
  if (IsCurrency(valuteType)) icon = (simpleValuteIcon ? "Icon_" : "Reward_") + strings::Capitalized(valuteType);
}

Reward::Reward(std::string itemId, std::string type, std::string icon, std::string displayTitle,
               std::string displaySubtitle)
    : BaseObject(std::move(itemId)),
      name(kItem),
      type(std::move(type)),
      icon(std::move(icon)),
      displayTitle(std::move(displayTitle)),
      displaySubtitle(std::move(displaySubtitle)) {}

// The name and type are copied, not moved, because the checks in the body still read the
// parameters; a moved-from string would fail them or give the exception an empty word.
Reward::Reward(std::string id, std::string name, std::string type, std::string icon, int count)
    : BaseObject(std::move(id)), name(name), type(type), icon(std::move(icon)), count(count) {
  Require(isValute() || isItem() || isChest(), name);
  if (isValute()) Require(IsCurrency(type), type);
  if (isItem()) Require(IsItemType(type), type);
  if (isChest()) Require(IsChestType(type), type);
}

Reward::Reward(std::string name, std::string type, std::string icon, int count, std::string displayTitle,
               std::string displaySubtitle, std::string shopColor, std::string_view rareness, std::string equipName,
               std::string id)
    : BaseObject(std::move(id)),
      name(std::move(name)),
      type(std::move(type)),
      icon(std::move(icon)),
      count(count),
      displayTitle(std::move(displayTitle)),
      displaySubtitle(std::move(displaySubtitle)),
      shopColor(std::move(shopColor)),
      equipName(std::move(equipName)) {
  // Sets the rarity and its display word together, which the initializer list leaves at their
  // defaults.
  setRareness(rareness);
}

// Count, icon and id play no part. Since getName() is compared, two "random" rewards are equal
// whatever category they store.
bool Reward::Equals(const Ref<const BaseObject>& other) const {
  const auto reward = other.As<const Reward>();
  return reward && reward->getName() == getName() && reward->type == type;
}

std::string Reward::ToString() const { return fmt::format("Reward{{name={}, type={}}}", name, getType()); }

std::string Reward::getName() const { return type == CONSTANTS_CHESTS::RANDOM ? "particles" : name; }

Reward& Reward::setCount(int value) {
  count = value;
  return *this;
}

Reward& Reward::increaseCount(int amount) { return setCount(ClampedSum(count, amount)); }

Reward& Reward::decreaseCount(int amount) { return setCount(ClampedDifference(count, amount)); }

// Multiplied as double, since an int product beyond the range of int would be undefined behaviour.
Reward& Reward::multiplayCount(int byMultiply) { return setCount(TruncateToInt(double(count) * byMultiply)); }

bool Reward::isValute() const { return name == CONSTANTS_VALUTE::VALUTE; }

bool Reward::isChest() const { return name == CONSTANTS_CHESTS::CHEST; }

// Goes by the id alone, in either letter case, and not by the category or type: an id that starts
// with "BL" is enough.
bool Reward::isBelt() const { return strings::ToLower(id).starts_with("bl"); }

bool Reward::isValuteOf(std::initializer_list<std::string_view> types) const {
  return isValute() && strings::IsOneOf(getType(), types);
}

bool Reward::isItemOf(std::initializer_list<std::string_view> types) const {
  return isItem() && strings::IsOneOf(getType(), types);
}

bool Reward::isValuteConvert() const { return type == CONSTANTS_VALUTE::CHARACTER_BASED_VALUTE_STRING; }

bool Reward::isSkinConvert() const {
  const std::vector<std::string> words = strings::Split(getType(), '_');
  // The size is tested first, so the four indexed words exist. "char_skin_feet_2" splits into four
  // words and matches; "char_skin_feet" has three and does not.
  return words.size() == 4 && words[0] == "char" && words[1] == "skin" &&
         strings::IsOneOf(words[2], {"feet", "kimono", "gloves"}) &&
         strings::IsOneOf(words[3], {"1", "2", "3", "hybrid"});
}

Reward& Reward::convertValute(std::string_view element) {
  if (!isValuteConvert()) return *this;

  name = CONSTANTS_VALUTE::VALUTE;
  if (strings::IsOneOf(element, {CONSTANTS::FIRE, CONSTANTS::WATER, CONSTANTS::WIND})) {
    // The type has to change before the icon and title, as both are built from getType().
    type = CONSTANTS::ElementToParticle(element);
    icon = "Reward_" + strings::Capitalized(getType());
  }
  displayTitle = strings::Capitalized(getType());
  displaySubtitle = "particle";
  return *this;
}

Reward& Reward::convertSkin(std::string_view element) {
  if (!isSkinConvert()) return *this;
  const Ref<Reward> skin = CONSTANTS_SKINS::getInstance().getIdBasedCharacter(getType(), element);
  // Without a matching skin the reward keeps its placeholder type and stays convertible.
  if (!skin) return *this;

  // The fields are copied into this object, so everyone who holds a reference to it sees the real
  // skin. Rarity, shop colour, equip name, ownership and slot are left as they were.
  id = skin->id;
  name = skin->getName();
  type = skin->type;
  icon = skin->icon;
  count = skin->count;
  displayTitle = skin->displayTitle;
  displaySubtitle = skin->displaySubtitle;
  return *this;
}

std::string Reward::getIconShop() const {
  const int pack = isValute() && isDiamond() ? SmallestDiamondPackFor(count) : -1;
  // Pack indexes start at 0 and icon names at 1, so a diamond reward with icon "Reward_Diamond" in
  // pack 0 gives "Shop_Reward_Diamond_1". A negative index means no pack, and the name then has no
  // number.
  return pack < 0 ? "Shop_" + icon : fmt::format("Shop_{}_{}", icon, pack + 1);
}

std::string Reward::getDiamondName() const {
  const DiamondPack* const pack = PackOfExactly(count);
  return isDiamond() && pack ? pack->title : "";
}

int Reward::getDiamondTitleFontSize() const {
  const DiamondPack* const pack = PackOfExactly(count);
  return pack ? pack->titleFontSize : 30;
}

Vec3 Reward::getDiamondTransform() const {
  // Chosen by SmallestDiamondPackFor() and not by an exact size, unlike the title and its font
  // size.
  const int pack = SmallestDiamondPackFor(count);
  return pack < 0 ? Vec3(0, 0, 0.9f) : kDiamondPacks[pack].iconTransform;
}

int Reward::GetFontSizeByLength() const {
  // Longer titles get smaller type: up to 9 gives 47, 10 to 13 gives 42, 14 to 16 gives 37, and 17
  // or more gives 32.
  const int length = strings::Length(displayTitle);
  if (length > 16) return 32;
  if (length >= 14) return 37;
  return length >= 10 ? 42 : 47;
}

Color Reward::getRarityColor() const { return RarenessColor(rareness); }

std::string Reward::getDefaultRarenessIcon() const { return "Card_Icon_Default_" + RarenessLabel(rareness); }

std::string Reward::getChestUpgradeIcon() const {
  if (isSilver()) return "Shop_Chest_Gold";
  return isGold() ? "Shop_Chest_Epic" : icon;
}

const std::string& Reward::getParticleName() {
  // Built on the first call and then kept, so a later change of icon does not reach it. Convert
  // the reward before asking for this name.
  if (particleName.empty()) particleName = strings::Piece(icon, '_', 1) + "_Reward";
  return particleName;
}

// The two fields are static, so this clears them for all rewards at once.
void Reward::acceptedParticle() {
  particleTypeTemp.clear();
  particleCountTemp = 0;
}

void Reward::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("type", type);
  fields("icon", icon);
  // A record without a count gives nothing, unlike a chest or an item that the game makes itself.
  if (fields.IsReading()) count = 0;
  fields("count", count);
  fields("displayTitle", displayTitle);
  fields("displaySubtitle", displaySubtitle);
  fields("shopColor", shopColor);
  fields.WriteOnly("rareness", rareness);
  fields("equipName", equipName);
  fields.WriteOnly("rarenessStr", rarenessStr);

  // Only the rarity word is read back; the enum and the display text are both derived from it and
  // so cannot disagree.
  if (fields.IsReading()) {
    std::string word;
    fields.ReadOnly("rareness", word);
    setRareness(word);
  }
}

void Reward::setRareness(std::string_view word) {
  rareness = RarenessFromWord(word);
  // Keeps the first letter and lowers the rest, "EPIC" to "Epic". An empty word is handled apart
  // because front() and substr(1) need at least one character.
  rarenessStr = word.empty() ? "" : word.front() + strings::ToLower(word.substr(1));
}

RewardList Rewards::combineRewards() const {
  if (isNull()) return {};

  RewardList totals;
  const auto addTotal = [&](bool (Reward::*belongs)() const, const Ref<Reward>& total) {
    bool isUsed = false;
    // A chest is made with a count of 1, which would be added to the sum: chests of 1 and 3 must
    // give 4, not 5.
    total->setCount(0);
    for (const Ref<Reward>& reward : *this) {
      if (!reward || !(*reward.*belongs)()) continue;
      total->increaseCount(reward->getCount());
      isUsed = true;
    }
    // A kind that is present is returned even if its counts add up to 0; a kind that is absent is
    // not.
    if (isUsed) totals.push_back(total);
  };

  // The order of these calls is the order of the result. Types that share a test are merged, so
  // "fire" and "spark" both end up in the spark total.
  addTotal(&Reward::isMedal, New<Reward>(CONSTANTS_VALUTE::MEDAL, 0));
  addTotal(&Reward::isKey, New<Reward>(CONSTANTS_VALUTE::KEY, 0));
  addTotal(&Reward::isFire, New<Reward>(CONSTANTS_VALUTE::SPARK, 0));
  addTotal(&Reward::isWind, New<Reward>(CONSTANTS_VALUTE::LEAF, 0));
  addTotal(&Reward::isWater, New<Reward>(CONSTANTS_VALUTE::DROP, 0));
  addTotal(&Reward::isEarth, New<Reward>(CONSTANTS_VALUTE::ROCK, 0));
  addTotal(&Reward::isWood, New<Reward>(CONSTANTS_CHESTS::WOOD));
  addTotal(&Reward::isGift, New<Reward>(CONSTANTS_CHESTS::GIFT));
  addTotal(&Reward::isSilver, New<Reward>(CONSTANTS_CHESTS::SILVER));
  addTotal(&Reward::isGold, New<Reward>(CONSTANTS_CHESTS::GOLD));
  addTotal(&Reward::isBoss, New<Reward>(CONSTANTS_CHESTS::FINAL));
  addTotal(&Reward::isEpic, New<Reward>(CONSTANTS_CHESTS::EPIC));
  addTotal(&Reward::isLegendary, New<Reward>(CONSTANTS_CHESTS::LEGENDARY));
  return totals;
}
