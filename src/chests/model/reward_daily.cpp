/*
 * Decides what the tile of a day shows, whether the day is open to a player and how long the next
 * claim takes. The display methods prefer the fixed reward, then the prize that AfterRead() drew
 * from the weighted list, then an empty value. The track itself asks its days whether one can be
 * claimed.
 */
#include "chests/model/reward_daily.h"

#include <fmt/core.h>

#include "domain/constants/constants.h"
#include "domain/constants/constants_time.h"
#include "host/core/calendar.h"

bool RewardDaily::isBeltCondition(std::string_view myBelt) const {
  if (beltCondition.empty() || beltCondition == CONSTANTS::BELT_WHITE) return true;
  // Belts are compared by their position in BELTS, so that list must run from lowest to highest.
  return CONSTANTS::IndexOf(CONSTANTS::BELTS, myBelt) >= CONSTANTS::IndexOf(CONSTANTS::BELTS, beltCondition);
}

Ref<RandomRewardAll> RewardDaily::getRandomReward() const {
  if (!randomReward || randomReward->isNull()) return nullptr;
  return randomReward->getAt(randomReward->generateRewardIndex());
}

std::string RewardDaily::getIcon() const {
  if (reward) return reward->getIcon();
  return rewardRandom ? rewardRandom->getIcon() : "";
}

std::string RewardDaily::getDisplayTitle() const {
  // The rarity word, not the reward's own title: getShopBGIcon() appends it to "Shop_Item_", and a
  // drawn prize answers with a rarity label too.
  if (reward) return reward->getRareness();
  return rewardRandom ? rewardRandom->getDisplayTitle() : "";
}

std::string RewardDaily::getDisplaySubtitle() const {
  if (reward) return reward->getDisplaySubtitle();
  return rewardRandom ? rewardRandom->getDisplaySubtitle() : "";
}

int RewardDaily::getCount() const {
  if (reward) return reward->getCount();
  return rewardRandom ? rewardRandom->getCount() : 0;
}

Color RewardDaily::getRarityColor() const {
  if (reward) return reward->getRarityColor();
  return rewardRandom ? rewardRandom->getRarityColor() : CONSTANTS::COLOR_COMMON;
}

// The drawn prize is not part of the record, as AfterRead() makes it from randomReward.
void RewardDaily::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("rewardRow", rewardRow);
  fields("claimed", claimed);
  fields("canClaim", canClaim);
  fields("beltCondition", beltCondition);
  fields("reward", reward);
  fields("randomReward", randomReward);
}

std::string RewardsDaily::getNextTime() const {
  const auto lastClaim = host::calendar::Parse(lastTimeClaimedReward);
  const auto lastLogin = host::calendar::Parse(lastTimeLogged);
  if (!lastClaim || !lastLogin) return "";

  // One day after the claim, seen from the login: a login one hour after the claim leaves 23
  // hours, shown as "23h".
  const std::int64_t seconds = *lastClaim + CONSTANTS_TIME::kDay - *lastLogin;
  if (seconds > CONSTANTS_TIME::kHour) return fmt::format("{}h", CONSTANTS_TIME::ReturnHours(seconds));
  if (seconds < CONSTANTS_TIME::kHour && seconds > CONSTANTS_TIME::kMinute) {
    return fmt::format("{}m", CONSTANTS_TIME::ReturnMinutes(seconds));
  }
  return fmt::format("{}s", seconds);
}

bool RewardsDaily::canClaimAtLeastOne(std::string_view belt) const {
  return std::ranges::any_of(*this, [&](const Ref<RewardDaily>& day) {
    // All three conditions must hold for the same day. An empty track gives false.
    return day->isClaimable() && !day->isClaimed() && day->isBeltCondition(belt);
  });
}

void RewardsDaily::Describe(Fields& fields) {
  ItemCollection::Describe(fields);
  fields("lastTimeLogged", lastTimeLogged);
  fields("lastTimeClaimedReward", lastTimeClaimedReward);
  fields("rewardRow", rewardRow);
  fields("rewardedNow", rewardedNow);
}
