// The operations of the profiles: claiming an achievement's reward, opening a gift, and awarding a medal for tests.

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
  const Json list = MyAchievements(call.world, account);
  bool earned = false;
  for (const Json& entry : list["collection"]) earned |= entry["id"] == id;
  Require(earned, "That achievement is not earned yet");

  account.claimedAchievements[id] = call.world.now;
  Grant(call.world, account, achievement->reward);
  return RewardRecord(call.world.content, achievement->reward);
}

/// Takes a pending gift, once. Its reward was credited when the gift came, as the player is told of his gifts at the
/// next load whether he opens them or not; so opening one only answers what it held, and a second opening is refused.
Json OpenGift(Call& call) {
  Account& account = call.Sender();
  const std::string id = call.Text("itemId");
  const auto gift = std::ranges::find(account.gifts, id, &Reward::id);
  Require(gift != account.gifts.end(), "There is no gift " + id);
  const Reward opened = *gift;
  account.gifts.erase(gift);
  return RewardRecord(call.world.content, opened);
}

/// Awards a medal and its gift at once, as reaching its belt would: "id" names the player, "badge" the medal.
Json AddBadge(Call& call) {
  Account& account = call.Player(call.Text("id"));
  const std::string id = call.Text("badge");
  const Honour* honour = FindById(call.world.content.honours, id);
  Require(honour != nullptr, "There is no medal " + id);
  Require(FindById(account.badges, id) == nullptr, "That medal is awarded already");
  account.badges.push_back({id, call.world.now});
  account.gifts.push_back(honour->gift);
  Grant(call.world, account, honour->gift);
  return true;
}

}  // namespace

void AddSocialOperations(Operations& operations) {
  operations.insert({
      {"POST achievement/use", ClaimAchievement},
      {"POST gift/use", OpenGift},
      {"POST debug/addbadge", AddBadge},
  });
}

}  // namespace standin
