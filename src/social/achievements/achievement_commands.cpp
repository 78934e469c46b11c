/*
 * Completes achievements in the cached list and pays out their rewards. Completion goes through
 * one check that works on the cache alone, so a request made with no cache first loads the list
 * and runs the check after the call has finished. A claim sends the server call, then marks the
 * achievement, redraws its row and adds the reward locally, without waiting for the answer.
 */
#include "social/achievements/achievement_commands.h"

#include <set>
#include "app/scenes/main_overlay.h"
#include "chests/model/reward.h"

#include "domain/config.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "framework/debug.h"
#include "items/model/ability.h"
#include "net/calls/achievement_calls.h"
#include "net/loaders/collection_loaders.h"
#include "progression/model/achievement.h"
#include "shop/views/currencies.h"
#include "social/achievements/achievement_views.h"

namespace {

/// The currencies that the bar at the top counts.
bool ShownOnTheBar(const std::string& type) {
  static const std::set<std::string, std::less<>> kShown{"spark", "fire", "drop",  "water",  "leaf",
                                                         "wind",  "rock", "earth", "diamond"};
  return kShown.contains(type);
}

}  // namespace

void EVENT_ABILITY_ENCHANT_ACHIEVEMENT::ScriptedEvent() {
  const std::string& move = ability->getIdAbility();
  if (move != "ab_11" && move != "ab_12") return;
  New<EVENT_ACHIEVEMENT_COMPLETE>(Config::Current().achievementBendingTheElements)->Execute();
}

void EVENT_ACHIEVEMENT_COMPLETE::ScriptedEvent() {
  if (MDomainCache::myAchievements) {
    New<EVENT_ACHIEVEMENT_MODEL_CHECK_UPDATE>(googleAchivementId)->Execute();
    return;
  }
  // The same loader is executed and handed to the coroutine, which watches it for the end of the
  // call.
  const auto loader = New<SERVER_EVENT_GET_MY_ACHIEVEMENTS>();
  loader->Execute();
  MCoroutine::Instance().Init(iCheckAfterLoad(loader, googleAchivementId));
}

// Static, with its own copies of the loader and the id, so it doesn't depend on the command
// outliving the wait.
Routine EVENT_ACHIEVEMENT_COMPLETE::iCheckAfterLoad(Ref<SERVER_EVENT_GET_MY_ACHIEVEMENTS> loader, std::string id) {
  co_await WaitUntil([&] { return loader->CallFinished(); });
  New<EVENT_ACHIEVEMENT_MODEL_CHECK_UPDATE>(id)->Execute();
}

void EVENT_ACHIEVEMENT_MODEL_CHECK_UPDATE::ScriptedEvent() {
  // Still empty if the load brought no list; the request is then dropped.
  if (!MDomainCache::myAchievements) return;
  const Ref<KAchievement> achievement = MDomainCache::myAchievements->find(achievementId);
  if (!achievement || achievement->isCompleted()) return;
  achievement->complete();
  MDebug::Log("COMPLITING ACHIEVEMENT: " + achievementId);
}

void EVENT_CLAIM_ACHIEVEMENT_REWARD::ScriptedEvent() {
  // A second tap, or a command kept from before the row was redrawn, must not pay twice.
  if (achievement->isClaimed() || !achievement->isCompleted()) return;
  const Ref<Reward> reward = achievement->getReward();
  New<SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD>(achievement->getId(), reward)->Execute();
  // Marked before the row is redrawn, since the redraw locks the button only for an achievement
  // that is claimed.
  achievement->claimReward();
  if (pAchievement) pAchievement->SetSharedData(achievement).Update();
  MDomainAccess::Instance().addRewards({reward});
  // A reward of 5 "fire" also adds 5 to the bar, if the overlay is built; a type outside the set
  // goes to the player's data alone.
  if (ShownOnTheBar(reward->getType()) && SMainOverlay::IsBuilt()) {
    SMainOverlay::Instance().Currencies->Add(reward->getType(), reward->getCount(), true);
  }
}
