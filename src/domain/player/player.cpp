// The player's record, counters, belt and equipment.
#include "domain/player/player.h"

#include <algorithm>

#include "domain/constants/constants.h"
#include "domain/items/set_colors.h"
#include "host/core/string_utils.h"
#include "items/model/character.h"
#include "items/model/my_abilities.h"

namespace {

constexpr int kStartKeys = 5;
constexpr int kStartKeyDuration = 30;
constexpr int kTutorialMedals = 5;

}  // namespace

// The base is initialized before the members, so it is given a copy of `playerId` before the
// member's initializer moves the parameter away. Inside the body the bare parameter names refer to
// moved-from strings, which is why the country is read through `this->`.
Player::Player(std::string playerId, std::string name, std::string idCharacter, std::string countryName,
               int myRankInCountry, std::string platform)
    : FighterBase(playerId, std::nullopt, nullptr),
      playerId(std::move(playerId)),
      name(std::move(name)),
      myRankInCountry(myRankInCountry),
      idCharacter(std::move(idCharacter)),
      activeAbilities(CONSTANTS::START_ABILITIES_FULL.begin(), CONSTANTS::START_ABILITIES_FULL.end()),
      blockCost(CONSTANTS::BLOCK_COST.begin(), CONSTANTS::BLOCK_COST.end()),
      spark(CONSTANTS::START_SPARK),
      drop(CONSTANTS::START_DROP),
      leaf(CONSTANTS::START_LEAF),
      rock(CONSTANTS::START_ROCK),
      diamond(CONSTANTS::START_DIAMOND),
      key(kStartKeys),
      maxKeys(kStartKeys),
      keyDuration(kStartKeyDuration),
      countryName(std::move(countryName)),
      lastBelt(CONSTANTS::BELT_IDS.front()),
      belt(CONSTANTS::BELT_WHITE),
      activePresetId("0"),
      platform(std::move(platform)) {
  calculateFlag();
  calculatePreviewName();
  // Until it is calculated again, a new player's country is cut as short as a name.
  previewCountryName = Shortened(this->countryName, kLongestName);
}

// The id is held twice, here and in the fighter base, and both have to change together, just as
// the constructor sets both.
Player& Player::changePlayerId(const std::string& newId) {
  playerId = newId;
  setId(newId);
  return *this;
}

// The new name is stored first, so that the short name and the flag are recalculated with it in
// place.
Player& Player::changeCountry(std::string newCountryName) {
  countryName = std::move(newCountryName);
  calculatePreviewCountryName();
  return calculateFlag();
}

Player& Player::increaseWins() {
  // The counters go through `ClampedSum` because a plain `+` that overflows an int is undefined
  // behavior.
  wins = ClampedSum(wins, 1);
  return *this;
}

Player& Player::increaseLosses() {
  losses = ClampedSum(losses, 1);
  return *this;
}

Player& Player::increaseTimesLoggedIn() {
  timesLogged = ClampedSum(timesLogged, 1);
  return *this;
}

int Player::getTotalGames() const { return ClampedSum(wins, losses); }

Player& Player::increaseMedals(int count) {
  medals = ClampedSum(medals, count);
  return *this;
}

void Player::increaseMedalsForMedalChest(int count) { medalsForMedalChest = ClampedSum(medalsForMedalChest, count); }

Player& Player::consumeMedalsForMedalChest(int count) {
  medalsForMedalChest = ClampedDifference(medalsForMedalChest, count);
  return *this;
}

// Counted against the total noted when the week began, so the running total never needs a reset:
// 120 medals with a start of 100 give 20. The season's count below works the same way from its own
// starting total.
int Player::getMyThisWeekMedals() const { return ClampedDifference(medals, thisWeekStartMedals); }

int Player::getMyThisSeasonMedals() const { return ClampedDifference(medals, seasonOneMedals); }

Player& Player::setRanks(int myPlayerRank, int countryRank) {
  myRank = myPlayerRank;
  myCountryRank = countryRank;
  return *this;
}

std::string Player::getBeltUpperCase() const { return strings::Capitalized(belt); }

std::string Player::getNextBeltUpperCase() const { return strings::Capitalized(CONSTANTS::getNextBelt(belt)); }

Color Player::GetNextBeltColor() const { return ItemSetColor(CONSTANTS::getNextBelt(belt)); }

bool Player::isWhiteBelt() const { return belt == CONSTANTS::BELT_WHITE; }

bool Player::playerLowLvl() const { return isWhiteBelt() || belt == CONSTANTS::BELT_YELLOW; }

// Holds for 0 to 4 medals and ends with the fifth.
bool Player::isTutorialPhase() const { return medals < kTutorialMedals; }

bool Player::hasPresets() const { return CONSTANTS::isOverBelt(CONSTANTS::BELT_ORANGE, belt); }

bool Player::hasSpecialOffer() const { return CONSTANTS::isOverBelt(CONSTANTS::BELT_ORANGE, belt); }

Player& Player::getNewBelt() {
  // `lastBelt` holds a belt's id while `belt` holds its word, hence the step through
  // `getNextBeltId`. This line leaves `belt` as it is and notes only the belt that follows it.
  lastBelt = CONSTANTS::getNextBeltId(CONSTANTS::getNextBelt(belt));
  return calculateOther();
}

void Player::setBeltBorders(int bottom, int top) {
  beltBottomBorder = bottom;
  beltTopBorder = top;
}

Player& Player::setElement(std::string newElement) {
  element = std::move(newElement);
  return *this;
}

// The character must not be null. Its derived values are calculated before it is handed to the
// fighter, and its id and element are copied into this record because those two are what
// `Describe` saves.
Player& Player::equipCharacter(const Ref<Character>& character) {
  character->calculateOther();
  idCharacter = character->getId();
  element = character->getElement();
  setCharacter(character);
  return *this;
}

Player& Player::swapAbility(const Ref<Ability>& ability, int row) {
  // The slot is looked up before anything is assigned, and `at` checks the row in both lists. A
  // row outside either one therefore throws with the equipped ability and its id both unchanged.
  Ref<Ability>& slot = getAbilities().at(row);
  activeAbilities.at(row) = ability->getId();
  slot = ability;
  return *this;
}

Player& Player::swapAbility(const Ref<Ability>& ability, std::string_view rowstring) {
  // Empty text means the first slot, row 0. Other text has to be a number, as `value()` throws
  // when there is none.
  return swapAbility(ability, rowstring.empty() ? 0 : strings::ToInt(rowstring).value());
}

bool Player::hasActiveAbility(std::string_view moveId) const {
  // Equipped ids name single copies, so a move is found by building the id of each possible copy,
  // from 0 to `kMaxCopies - 1`, and looking for it in the list.
  for (int row = 0; row < AbilitySlot::kMaxCopies; ++row) {
    if (hasActiveAbilityFullId(Ability::CopyId(moveId, row))) return true;
  }
  return false;
}

// Asks for this very copy among the equipped abilities, whereas the overload above accepts any
// copy of the move and consults the list of ids.
bool Player::hasActiveAbility(const Ref<Ability>& abilityForEquiping) const {
  return bool(findEquippedAbility(abilityForEquiping->getId()));
}

bool Player::hasActiveAbilityFullId(std::string_view copyId) const {
  return std::ranges::find(activeAbilities, copyId) != activeAbilities.end();
}

bool Player::hasActiveAbilities(const std::vector<std::string>& moveIds) const {
  // An empty list of moves counts as fully equipped.
  return std::ranges::all_of(moveIds, [&](const std::string& moveId) { return hasActiveAbility(moveId); });
}

// Rebuilds the ability objects from the ids in `activeAbilities`. It is needed after those ids are
// loaded or edited through `getActiveAbilities`, since only `swapAbility` updates ids and objects
// together.
Player& Player::calculateActiveAbilities(const Ref<MyAbilities>& myAbilities) {
  setAbilities(myAbilities->getAbilities(activeAbilities));
  return *this;
}

// A copy that is not equipped is passed over silently. The ability is recalculated after the
// enchantment is set, so that the calculation sees the new state; removing one below follows the
// same order.
void Player::enchantActiveAbility(std::string_view copyId, std::string_view enchantType) {
  if (const Ref<Ability> ability = findEquippedAbility(copyId)) {
    ability->enchant(enchantType);
    ability->calculateOther();
  }
}

void Player::disEnchantActiveAbility(std::string_view copyId) {
  if (const Ref<Ability> ability = findEquippedAbility(copyId)) {
    ability->disenchant();
    ability->calculateOther();
  }
}

int Player::activeEnchanted() const {
  // Dereferences every ability without a null check, so the count runs over `equippedAbilities()`
  // and not over the raw slots, where one may be empty.
  const auto isEnchanted = [](const Ref<Ability>& ability) { return ability->isEnchanted(); };
  return int(std::ranges::count_if(equippedAbilities(), isEnchanted));
}

// The list starts at level 1, so the level is clamped to 1 through the maximum and then lowered by
// one. With ten costs, level 0 reads index 0, level 3 reads index 2 and level 12 reads index 9.
// The list needs at least one cost, or `at` throws.
int Player::getBlockCost() const { return blockCost.at(std::max(std::min(getBlockLvl(), getBlockMax()), 1) - 1); }

// The keys are the stored format, so renaming one loses its value in existing records. The element
// values, the bars' numbers and the first-time flags are not listed, so they begin at their
// defaults in every loaded player.
void Player::Describe(Fields& fields) {
  FighterBase::Describe(fields);
  fields("playerId", playerId);
  fields("name", name);
  fields("myRank", myRank);
  fields("myCountryRank", myCountryRank);
  fields("myRankInCountry", myRankInCountry);
  fields("wins", wins);
  fields("losses", losses);
  fields("idCharacter", idCharacter);
  fields("activeAbilities", activeAbilities);
  fields("blockCost", blockCost);
  fields("spark", spark);
  fields("drop", drop);
  fields("leaf", leaf);
  fields("rock", rock);
  fields("diamond", diamond);
  fields("key", key);
  fields("maxKeys", maxKeys);
  fields("keyOnTimer", keyOnTimer);
  // Goes through `Time` so that a remote moment is refused on loading, before any reckoning with
  // it can overflow. `lastFreeChestTime` is treated alike.
  fields.Time("lastKey", lastKey);
  fields("keyDuration", keyDuration);
  fields("currentTimeKey", currentTimeKey);
  fields("freeChestSlot", freeChestSlot);
  fields.Time("lastFreeChestTime", lastFreeChestTime);
  fields("freeChestTimeLeft", freeChestTimeLeft);
  fields("medals", medals);
  fields("medalsForMedalChest", medalsForMedalChest);
  fields("timesLogged", timesLogged);
  fields("countryName", countryName);
  fields("lastBelt", lastBelt);
  fields("lastChest", lastChest);
  fields("element", element);
  fields("lvl", lvl);
  fields("belt", belt);
  // Derived values such as this one are saved and loaded as they stand, so a loaded player shows
  // the stored ones until they are calculated again.
  fields("flag", flag);
  fields("numberOfProgression", numberOfProgression);
  fields("perfrectBlockDistanceBonus", perfrectBlockDistanceBonus);
  fields("perfrectBlockSpeedBonus", perfrectBlockSpeedBonus);
  fields("previewName", previewName);
  fields("previewCountryName", previewCountryName);
  fields("claimedBetaReward", claimedBetaReward);
  fields("isBetaTester", isBetaTester);
  fields("isBetaHallOfFame", isBetaHallOfFame);
  fields("activePresetId", activePresetId);
  fields("beltBottomBorder", beltBottomBorder);
  fields("beltTopBorder", beltTopBorder);
  fields("medalsCountForNextLvl", medalsCountForNextLvl);
  fields("medalsInNewLvl", medalsInNewLvl);
  fields("platform", platform);
  fields("fbConnected", fbConnected);
  fields("fbId", fbId);
  fields("fbName", fbName);
  fields("fbGender", fbGender);
  fields("fbEmail", fbEmail);
  fields("thisWeekStartMedals", thisWeekStartMedals);
  fields("seasonOneMedals", seasonOneMedals);
}
