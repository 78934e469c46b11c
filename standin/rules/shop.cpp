/*
 * Runs the shop: daily items, chests, particle bundles and redeem codes. The daily offer is not
 * stored; DailyItems works it out again from the time, the account's id and its belt, and
 * BuyDailyItem checks a purchase against that same result. What was bought is kept in shopBought,
 * which counts only for the half day in shopRound. Purchases with a price call Spend before
 * anything is handed over, so a balance that is too low is refused first.
 */
#include "rules/shop.h"

#include <algorithm>
#include <cctype>

#include "catalog/refusal.h"
#include "rules/chests.h"
#include "rules/loot.h"
#include "rules/rewards.h"

namespace standin {
namespace {

/// Rock is not sold in the shop.
constexpr std::array kShopParticles{"spark", "drop", "leaf"};
constexpr const char* kDiamond = "diamond";

/// Forgets what was bought in an earlier half day.
void CatchUp(const World& world, Account& account) {
  // The list and its round must change together, since IsSoldOut trusts the list only when the
  // round matches.
  const Time round = ShopRound(world.now);
  if (account.shopRound == round) return;
  account.shopRound = round;
  account.shopBought.clear();
}

void MarkSoldOut(const World& world, Account& account, const std::string& id) {
  // Must come before the entry is added, or the next catch-up would wipe it along with the old
  // ones.
  CatchUp(world, account);
  account.shopBought.push_back(id);
}

bool IsCode(const std::string& code) {
  // The letters are taken as unsigned because isalnum is undefined for negative values.
  return code.size() == kRedeemCodeLength &&
         std::ranges::all_of(code, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}  // namespace

// Rounds down to the start of the period: with a duration of 100, a time of 250 gives 200.
Time ShopRound(Time now) { return now - now % kShopItemsDuration; }

std::vector<ShopItem> DailyItems(const World& world, const Account& account) {
  const Content& content = world.content;
  // Uses dice of its own and not the account's, so looking at the shop changes no later draw.
  // Within a half day the offer stays the same unless the belt changes, because the choices depend
  // on it.
  Random dice = Random::For(world.now / kShopItemsDuration, account.id);
  std::vector<ShopItem> items = {{{kFreeShopChest}, kDiamond, 0}};
  std::vector<std::string> onSale;
  for (const char* kind : {"ability", "ability", "character", "skin"}) {
    std::vector<const Card*> choices = WinnableCards(content, kind, account.belt);
    // Keeps the second ability from repeating the first.
    std::erase_if(choices, [&](const Card* card) { return Contains(onSale, card->id); });
    const Card& card = *dice.Pick(choices);
    const RarityRules& rules = content.rarities.at(card.rarity);
    // The price covers the whole stack: 10 cards at 3 each cost 30 of the particle drawn here.
    items.push_back({{card.id, rules.shopCards}, dice.Pick(kShopParticles), rules.shopCards * rules.cardPrice});
    onSale.push_back(card.id);
  }
  const Elixir& elixir = dice.Pick(content.elixirs);
  items.push_back({{elixir.id, 2}, kDiamond, elixir.diamonds});
  return items;
}

bool IsSoldOut(const World& world, const Account& account, const std::string& id) {
  // The account is const here and cannot be caught up, so a list from an earlier half day is
  // ignored instead.
  return account.shopRound == ShopRound(world.now) && Contains(account.shopBought, id);
}

void BuyDailyItem(const World& world, Account& account, std::string_view kind, const std::string& id,
                  const std::string& currency) {
  const std::vector<ShopItem> items = DailyItems(world, account);
  const auto item = std::ranges::find_if(items, [&](const ShopItem& entry) { return entry.reward.id == id; });
  // The free chest is part of the offer but is taken through BuyShopChest.
  Require(item != items.end() && item->reward.id != kFreeShopChest, "The shop does not sell " + id + " today");
  // Any other word is treated as an elixir, and the next check refuses it unless the item is one.
  const RewardKind expected = kind == "ability"     ? RewardKind::kMove
                              : kind == "character" ? RewardKind::kCharacter
                              : kind == "skin"      ? RewardKind::kSkin
                                                    : RewardKind::kElixir;
  Require(item->reward.Kind() == expected, id + " is not a " + std::string(kind));
  Require(item->currency == currency, id + " costs " + item->currency + ", not " + currency);
  Require(!IsSoldOut(world, account, id), "You have bought " + id + " already");
  Spend(world, account, currency, item->price);
  Grant(world, account, item->reward);
  MarkSoldOut(world, account, id);
}

const Chest& BuyShopChest(const World& world, Account& account, const std::string& type) {
  const ChestType& chest = world.content.ChestOf(type);
  if (chest.id == kFreeShopChest) {
    // The first take of a half day is free, and so is each one after an advert, which only the game can tell.
    MarkSoldOut(world, account, chest.id);
  } else {
    // A type without a positive price is not for sale, so it cannot be had for nothing.
    Require(chest.price > 0, "The shop does not sell " + chest.title);
    Spend(world, account, kDiamond, chest.price);
  }
  return FileBoughtChest(world, account, chest);
}

void BuyParticleBundle(const World& world, Account& account, const std::string& belt, int index) {
  Require(belt == kBeltWords.at(account.belt), "You are not on the " + belt + " belt");
  const auto& bundles = world.content.particlePacks;
  // Checked here because the subscript below does no checking of its own.
  Require(index >= 0 && index < std::ssize(bundles), "There is no bundle " + std::to_string(index));
  const Pack& bundle = bundles[index];
  Spend(world, account, kDiamond, static_cast<int>(bundle.price));
  Grant(world, account, bundle.rewards);
}

Rewards RedeemCode(const World& world, Account& account, const std::string& code) {
  const auto valid = account.redeemCodes.find(code);
  // An unknown, malformed or used code gives an empty list and no refusal.
  if (!IsCode(code) || valid == account.redeemCodes.end() || Contains(account.redeemedCodes, code)) return {};
  account.redeemedCodes.push_back(code);
  for (const Reward& reward : valid->second) {
    if (reward.Kind() == RewardKind::kChest) {
      // Chests are only noted as owed, while other rewards are credited at once; the returned list
      // names both.
      account.owedChests.push_back(reward.id);
    } else {
      Grant(world, account, reward);
    }
  }
  return valid->second;
}

void AddRedeemCode(Account& account, const std::string& code, Rewards rewards) {
  Require(IsCode(code), "A code is " + std::to_string(kRedeemCodeLength) + " letters or digits: " + code);
  // Adding a code again replaces its rewards, but an account that has redeemed it still cannot use
  // it twice.
  account.redeemCodes[code] = std::move(rewards);
}

}  // namespace standin
