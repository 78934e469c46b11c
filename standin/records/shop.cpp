/*
 * Builds the shop record from the content's tables, with prizes described by RewardRecord and
 * RewardRecords. Price and ForSale make the keys that the sections share, and Entry joins them to
 * a single reward. Of the four sections only the daily items depend on the account; the special
 * offer depends on its belt.
 */
#include "records/shop.h"

#include <fmt/format.h>

#include "records/prizes.h"
#include "rules/shop.h"

namespace standin {
namespace {

/// The game knows real money by this spelling.
constexpr std::string_view kRealMoney = "dolar";

Json Price(double amount, std::string_view currency) {
  // Real money needs its own case, as its spelling differs from its icon's name; "diamond" simply
  // becomes "Icon_Diamond".
  const std::string icon = currency == kRealMoney ? "Icon_Dollar" : "Icon_" + Capitalized(std::string(currency));
  return {{"price", amount}, {"valute", currency}, {"icon", icon}};
}

// Items start out unlocked; DailyItemsRecord sets the lock afterwards for those that are sold out.
Json ForSale(const Json& price, bool sellsOnce) {
  return {{"price", price}, {"isLockable", sellsOnce}, {"locked", false}, {"timesBought", 0}, {"priceIncrement", 0.0}};
}

Json Entry(const Content& content, const Reward& reward, const Json& price, bool sellsOnce) {
  const Json record = RewardRecord(content, reward);
  // The border follows the prize's own colour, so the first particle in kParticles gets
  // "Shop_Item_Red".
  const std::string border = "Shop_Item_" + record.at("shopColor").get<std::string>();
  return With(ForSale(price, sellsOnce), {{"id", reward.id}, {"reward", record}, {"borderIcon", border}});
}

Json Section(std::string_view title, std::string_view listKey, Json entries) {
  return {{"id", title}, {"title", title}, {listKey, std::move(entries)}};
}

Json Countdown(Time now, int duration) {
  // The start is rounded down to a multiple of the duration, so it stays put between calls: at
  // 1000 with a duration of 300 it is 900. The duration must not be 0.
  return {{"swapable", true}, {"timeStarted", now - now % duration}, {"duration", duration}};
}

Json DailyItemsRecord(const World& world, const Account& account) {
  Json entries = Json::array();
  for (const ShopItem& item : standin::DailyItems(world, account)) {
    Json entry = Entry(world.content, item.reward, Price(item.price, item.currency), true);
    // A sold-out item stays in its place in the list.
    entry["locked"] = IsSoldOut(world, account, item.reward.id);
    entries.push_back(std::move(entry));
  }
  return With(Section("ITEMS", "items", entries), Countdown(world.now, kShopItemsDuration));
}

Json Chests(const Content& content) {
  Json entries = Json::array();
  for (const ChestType& chest : content.chests) {
    // A price of 0 marks a chest that is not for sale.
    if (chest.price > 0) entries.push_back(Entry(content, {chest.id}, Price(chest.price, "diamond"), false));
  }
  return Section("INSTANT CHESTS", "rewards", entries);
}

Json Diamonds(const Content& content) {
  return Section("DIAMONDS", "items", Each(content.diamondPacks, [&](const Pack& pack) {
                   // A pack needs at least one reward, and only the first is shown. The amount
                   // goes into the id to tell packs of the same currency apart: 80 diamonds are
                   // "diamond_80".
                   const Reward& diamonds = pack.rewards.front();
                   return With(Entry(content, diamonds, Price(pack.price, kRealMoney), false),
                               {{"id", fmt::format("diamond_{}", diamonds.count)}, {"borderIcon", "Shop_Item_Blue"}});
                 }));
}

Json Particles(const Content& content) {
  // A pack may hold several rewards, so it is sent with a list and without the keys of Entry,
  // which takes just one.
  return Section("PARTICLES", "rewards", Each(content.particlePacks, [&](const Pack& pack) -> Json {
                   return {{"price", Price(pack.price, "diamond")}, {"rewards", RewardRecords(content, pack.rewards)}};
                 }));
}

Json SpecialOffer(const World& world, const Pack& offer) {
  Json record = Section(offer.name, "items", RewardRecords(world.content, offer.rewards));
  record.update(ForSale(Price(offer.price, kRealMoney), true));
  // The countdown restarts at each whole day counted from time zero, not when the player first
  // sees the offer.
  record.update(Countdown(world.now, kSecondsPerDay));
  return With(record, {{"description", offer.description},
                       {"productId", fmt::format("special_offer.{}", kBeltWords.at(offer.belt))},
                       {"shopBackground", "Special_Offer_Epic"}});
}

}  // namespace

Json MyShop(const World& world, const Account& account) {
  Json shop = {{"id", kBeltWords.at(account.belt)},         {"belt", kBeltWords.at(account.belt)},
               {"items", DailyItemsRecord(world, account)}, {"chests", Chests(world.content)},
               {"diamonds", Diamonds(world.content)},       {"particles", Particles(world.content)}};
  for (const Pack& offer : world.content.offers) {
    // A later match replaces an earlier one: with offers for belts 0, 2 and 5, a player at belt 3
    // gets the one for 2. Without a match the key is absent.
    if (offer.belt <= account.belt) shop["specialOffer"] = SpecialOffer(world, offer);
  }
  return shop;
}

}  // namespace standin
