// What the shop sells each half day, and buying it with diamonds or particles; redeem codes.
#pragma once

#include "rules/account.h"

namespace standin {

/// The daily items change at each half day.
inline constexpr int kShopItemsDuration = kSecondsPerDay / 2;
/// The first daily item, which is free once in each half day and for an advert after that.
inline constexpr const char* kFreeShopChest = "wood";
/// A redeem code is this many letters or digits.
inline constexpr int kRedeemCodeLength = 16;

struct ShopItem {
  Reward reward;
  std::string currency;  ///< "diamond", or a particle other than rock.
  int price = 0;
};

/// When the current daily items came.
Time ShopRound(Time now);

/// The free chest, four different cards and an elixir, which follow from the player and the half day.
std::vector<ShopItem> DailyItems(const World& world, const Account& account);
/// Bought in this half day, or for the free chest: taken.
bool IsSoldOut(const World& world, const Account& account, const std::string& id);

/// A daily item of that id, of the kind of the operation's path. Particles name their word; diamonds name "diamond".
void BuyDailyItem(const World& world, Account& account, std::string_view kind, const std::string& id,
                  const std::string& currency);
/// A chest of the shop's chest section, or the daily free chest, filed in the queue of bought chests.
const Chest& BuyShopChest(const World& world, Account& account, const std::string& type);
/// The bundle at that place of the particle section, at the player's own belt.
void BuyParticleBundle(const World& world, Account& account, const std::string& belt, int index);

/// What a code gives, which is credited but for its chests: those are owed for "shop/redeemchest". An unknown code, a
/// malformed one or one redeemed before gives nothing.
Rewards RedeemCode(const World& world, Account& account, const std::string& code);
/// Makes a code valid for this account, for tests and development.
void AddRedeemCode(Account& account, const std::string& code, Rewards rewards);

}  // namespace standin
