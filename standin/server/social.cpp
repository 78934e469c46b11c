// The operations of the profiles: claiming an achievement's reward.

#include "catalog/refusal.h"
#include "records/prizes.h"
#include "rules/rewards.h"
#include "server/operations.h"

namespace standin {
namespace {

/// An achievement pays once. A claim that comes again is refused, so it credits nothing; a resend of the one that
/// counted gets that one's answer instead.
Json ClaimAchievement(Call& call) {
  Account& account = call.Sender();
  const std::string id = call.Text("itemId");
  const Achievement* achievement = FindById(call.world.content.achievements, id);
  Require(achievement != nullptr, "There is no achievement " + id);
  Require(!account.claimedAchievements.contains(id), "That achievement is claimed already");
  // Those that the player has earned are the ones that the list hands out.
  bool earned = false;
  for (const Json& entry : MyAchievements(call.world, account)["collection"]) earned |= entry["id"] == id;
  Require(earned, "That achievement is not earned yet");

  account.claimedAchievements[id] = call.world.now;
  Grant(call.world, account, achievement->reward);
  return RewardRecord(call.world.content, achievement->reward);
}

}  // namespace

void AddSocialOperations(Operations& operations) {
  operations.insert({
      {"POST achievement/use", ClaimAchievement},
  });
}

}  // namespace standin
