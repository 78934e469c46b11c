/*
 * Holds the life of a slot chest, from waiting through a timed opening to finished and opened, and
 * answers questions about its type and place. The remaining time is worked out from the start
 * moment and the duration; timeLeft only keeps the last result. Nothing counts down by itself: an
 * opening ends when refresh is called, directly or through getTimeLeft or reduceTime. Prices,
 * texts and colours come from ChestTraits by type, while positions depend on the slot id.
 */
#include "chests/model/chest.h"

#include <fmt/core.h>

#include "chests/model/chest_traits.h"
#include "chests/model/constants_chests.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_time.h"
#include "domain/constants/translation_defaults.h"
#include "domain/model/exceptions.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"

namespace {

constexpr int kDisplayChestSlots = 3;
constexpr int kTutorialChests = 10;

}  // namespace

// The list has three entries for display but the size in use is 0, so getSlot throws for every
// row. Type "gold" gets the icon "gold_chest".
Chest::Chest(const std::string& type)
    : ChestBase("", "", type, "", type + "_chest", 0, RewardList(kDisplayChestSlots)) {}

Chest::Chest(const std::string& slotId, std::string type, std::string description, std::string icon, int duration,
             std::string belt, RewardList rewards)
    : ChestBase(slotId, slotId, std::move(type), std::move(description), std::move(icon), 0, std::move(rewards)),
      duration(duration),
      belt(std::move(belt)) {}

bool Chest::Equals(const Ref<const BaseObject>& other) const {
  return other && other.To<const Chest>()->getSlotId() == getSlotId();
}

Chest& Chest::setFinished(bool value) {
  finished = value;
  return *this;
}

Chest& Chest::setOpened(bool value) {
  opened = value;
  return *this;
}

Chest& Chest::setTimeLeft(int value) {
  timeLeft = value;
  return *this;
}

// A waiting chest has no meaningful timeLeft yet, so the duration stands in. With a duration of
// 3600 it reports 3600 before the start and 3000 ten minutes after it.
int Chest::getTimeLeft() { return active || finished || opened ? refresh().timeLeft : duration; }

Chest& Chest::refresh() {
  if (!active) return *this;

  // The clamp covers a chest looked at late: started at 1000 for 60 seconds, it has 15 left at
  // 1045, and at 1070 the result of -10 becomes 0 and finishes it.
  timeLeft = std::max(host::clock::SecondsUntil(timeStarted + duration), 0);
  if (timeLeft == 0) {
    active = false;
    finished = true;
  }
  return *this;
}

Chest& Chest::startChestChanneling() {
  timeStarted = host::clock::Now();
  timeLeft = duration;
  active = true;
  return *this;
}

Chest& Chest::openChest() {
  active = false;
  opened = true;
  timeLeft = 0;
  return *this;
}

// Moves the start back and leaves the duration alone. With 100 seconds left, a bonus of 120
// finishes the chest at once. On a chest that is not active it has no lasting effect, because
// starting the opening sets timeStarted anew.
Chest& Chest::reduceTime(int bonus) {
  timeStarted -= bonus;
  return refresh();
}

int Chest::getSlotSizeByType() const { return ChestTraits::Of(getType()).rewardSlots; }

int Chest::returnUnlockAmount() const { return ChestTraits::Of(getType()).diamonds; }

// Cuts the type at the underscore before the lookup, unlike the diamond price, which looks up the
// whole type.
int Chest::returnUnlockAmountKey() const { return returnUnlockAmountKey(strings::Piece(getType(), '_', 0)); }

int Chest::returnUnlockAmountKey(std::string_view type) { return ChestTraits::Of(type).keys; }

bool Chest::isUpgradeable() const {
  return strings::IsOneOf(getType(), {CONSTANTS_CHESTS::SILVER, CONSTANTS_CHESTS::GOLD});
}

bool Chest::isTutorialChest() const {
  for (int number = 1; number <= kTutorialChests; ++number) {
    // Compares the whole id, so "silver_10" counts but "silver_11" does not.
    if (id == fmt::format("silver_{}", number)) return true;
  }
  return false;
}

bool Chest::isNewBelt() const { return id == "0" && belt == CONSTANTS::BELT_YELLOW; }

// Does not refresh, so an opening whose time has run out still reads as active until refresh or
// getTimeLeft is called.
std::string Chest::getChestState() const {
  if (active) return "Slot_Button_Open_Now";
  return finished || opened ? "Slot_Button_Open" : "Slot_Button_Unlock";
}

std::string Chest::GetOfferOpenText() {
  const std::string time = CONSTANTS_TIME::CalcuateTime(getTimeLeft(), CONSTANTS_TIME::Format::H_Min);
  return fmt::format("{} <color=#BCBCBCFF>{}</color> ", TranslationDefaults::lblUnlockTime, time);
}

std::string Chest::GetUnlockEarlyText() const { return fmt::format("{}?", TranslationDefaults::lblUnlockEarlier); }

std::string Chest::getChestDefinition() const { return ChestTraits::Of(getType()).definition; }

FontID Chest::returnShopFontByType() const { return ChestTraits::Of(getType()).shopFont; }

std::string Chest::getTitleShopChests() const {
  const char* const title = ChestTraits::Of(getType()).shopTitle;
  // A type without a shop title of its own shows its type word.
  return title ? title : getType();
}

Color Chest::getColorShopChests() const { return ChestTraits::Of(getType()).shopColor; }

std::string Chest::getDescription() const { return ChestTraits::Of(getType()).shopDescription; }

Vec3 Chest::getMainMenuTransform() const { return ChestTraits::Of(getType()).inMainMenu; }

Vec3 Chest::getWinScreenProperties() const { return ChestTraits::Of(getType()).onWinScreen; }

float Chest::getPosition() const {
  const std::string& slot = getSlotId();
  if (slot == "0") return -387;
  if (slot == "1") return -130;
  if (slot == "2") return 129;
  if (slot == "3") return 385;
  if (slot == CONSTANTS::FREE_CHEST_ID) return 415;
  throw NotSupportedTypeException(slot);
}

float Chest::getActionPosition() const {
  // The free chest is refused here, although getPosition accepts it.
  if (!strings::IsOneOf(getSlotId(), {"0", "1", "2", "3"})) throw NotSupportedTypeException(getSlotId());
  return 0;
}

void Chest::Describe(Fields& fields) {
  ChestBase::Describe(fields);
  fields("active", active);
  fields("finished", finished);
  fields("duration", duration);
  fields.Time("timeStarted", timeStarted);
  fields("timeLeft", timeLeft);
  fields("opened", opened);
  fields("belt", belt);
}
