#include "progression/model/achievement.h"

#include <fmt/core.h>

#include "domain/constants/translation_defaults.h"
#include "host/core/calendar.h"
#include "host/core/clock.h"

KAchievement::KAchievement(std::string name, std::string id, bool claimed, Ref<Reward> reward)
    : BaseObject(std::move(id)), name(std::move(name)), claimed(claimed), reward(std::move(reward)) {}

void KAchievement::claimReward() {
  claimed = true;
  date = host::calendar::DayMonthYear(host::clock::Now());
}

std::string KAchievement::getStatus() const {
  return isCompleted() ? TranslationDefaults::lblCompleted : TranslationDefaults::lblInProgress;
}

std::string KAchievement::getProgress() const {
  return isCompleted() ? date : fmt::format("{}/{}", getCurrentProgress(), getTotalProgress());
}

void KAchievement::complete() {
  GameServicesAchievement& record = gachievement.value();
  // TODO(social): on Android with game services connected, unlock or increment it there and leave the record alone
  if (record.isIncremental) ++record.currentSteps;
  if (!record.isIncremental || record.currentSteps == record.totalSteps) {
    record.isUnlocked = true;
    totalPoints += record.points;
  }
}

void KAchievement::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("date", date);
  fields("claimed", claimed);
  fields("reward", reward);
}

void KAchievements::init() {
  for (const Ref<KAchievement>& achievement : *this) achievement->init();
}

int KAchievements::numberOfNew() const {
  return int(std::ranges::count_if(*this, [](const Ref<KAchievement>& achievement) {
    return achievement->isCompleted() && !achievement->isClaimed();
  }));
}
