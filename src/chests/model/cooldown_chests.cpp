/*
 * Runs the cooldowns of free and medal chests and sorts, counts and tests collections of them. A
 * cooldown is kept as the time of the last taking plus a length, and the seconds left are worked
 * out from the clock on refresh and stored. Free chests refresh themselves whenever their time
 * left is asked for, while medal chests return the stored value until something refreshes them.
 * Restarting a chest swaps its rewards and sets both the time and the stored seconds.
 */
#include "chests/model/cooldown_chests.h"

#include <map>

#include "chests/model/constants_chests.h"
#include "domain/constants/constants_time.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"

namespace {

/// The medal bar's picture is not linear: the first medal takes a large share of it.
constexpr int kFullBarMedals = 10;
constexpr float kFirstMedalFill = 0.423f;
// Two medals fill 0.423 + 0.062 = 0.485 of the bar and nine fill 0.423 + 8 * 0.062 = 0.919; the
// tenth jumps to 1.
constexpr float kFurtherMedalFill = 0.062f;

/// Each time is read once, so that the clock cannot tick between two comparisons.
template <class T>
void SortByTimeLeft(std::vector<Ref<T>>& chests, bool descending) {
  // A multimap keeps chests with equal times, in their old order; the reversal for a descending
  // sort turns that order round too.
  std::multimap<int, Ref<T>> byTimeLeft;
  for (const Ref<T>& chest : chests) byTimeLeft.emplace(chest->getTimeLeft(), chest);

  chests.clear();
  for (const auto& [timeLeft, chest] : byTimeLeft) chests.push_back(chest);
  if (descending) std::ranges::reverse(chests);
}

}  // namespace

CooldownChest::CooldownChest(const std::string& slotId, std::string type, std::string description, std::string icon,
                             int duration, RewardList rewards)
    : ChestBase(slotId, slotId, std::move(type), std::move(description), std::move(icon), 0, std::move(rewards)),
      duration(duration) {}

void CooldownChest::Describe(Fields& fields) {
  ChestBase::Describe(fields);
  fields("duration", duration);
  fields.Time("lastFreeChest", lastFreeChest);
  fields("timeLeft", timeLeft);
}

// The clamp keeps an expired cooldown at 0 instead of an ever lower negative number.
void CooldownChest::refreshCooldown() { timeLeft = std::max(host::clock::SecondsUntil(lastFreeChest + duration), 0); }

// Slots beyond the end of the new rewards keep what they had. The conversion comes after the
// replacement because it has to work on the new rewards, and the stored seconds are set here so
// that getters are right without a refresh.
void CooldownChest::restart(std::string_view element, const RewardList& newRewards) {
  for (int row = 0; row < std::ssize(newRewards); ++row) changeReward(row, newRewards[row]);
  convertChestRewards(element);
  lastFreeChest = host::clock::Now();
  timeLeft = duration;
}

// Works on the stored seconds, so refresh first. With a duration of 3600 and 900 seconds left it
// gives 1 - 0.25 = 0.75.
float CooldownChest::getCooldownFill() const {
  if (timeLeft <= 0) return 1;
  // A cooldown of no length that the server still reports as running shows an empty bar, not an endless one.
  return duration > 0 ? 1 - float(timeLeft) / float(duration) : 0;
}

ChestFree::ChestFree(const std::string& slotId, std::string type, std::string description, std::string icon,
                     RewardList rewards)
    : CooldownChest(slotId, std::move(type), std::move(description), std::move(icon), CONSTANTS_TIME::kHour,
                    std::move(rewards)) {}

ChestFree& ChestFree::refreshFreeChest() {
  refreshCooldown();
  return *this;
}

ChestFree& ChestFree::restartFreeChest(std::string_view element, const RewardList& newRewards) {
  restart(element, newRewards);
  return *this;
}

ChestMedal::ChestMedal(const std::string& slotId, std::string type, std::string description, std::string icon,
                       RewardList rewards)
    : CooldownChest(slotId, std::move(type), std::move(description), std::move(icon), 0, std::move(rewards)) {}

ChestMedal& ChestMedal::refreshMedalChest() {
  refreshCooldown();
  return *this;
}

// Clearing the opened flag puts the chest back among the closed ones for sorting.
ChestMedal& ChestMedal::restartMedalChest(std::string_view element, const RewardList& newRewards) {
  restart(element, newRewards);
  opened = false;
  return *this;
}

// The request for the cooldown must be handled first, since its -1 would otherwise go into the
// medal formula. The medal path refreshes the cooldown through canOpenMedalChest and shows an
// empty bar while it runs; the cooldown path does not refresh.
float ChestMedal::getFillAmount(int medalsForMedalChest) {
  if (medalsForMedalChest == kCooldownFill) return getCooldownFill();
  if (medalsForMedalChest == 0 || !canOpenMedalChest()) return 0;
  if (medalsForMedalChest == kFullBarMedals) return 1;
  return kFirstMedalFill + (float(medalsForMedalChest) - 1) * kFurtherMedalFill;
}

ChestMedal& ChestMedal::open() {
  opened = true;
  return *this;
}

void ChestMedal::Describe(Fields& fields) {
  CooldownChest::Describe(fields);
  fields("medalBorder", medalBorder);
  fields("opened", opened);
}

FreeChests& FreeChests::refresh() {
  for (const Ref<ChestFree>& chest : *this) chest->refreshFreeChest();
  return *this;
}

FreeChests& FreeChests::sortByTimeLeft(bool descending) {
  SortByTimeLeft(getCollection(), descending);
  return *this;
}

// The test refreshes each chest as it goes, so no call to refresh is needed before, and the stored
// times change although the collection is const.
int FreeChests::getCountOfAvaiable() const {
  return int(std::ranges::count_if(*this, [](const Ref<ChestFree>& chest) {
    return chest->canGetFreeChest() &&
           !strings::IsOneOf(chest->getType(), {CONSTANTS_CHESTS::WOOD, CONSTANTS_CHESTS::GIFT});
  }));
}

MedalChests& MedalChests::refresh() {
  for (const Ref<ChestMedal>& chest : *this) chest->refreshMedalChest();
  return *this;
}

// The partition keeps the order within both groups, and then the opened group is reversed: closed
// A, opened B, opened C becomes C, B, A. The time sort, used when none is opened, reads stored
// seconds, so refresh first.
MedalChests& MedalChests::sortByTimeLeft(bool biggerToSmaller) {
  List& chests = getCollection();
  const auto firstClosed = std::ranges::stable_partition(chests, &ChestMedal::isOpened).begin();
  if (firstClosed == chests.begin()) {
    SortByTimeLeft(chests, biggerToSmaller);
  } else {
    std::reverse(chests.begin(), firstClosed);
  }
  return *this;
}

int MedalChests::getCountOfAvaiable() const {
  return int(std::ranges::count_if(*this, &ChestMedal::canOpenMedalChest));
}

// The medals are read once and compared with each chest's own border, after that chest's cooldown
// is found to be over. An empty collection gives false.
bool MedalChests::canGetAndOpenMedalChest() const {
  const int medals = MDomainCache::player->getMedalsForMedalChest();
  return std::ranges::any_of(*this, [&](const Ref<ChestMedal>& chest) { return chest->canGetMedalChest(medals); });
}

// A tutorial chest that is still cooling down does not count as one.
bool MedalChests::noTutorialChests() const {
  return std::ranges::none_of(
      *this, [](const Ref<ChestMedal>& chest) { return chest->isTutorial() && chest->canOpenMedalChest(); });
}
