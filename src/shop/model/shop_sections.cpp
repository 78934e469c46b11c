/*
 * Implements the shop's sections and the clock of those whose contents are replaced from time to
 * time. A timed section keeps its start and its duration, from which `refreshSection` works out
 * the time left, and `resetTimeStarted` begins a new round. The daily items and the special offer
 * build on this, and the offer adds purchase terms. Each `Describe` lists the fields of its base
 * before its own.
 */
#include "shop/model/shop_sections.h"

#include <fmt/core.h>

#include "domain/constants/constants_time.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"

ShopSection& ShopSection::changeTitle(std::string newTitle) {
  title = std::move(newTitle);
  return *this;
}

void ShopSection::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  // The title is read from the record's "id" but written out as "title".
  fields.ReadOnly("id", title);
  fields.WriteOnly("title", title);
}

ShopSectionCircle::ShopSectionCircle(const std::string& title, int duration)
    : ShopSection(title), swapable(true), duration(duration) {
  // This copies `duration` into `timeLeft`, so it has to run after the members are initialized.
  resetTimeStarted();
}

std::string ShopSectionCircle::ToString() const {
  return fmt::format("ShopSectionCircle{{swapable={}, timeStarted={}, duration={}, timeLeft={}}}", swapable,
                     timeStarted, duration, timeLeft);
}

ShopSectionCircle& ShopSectionCircle::refreshSection() {
  // A twelve-hour section begun ten hours ago has two hours left, and one that is overdue has 0,
  // not a negative time. A section that is not swapable keeps its old `timeLeft`.
  if (swapable) timeLeft = std::max(host::clock::SecondsUntil(timeStarted + duration), 0);
  return *this;
}

ShopSectionCircle& ShopSectionCircle::resetTimeStarted() {
  timeStarted = host::clock::Now();
  timeLeft = duration;
  return *this;
}

void ShopSectionCircle::Describe(Fields& fields) {
  ShopSection::Describe(fields);
  fields("swapable", swapable);
  fields.Time("timeStarted", timeStarted);
  fields("duration", duration);
  // Written but not read back, since it follows from `timeStarted` and `duration`.
  fields.WriteOnly("timeLeft", timeLeft);
}

ShopSectionItems::ShopSectionItems(ShopRewardList items)
    : ShopSectionCircle("ITEMS", 12 * CONSTANTS_TIME::kHour), items(std::move(items)) {}

std::string ShopSectionItems::ToString() const { return fmt::format("ShopSectionItems{{items={}}}", TextOf(items)); }

// New items always begin a full round, however much of the old one was left.
void ShopSectionItems::swapItems(ShopRewardList newItems) {
  resetTimeStarted();
  items = std::move(newItems);
}

void ShopSectionItems::Describe(Fields& fields) {
  ShopSectionCircle::Describe(fields);
  fields("items", items);
}

void ShopSectionItems::AfterRead() {
  ShopSectionCircle::AfterRead();
  // `Shop::buyItem` and `Shop::getNumberOfFree` call into each entry without a check, so a null
  // must not get past reading.
  RefuseNulls(items, "items");
}

ShopSectionSpecialOffer::ShopSectionSpecialOffer(const std::string& title, double priceIncrement, Ref<Valute> price,
                                                 bool isLockable, RewardList items)
    : ShopSectionCircle(title, CONSTANTS_TIME::kDay),
      items(std::move(items)),
      terms{.price = std::move(price), .isLockable = isLockable, .priceIncrement = priceIncrement} {}

std::string ShopSectionSpecialOffer::ToString() const {
  return fmt::format("ShopSectionSpecialOffer{{items={}, price={}}}", TextOf(items), TextOf(terms.price));
}

// Follows the same rule as a single entry: a lockable offer is sold out, any other may get dearer.
ShopSectionSpecialOffer& ShopSectionSpecialOffer::lockIt() {
  terms.Buy();
  return *this;
}

// If the offer holds several characters, the last one counts. Without any, the name is empty.
std::string ShopSectionSpecialOffer::getCharacter() const {
  std::string equipName;
  for (const Ref<Reward>& item : items) {
    if (item->isCharacter()) equipName = item->getEquipName();
  }
  return equipName;
}

/// Only its icon tells which piece of equipment a skin is: the last word begins with K, G or F.
std::string ShopSectionSpecialOffer::getSkin(char initial) const {
  std::string equipName;
  for (const Ref<Reward>& item : items) {
    // An icon ending in "_G2" has "G2" as its last word and so matches 'G'. As above, a later
    // match replaces an earlier one.
    if (item->isSkin() && strings::Split(item->getIcon(), '_').back().starts_with(initial)) {
      equipName = item->getEquipName();
    }
  }
  return equipName;
}

void ShopSectionSpecialOffer::Describe(Fields& fields) {
  ShopSectionCircle::Describe(fields);
  fields("items", items);
  terms.Describe(fields);
  fields("shopBackground", shopBackground);
  fields("productId", productId);
  fields("description", description);
}

void ShopSectionSpecialOffer::AfterRead() {
  ShopSectionCircle::AfterRead();
  // `getCharacter` and `getSkin` rely on this, as they use every item directly.
  RefuseNulls(items, "items");
}

std::string ShopSectionChests::ToString() const {
  return fmt::format("ShopSectionChests{{rewards={}}}", TextOf(rewards));
}

void ShopSectionChests::Describe(Fields& fields) {
  ShopSection::Describe(fields);
  fields("rewards", rewards);
}

std::string ShopSectionDiamonds::ToString() const {
  return fmt::format("ShopSectionDiamonds{{items={}}}", TextOf(items));
}

void ShopSectionDiamonds::Describe(Fields& fields) {
  ShopSection::Describe(fields);
  // The order matters, because `Shop::getNearestDiamondOffer` picks an entry by its position.
  fields("items", items);
}

std::string ShopSectionParticles::ToString() const {
  return fmt::format("ShopSectionParticles{{rewards={}}}", TextOf(rewards));
}

void ShopSectionParticles::Describe(Fields& fields) {
  ShopSection::Describe(fields);
  // Comes after the base has filled the title from "id", so that the record's own "title" has the
  // last word.
  fields.ReadOnly("title", title);
  fields("rewards", rewards);
}
