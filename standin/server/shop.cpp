// The operations that buy daily items, chests and particle bundles in the shop, and redeem codes.

#include "rules/shop.h"
#include "catalog/refusal.h"
#include "records/prizes.h"
#include "server/operations.h"

namespace standin {
namespace {

/// The four kinds of daily item, each with a path for diamonds and one for particles.
constexpr std::array kItemKinds{"ability", "character", "skin", "elixir"};

Operation BuyItem(std::string kind, bool withParticles) {
  return [kind = std::move(kind), withParticles](Call& call) {
    Account& account = call.Sender();
    const std::string currency = withParticles ? call.Text("particles") : "diamond";
    BuyDailyItem(call.world, account, kind, call.Text("id"), currency);
    return true;
  };
}

Json BuyChest(Call& call) {
  Account& account = call.Sender();
  return ChestRecord(call.world.content, BuyShopChest(call.world, account, call.Text("id")));
}

Json BuyBundle(Call& call) {
  BuyParticleBundle(call.world, call.Sender(), call.Text("belt"), call.Count("index"));
  return true;
}

/// An invalid code is an empty collection, not a refusal.
Json Redeem(Call& call) {
  const std::string code = call.Text("code");
  const Rewards rewards = RedeemCode(call.world, call.Sender(), code);
  return {{"id", code}, {"collection", RewardRecords(call.world.content, rewards)}};
}

/// "rewards" lists "id:count" pairs joined by commas, such as "gold:1,diamond:50".
Json AddCode(Call& call) {
  Rewards rewards;
  const std::string list = call.Text("rewards");
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string pair = list.substr(start, end - start);
    const std::size_t colon = pair.find(':');
    Require(colon != std::string::npos, "Not an id and a count: " + pair);
    rewards.push_back({pair.substr(0, colon), ParseCount(pair.substr(colon + 1))});
    start = end + 1;
  }
  for (const Reward& reward : rewards) Require(!RewardRecord(call.world.content, reward).is_null(), reward.id);
  AddRedeemCode(call.Sender(), call.Text("code"), std::move(rewards));
  return true;
}

}  // namespace

void AddShopOperations(Operations& operations) {
  for (const char* kind : kItemKinds) {
    operations.insert({std::string("POST ") + kind + "/buy", BuyItem(kind, false)});
    operations.insert({std::string("POST ") + kind + "/buywithparticles", BuyItem(kind, true)});
  }
  operations.insert({
      {"POST chest/buy", BuyChest},
      {"POST shop/buyparticlebundle", BuyBundle},
      {"POST shop/redeemcode", Redeem},
      {"POST debug/redeemcode", AddCode},
  });
}

}  // namespace standin
