/*
 * Works out what a character wears and what that adds to its stats. The ids of the worn skins are
 * the record, and the skin objects are a cache resolved from them on demand. Default skins come
 * from the character's own list and others from the player's skins, with the whole catalogue as
 * the fallback. Swapping a skin has to change both ids and objects, or the next rebuild would undo
 * it.
 */
#include "items/model/character.h"

#include <algorithm>

#include "customization/model/set_sections.h"
#include "domain/constants/constants.h"
#include "domain/constants/sprite_names.h"
#include "domain/domain_cache.h"
#include "host/core/string_utils.h"
#include "items/model/skins.h"

namespace {

// One each for kimono, gloves, feet and belt.
constexpr std::size_t kWornSkins = 4;

// Gives nothing while the player's skins are not loaded, which leaves an empty place in the worn
// list for `getEquipedSkin` to notice.
Ref<Skin> FindOwned(std::string_view id) { return MDomainCache::mySkins ? MDomainCache::mySkins->find(id) : nullptr; }

Ref<Skin> FindInCatalogue(std::string_view id) {
  return MDomainCache::allSkins ? MDomainCache::allSkins->findItem(id) : nullptr;
}

}  // namespace

Character::Character(const std::string& id, std::string name)
    : ItemCard({.id = id, .name = std::move(name), .itemType = ToString(ItemType::CHARACTER), .setColor = "white"},
               CONSTANTS::BELT_WHITE),
      idCharacter(id) {}

Character::Character(const Character& source)
    : ItemCard(source),
      idCharacter(source.idCharacter),
      icon(source.icon),
      wardrobe(source.wardrobe),
      equipName(source.equipName),
      countryName(source.countryName),
      defaultKimono(source.defaultKimono),
      defaultGloves(source.defaultGloves),
      defaultFeet(source.defaultFeet) {
  // Resolves the outfit now if the source has not done so yet.
  if (wardrobe->activeSkinsObj.empty()) calculateActiveSkins();
}

// A name of two words is split over the two lines: "First Last" gives the title "Last" and the
// subtitle "First". A single word is the title, with no subtitle.
std::string Character::getDisplayTitle() const {
  return strings::Contains(name, " ") ? strings::Piece(name, ' ', 1) : name;
}

std::string Character::getDisplaySubTitle() const {
  return strings::Contains(name, " ") ? strings::Piece(name, ' ', 0) : "";
}

// Kimono, gloves and feet add to the character's own stat, but the belt does not. An empty place
// adds nothing.
double Character::getCurrentStat(std::string_view type) const {
  double stat = ItemCard::getCurrentStat(type);
  for (const Ref<Skin>& skin : {getKimono(), getGloves(), getFeet()}) {
    if (skin) stat += skin->getCurrentStat(type);
  }
  return stat;
}

std::string Character::getCountryFlag() const {
  return countryName.empty() ? "Serbia" : sprite_names::FlagOf(countryName);
}

bool Character::isWhiteDefault() const { return defaultFeet == CONSTANTS_SKINS::WHITE_FEET_ID; }

bool Character::isTornDefault() const { return defaultFeet == CONSTANTS_SKINS::TORN_FEET_ID; }

// Stores a new skin bound to this character, so the binding does not touch the one passed in.
// `addSkins` stores the given skins themselves.
Character& Character::addSkin(const Ref<Skin>& skinToBind) {
  if (!Skins(getSkins()).exists(skinToBind)) {
    wardrobe->skins.push_back(New<Skin>(*skinToBind)->bindTo(getId(), icon));
  }
  return *this;
}

void Character::addSkins(const SkinList& list) {
  for (const Ref<Skin>& skin : list) {
    // The list is consulted again for each skin, so a repeat within `list` is caught as well.
    if (!Skins(getSkins()).exists(skin)) wardrobe->skins.push_back(skin);
  }
}

// Goes by the ids, so it needs no resolved skin objects.
bool Character::hasEquipedSkin(std::string_view idSkin) const {
  return std::ranges::find(getActiveSkins(), idSkin) != getActiveSkins().end();
}

const Character::SkinList& Character::getActiveSkinsObj() const {
  if (wardrobe->activeSkinsObj.empty()) resolveWornSkins(FindOwned);
  return wardrobe->activeSkinsObj;
}

// Rebuilds the objects even when some are cached, which is needed after the ids or the player's
// skins change.
Character& Character::calculateActiveSkins() {
  resolveWornSkins(FindOwned);
  return *this;
}

Character& Character::calculateActiveSkinsAllSkins() {
  resolveWornSkins(FindInCatalogue);
  return *this;
}

// One empty place makes the whole outfit resolve again from the catalogue, so skins that the
// player does not own can still be shown. The result stays cached for later calls.
Ref<Skin> Character::getEquipedSkin(std::string_view type) const {
  if (std::ranges::any_of(getActiveSkinsObj(), std::logical_not())) resolveWornSkins(FindInCatalogue);
  return getSkinToUnequip(type);
}

Ref<Skin> Character::getKimono() const { return getEquipedSkin(CONSTANTS_SKINS::KIMONO); }

Ref<Skin> Character::getGloves() const { return getEquipedSkin(CONSTANTS_SKINS::GLOVES); }

Ref<Skin> Character::getFeet() const { return getEquipedSkin(CONSTANTS_SKINS::FEET); }

Ref<Skin> Character::getEquipedBelt() const { return getEquipedSkin(CONSTANTS_SKINS::BELT); }

// Skips empty places and, unlike `getEquipedSkin`, does not turn to the catalogue.
Ref<Skin> Character::getSkinToUnequip(std::string_view type) const {
  for (const Ref<Skin>& skin : getActiveSkinsObj()) {
    if (skin && skin->isType(type)) return skin;
  }
  return nullptr;
}

// `worn` refers to the cached list itself, so the search below sees the rebuilt contents. A skin
// that is not worn gives -1.
int Character::getIndexOfEquipedSkin(std::string_view idOff) const {
  const SkinList& worn = wardrobe->activeSkinsObj;
  if (worn.size() != kWornSkins) resolveWornSkins(FindOwned);

  const auto isWanted = [&](const Ref<Skin>& skin) { return skin && skin->getIdSkin() == idOff; };
  const auto found = std::ranges::find_if(worn, isWanted);
  return found == worn.end() ? -1 : int(found - worn.begin());
}

// Nothing changes if the old skin is not worn. The new object takes the old one's place, but its
// id goes to the end: swapping b for x in a, b, c, d leaves objects a, x, c, d and ids a, c, d, x.
// Look worn skins up by type or id, not by matching positions.
Character& Character::swapSkin(std::string idOff, std::string idOn, Ref<Skin> skin) {
  const int index = getIndexOfEquipedSkin(idOff);
  if (index < 0) return *this;

  wardrobe->activeSkinsObj[index] = std::move(skin);
  std::erase(wardrobe->activeSkins, idOff);
  wardrobe->activeSkins.push_back(std::move(idOn));
  return *this;
}

// Puts the default of the same type in the place of `skin`. A belt has no default, so it stays on.
void Character::equipDefault(const Ref<Skin>& skin) {
  const auto swapFor = [&](const std::string& defaultId) {
    swapSkin(skin->getId(), defaultId, Skins(getSkins()).find(defaultId));
  };
  if (skin->isGloves()) {
    swapFor(defaultGloves);
  } else if (skin->isFeet()) {
    swapFor(defaultFeet);
  } else if (skin->isKimono()) {
    swapFor(defaultKimono);
  }
}

void Character::Describe(Fields& fields) {
  ItemCard::Describe(fields);
  fields("idCharacter", idCharacter);
  fields("icon", icon);
  fields("activeSkins", wardrobe->activeSkins);
  fields("activeSkinsObj", wardrobe->activeSkinsObj);
  fields("skins", wardrobe->skins);
  fields("equipName", equipName);
  fields("countryName", countryName);
  fields("defaultKimono", defaultKimono);
  fields("defaultGloves", defaultGloves);
  fields("defaultFeet", defaultFeet);
}

void Character::AfterRead() {
  itemType = ToString(ItemType::CHARACTER);
  beltIndex = CONSTANTS::IndexOf(CONSTANTS::BELTS, belt);
  ItemCard::AfterRead();
  // `resolveWornSkins` dereferences these skins without a test, so nulls have to be refused before
  // anyone asks for the outfit.
  RefuseNulls(getSkins(), "skins");
}

// A default id adds the character's own skins with that id, possibly none, while any other id adds
// exactly one entry, which may be null. The list can thus be shorter than four, which
// `getIndexOfEquipedSkin` checks for. It is built aside and replaces the old one whole.
void Character::resolveWornSkins(Ref<Skin> (*find)(std::string_view id)) const {
  SkinList worn;
  for (const std::string& skinId : getActiveSkins()) {
    if (CONSTANTS_SKINS::isDefault(skinId)) {
      const auto isNamed = [&](const Ref<Skin>& skin) { return skin->getId() == skinId; };
      std::ranges::copy_if(getSkins(), std::back_inserter(worn), isNamed);
    } else {
      worn.push_back(find(skinId));
    }
  }
  wardrobe->activeSkinsObj = std::move(worn);
}
