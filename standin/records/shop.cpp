#include "records/shop.h"

#include <fmt/format.h>

#include "records/prizes.h"
#include "rules/loot.h"

namespace standin {
namespace {

constexpr int kItemsDuration = kSecondsPerDay / 2;
/// The game knows real money by this spelling.
constexpr std::string_view kRealMoney = "dolar";

Json Price(double amount, std::string_view currency) {
  const std::string icon = currency == kRealMoney ? "Icon_Dollar" : "Icon_" + Capitalized(std::string(currency));
  return {{"price", amount}, {"valute", currency}, {"icon", icon}};
}

Json ForSale(const Json& price, bool sellsOnce) {
  return {{"price", price}, {"isLockable", sellsOnce}, {"locked", false}, {"timesBought", 0}, {"priceIncrement", 0.0}};
}

Json Entry(const Content& content, const Reward& reward, const Json& price, bool sellsOnce) {
  const Json record = RewardRecord(content, reward);
  const std::string border = "Shop_Item_" + record.at("shopColor").get<std::string>();
  return With(ForSale(price, sellsOnce), {{"id", reward.id}, {"reward", record}, {"borderIcon", border}});
}

Json Section(std::string_view title, std::string_view listKey, Json entries) {
  return {{"id", title}, {"title", title}, {listKey, std::move(entries)}};
}

Json Countdown(Time now, int duration) {
  return {{"swapable", true}, {"timeStarted", now - now % duration}, {"duration", duration}};
}

/// The free chest, four different cards and an elixir.
Json DailyItems(const World& world, const Account& account) {
  const Content& content = world.content;
  Random dice = Random::For(world.now / kItemsDuration, account.id);
  Json entries = Json::array({Entry(content, {"wood"}, Price(0, "diamond"), true)});
  std::vector<std::string> onSale;
  for (const char* kind : {"ability", "ability", "character", "skin"}) {
    std::vector<const Card*> choices = WinnableCards(content, kind, account.belt);
    std::erase_if(choices, [&](const Card* card) { return Contains(onSale, card->id); });
    const Card& card = *dice.Pick(choices);
    const RarityRules& rules = content.rarities.at(card.rarity);
    const Json price = Price(rules.shopCards * rules.cardPrice, dice.Pick(kParticles));
    entries.push_back(Entry(content, {card.id, rules.shopCards}, price, true));
    onSale.push_back(card.id);
  }
  const Elixir elixir = dice.Pick(content.elixirs);
  entries.push_back(Entry(content, {elixir.id, 2}, Price(elixir.diamonds, "diamond"), true));
  return With(Section("ITEMS", "items", entries), Countdown(world.now, kItemsDuration));
}

Json Chests(const Content& content) {
  Json entries = Json::array();
  for (const ChestType& chest : content.chests) {
    if (chest.price > 0) entries.push_back(Entry(content, {chest.id}, Price(chest.price, "diamond"), false));
  }
  return Section("INSTANT CHESTS", "rewards", entries);
}

Json Diamonds(const Content& content) {
  return Section("DIAMONDS", "items", Each(content.diamondPacks, [&](const Pack& pack) {
                   const Reward& diamonds = pack.rewards.front();
                   return With(Entry(content, diamonds, Price(pack.price, kRealMoney), false),
                               {{"id", fmt::format("diamond_{}", diamonds.count)}, {"borderIcon", "Shop_Item_Blue"}});
                 }));
}

Json Particles(const Content& content) {
  return Section("PARTICLES", "rewards", Each(content.particlePacks, [&](const Pack& pack) -> Json {
                   return {{"price", Price(pack.price, "diamond")}, {"rewards", RewardRecords(content, pack.rewards)}};
                 }));
}

Json SpecialOffer(const World& world, const Pack& offer) {
  Json record = Section(offer.name, "items", RewardRecords(world.content, offer.rewards));
  record.update(ForSale(Price(offer.price, kRealMoney), true));
  record.update(Countdown(world.now, kSecondsPerDay));
  return With(record, {{"description", offer.description},
                       {"productId", fmt::format("special_offer.{}", kBeltWords.at(offer.belt))},
                       {"shopBackground", "Special_Offer_Epic"}});
}

}  // namespace

Json MyShop(const World& world, const Account& account) {
  Json shop = {{"id", kBeltWords.at(account.belt)},   {"belt", kBeltWords.at(account.belt)},
               {"items", DailyItems(world, account)}, {"chests", Chests(world.content)},
               {"diamonds", Diamonds(world.content)}, {"particles", Particles(world.content)}};
  for (const Pack& offer : world.content.offers) {
    if (offer.belt <= account.belt) shop["specialOffer"] = SpecialOffer(world, offer);
  }
  return shop;
}

}  // namespace standin
