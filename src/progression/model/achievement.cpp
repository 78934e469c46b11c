/*
 * Keeps the state of achievements and advances them, either through the platform's game services
 * or in the local record. KAchievement::complete picks the way by KeptByGameServices, and counts
 * the points when the record has reached its goal. Completion and claiming are separate: the first
 * is read from the attached record, the second is the object's own flag and date.
 */
#include "progression/model/achievement.h"

#include <fmt/core.h>

#include "domain/constants/translation_defaults.h"
#include "domain/player_prefs.h"
#include "host/core/calendar.h"
#include "host/core/clock.h"
#include "host/services/device.h"
#include "host/services/services.h"

namespace {

// The stored connection flag is consulted on Android alone; other platforms use the local record.
bool KeptByGameServices() {
  return host::Device::Current().GetPlatform() == host::Platform::Android &&
         MPlayerPrefs::Instance().GameServiceConnected();
}

void ReportToGameServices(const GameServicesAchievement& record) {
  host::GameServices& services = host::Services::Current().GetGameServices();
  const auto ignoreAnswer = [](bool /*succeeded*/) {};
  if (record.isIncremental) {
    services.IncrementAchievement(record.id, 1, ignoreAnswer);
  } else {
    services.UnlockAchievement(record.id, ignoreAnswer);
  }
}

}  // namespace

KAchievement::KAchievement(std::string name, std::string id, bool claimed, Ref<Reward> reward)
    : BaseObject(std::move(id)), name(std::move(name)), claimed(claimed), reward(std::move(reward)) {}

// The date is that of the claim, not of the completion, so getProgress shows "-" for a completed
// achievement until it is claimed.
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

// Needs an attached record: value() throws without one.
void KAchievement::complete() {
  GameServicesAchievement& record = gachievement.value();
  const bool onPlatform = KeptByGameServices();
  if (onPlatform) {
    ReportToGameServices(record);
  } else if (record.isIncremental) {
    ++record.currentSteps;
  }
  // With 5 total steps kept locally, the fifth call raises 4 to 5 and goes on to the points. A
  // sixth makes 6 and returns here, so they are not added again.
  if (record.isIncremental && record.currentSteps != record.totalSteps) return;

  if (!onPlatform) record.isUnlocked = true;
  totalPoints += record.points;
}

// The game services' record is not among the fields, so a freshly read achievement counts as
// completed until `attach` is called.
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
