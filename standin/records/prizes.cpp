/*
 * Builds JSON records from the content tables and an account, and changes neither. A prize already
 * settled goes through Description, which looks its id up in the table for its kind, and then
 * RewardRecord, which adds id and count; chests, gifts, achievements and fixed daily rewards all
 * embed that result. A prize still to be drawn goes through LootList instead, which turns one Loot
 * rule into a one-element list for chest definitions and random daily rewards. The account's own
 * lists are wrapped by Collection at the end.
 */
#include "records/prizes.h"

#include <fmt/format.h>

#include "rules/chests.h"
#include "rules/daily.h"

namespace standin {
namespace {

/// The fifth queue is for bought chests.
constexpr std::array kQueues{kSlotQueues[0], kSlotQueues[1], kSlotQueues[2], kSlotQueues[3], kBoughtQueue};

// The rarity sets both rareness and shopColor, so a caller that wants another colour overwrites
// shopColor afterwards, as CurrencyReward does. The shop also builds the name of an item's border
// from shopColor.
Json Described(std::string_view category, std::string_view type, std::string_view icon, std::string_view title,
               std::string_view subtitle, Rarity rarity) {
  return {{"name", category},
          {"type", type},
          {"icon", icon},
          {"displayTitle", title},
          {"displaySubtitle", subtitle},
          {"rareness", kRarityWords.at(rarity)},
          {"shopColor", kRarityTitles.at(rarity)}};
}

/// The line under a currency's name on a prize card, where an item's rarity stands: what the currency is for.
std::string_view CurrencySubtitle(const std::string& currency) {
  if (Contains(kParticles, currency)) return "particle";
  if (currency == "diamond") return "shop currency";
  if (currency == "key") return "opens chests";
  if (currency == "medal") return "ranks you up";
  return "";
}

// Currencies have no rarity of their own, so the record starts from rarity 0 and only particles
// change its colour.
Json CurrencyReward(const std::string& currency) {
  constexpr std::array kElementColors{"Red", "Blue", "Green"};
  const std::string title = Capitalized(currency);
  const int particle = IndexOf(kParticles, currency);
  Json record = Described("valute", currency, "Reward_" + title, title, CurrencySubtitle(currency), 0);
  // Colours go by position in kParticles: the first three become Red, Blue and Green. A particle
  // at index 3 or later, or a currency that is no particle, keeps the colour of rarity 0.
  if (particle >= 0 && particle < std::ssize(kElementColors)) record["shopColor"] = kElementColors.at(particle);
  return record;
}

// Serves moves, characters and skins, whose icon, rarity and equipName are read through Card.
// Elixirs and chests call Described directly, as their records have no equipName.
Json CardReward(const Card& card, std::string_view type, std::string_view title, std::string_view subtitle) {
  return With(Described("item", type, card.icon, title, subtitle, card.rarity), {{"equipName", card.equipName}});
}

// The chest lookup stands after the switch so that every path returns. A kind added without a case
// of its own would end up there too and be looked up as a chest.
Json Description(const Content& content, const Reward& reward) {
  switch (reward.Kind()) {
    case RewardKind::kCurrency:
      return CurrencyReward(reward.id);
    case RewardKind::kMove: {
      const Move& move = content.MoveOf(reward.id);
      return CardReward(move, "ability", move.name, "Strike");
    }
    case RewardKind::kCharacter: {
      const Character& character = content.CharacterOf(reward.id);
      // The name needs at least two words, or at(1) throws: "Stone Fox" gives the title Fox and
      // the subtitle Stone. A third word would be dropped.
      const std::vector<std::string> names = Split(character.name, ' ');
      return CardReward(character, "character", names.at(1), names.at(0));
    }
    case RewardKind::kSkin:
    case RewardKind::kBelt: {
      const Skin& skin = content.SkinOf(reward.id);
      // Belts live in the skin table and go through the same lookup; only the slot decides which
      // type is sent.
      return CardReward(skin, skin.slot == kBeltSlot ? "belt" : "skin", skin.name, skin.set);
    }
    case RewardKind::kElixir: {
      const Elixir& elixir = content.ElixirOf(reward.id);
      return Described("item", "elixir", elixir.icon, elixir.name, "elixir", elixir.rarity);
    }
    case RewardKind::kChest:
      break;
  }
  const ChestType& chest = content.ChestOf(reward.id);
  return Described("chest", chest.id, chest.icon, chest.title, "chest", chest.rarity);
}

/// Every kind of prize carries the four card ranges, which the game reads whatever the kind; those of a prize that is
/// no card are empty and never drawn.
Json CardRanges(Json record, const Loot& loot) {
  // The position in this list is the rarity, so the order has to match kRarityWords and the
  // chances in Loot.
  constexpr std::array kKeys{"common", "rare", "epic", "legendary"};
  // Whatever is neither a currency nor an elixir counts as a card, so a new kind without cards has
  // to be excluded here.
  const bool isCard = !loot.IsCurrency() && loot.kind != "elixir";
  for (Rarity rarity = 0; rarity < std::ssize(kKeys); ++rarity) {
    const std::string key = kKeys.at(rarity);
    record[key + "Chanse"] = isCard ? loot.chances.at(rarity) : 0;
    // The least is the same for each rarity, while the most depends on it through MostCards.
    record[key] = {{"rareness", kRarityWords.at(rarity)},
                   {"min", isCard ? loot.least : 0},
                   {"max", isCard ? loot.MostCards(rarity) : 0}};
  }
  return record;
}

// Rock is sent alone as earth with the full 100 percent. Any other currency kind gets the whole of
// kElements, split 34, 33 and 33 so that the shares still add up to 100.
Json CurrencyLoot(const Loot& loot) {
  const bool isRock = loot.kind == "rock";
  return {{"name", "valute"},
          {"type", "particles"},
          {"types", isRock ? Json::array({"earth"}) : Json(kElements)},
          {"percents", isRock ? Json::array({100}) : Json::array({34, 33, 33})},
          {"bottomBorder", loot.least},
          {"topBorder", loot.most}};
}

Json ElixirLoot(const Loot& loot) {
  constexpr std::array kKinds{"win", "unlockTournament", "rerollItem", "upgradeChest", "lose"};
  Json record = {{"name", "item"}, {"type", loot.kind}};
  // The copy into a std::string is needed because + cannot join two plain character pointers.
  for (const std::string kind : kKinds) {
    // Integer division: five kinds give 100 / 5 = 20 each. Six would give 16 each and add up to
    // only 96.
    record[kind + "Border"] = 100 / kKinds.size();
    record[kind + "Count"] = loot.most;
  }
  return record;
}

Json CardLoot(const Loot& loot) {
  Json record = {{"name", "item"}, {"type", loot.kind}};
  // Only skins are split further, by slot, and the three shares add up to 100.
  if (loot.kind == "skin") record.update({{"gloves", 33}, {"feet", 33}, {"kimono", 34}});
  return record;
}

/// A list of possible prizes with just the one rule in it.
Json LootList(const Loot& loot, BeltIndex belt) {
  // The amounts come from the copy scaled to the belt, while the unscaled rule decides which
  // builder is used.
  const Loot scaled = loot.AtBelt(belt);
  if (loot.IsCurrency()) return Json::array({CardRanges(CurrencyLoot(scaled), scaled)});
  return Json::array({CardRanges(loot.kind == "elixir" ? ElixirLoot(scaled) : CardLoot(scaled), scaled)});
}

// Ids are joined without separators: type "gift" in slot 0 is "gift0", and each belt's entry adds
// the belt's word to that.
Json SlotDefinition(const ChestType& type, int slot) {
  Json record = {{"id", fmt::format("{}{}", type.id, slot)}, {"slot", slot}, {"chestType", type.id}};
  // The upper bound is exclusive, so no entry is written for kLastBelt itself.
  for (BeltIndex belt = kWhiteBelt; belt < kLastBelt; ++belt) {
    const char* word = kBeltWords.at(belt);
    record[word] = {{"id", fmt::format("{}{}{}", type.id, slot, word)},
                    {"type", type.id},
                    {"slot", slot},
                    {"belt", word},
                    {"item", LootList(type.slots.at(slot), belt)},
                    {"percent", Json::array({100})}};
  }
  return record;
}

/// A prize already taken is sent as nothing, in its place.
Json ChestBase(const Content& content, const ChestType& type, std::string_view id, std::string_view slotId,
               const Rewards& rewards, const std::vector<bool>& taken) {
  Json records = RewardRecords(content, rewards);
  // The two lists may differ in length: a reward without a flag counts as not taken, and surplus
  // flags are ignored. Three rewards with the flags {true} give null and two records, and
  // rewardsSize stays 3.
  for (size_t row = 0; row < std::min(taken.size(), rewards.size()); ++row) {
    if (taken[row]) records.at(row) = nullptr;
  }
  return {{"id", id},
          {"slotId", slotId},
          {"type", type.id},
          {"description", type.title},
          {"icon", type.id + "_chest"},
          {"duration", type.duration},
          {"rewardsSize", rewards.size()},
          {"rewards", records}};
}

Json TimedChestRecord(const World& world, std::string_view typeId, std::string_view id, const TimedChest& chest) {
  const ChestType& type = world.content.ChestOf(typeId);
  // The id doubles as the slot id. The time left is held at 0 once the chest is due: taken at 1000
  // with a duration of 600, it has 400 left at 1200 and 0 at 2000.
  return With(ChestBase(world.content, type, id, id, chest.rewards, chest.taken),
              {{"lastFreeChest", chest.lastTaken},
               {"timeLeft", std::max<Time>(0, chest.lastTaken + type.duration - world.now)}});
}

// Rows before today's are claimed, today's can be claimed if it is due, and later ones are
// neither. With today at 2, rows 0 and 1 are claimed.
Json DailyEntry(const World& world, const Account& account, int row) {
  const DailyReward& daily = world.content.daily.at(row);
  const int today = TrackDay(world.content, account);
  Json entry = {{"id", std::to_string(row)},
                {"rewardRow", std::to_string(row)},
                {"claimed", row < today},
                {"canClaim", row == today && IsDailyDue(world, account)},
                {"beltCondition", kBeltWords.at(daily.belt)}};
  if (daily.reward) return With(entry, {{"reward", RewardRecord(world.content, *daily.reward)}});
  // A row without a fixed reward must have a loot rule, which is dereferenced unchecked. Its
  // amounts follow the account's belt, not the belt in the row's condition.
  entry["randomReward"] = With(Collection(LootList(*daily.loot, account.belt)), {{"percents", Json::array({100})}});
  return entry;
}

// One copy with an element from kElements is enough, whichever move it belongs to.
bool HasEnchantedMove(const Account& account) {
  for (const auto& [id, move] : account.moves) {
    for (const MoveCopy& copy : move.copies) {
      if (Contains(kElements, copy.element)) return true;
    }
  }
  return false;
}

}  // namespace

Json RewardRecord(const Content& content, const Reward& reward) {
  return With(Description(content, reward), {{"id", reward.id}, {"count", reward.count}});
}

// Keeps order and length, which ChestBase relies on when it blanks a taken reward by its row.
Json RewardRecords(const Content& content, const Rewards& rewards) {
  return Each(rewards, [&](const Reward& reward) { return RewardRecord(content, reward); });
}

Json ChestRecord(const Content& content, const Chest& chest) {
  const ChestType& type = content.ChestOf(chest.type);
  // No chest is opened on a timer: one is shut until it is paid for, and then opened.
  return With(ChestBase(content, type, chest.id, QueueOf(content, chest), chest.rewards, chest.taken),
              {{"belt", kBeltWords.at(chest.belt)},
               {"active", false},
               {"finished", chest.opened},
               {"opened", chest.opened},
               {"timeStarted", 0},
               {"timeLeft", 0}});
}

Json ChestDefinitions(const World& world) {
  return Each(world.content.chests, [](const ChestType& type) -> Json {
    Json slots = Json::array();
    for (int slot = 0; slot < std::ssize(type.slots); ++slot) slots.push_back(SlotDefinition(type, slot));
    return {{"id", type.id}, {"type", type.id}, {"slots", slots}};
  });
}

Json MyChests(const World& world, const Account& account) {
  // Each queue is sent even when empty, in the order of kQueues, so an index into kQueues also
  // finds the queue's record.
  Json queues = Each(kQueues, [](const char* id) { return Collection(Json::array(), id); });
  for (const Chest& chest : account.chests) {
    const int queue = IndexOf(kQueues, QueueOf(world.content, chest));
    // QueueOf has to name one of kQueues, as the index is used without a check for a missing
    // queue.
    queues.at(queue).at("collection").push_back(ChestRecord(world.content, chest));
  }
  return Collection(queues);
}

Json MyFreeChests(const World& world, const Account& account) {
  return Collection(Json::array({TimedChestRecord(world, "gift", kFreeChestId, account.freeChest)}));
}

Json MyMedalChests(const World& world, const Account& account) {
  const Json chest = TimedChestRecord(world, "medal", kMedalChestId, account.medalChest);
  const Json more = {{"medalBorder", kMedalsForMedalChest}, {"opened", account.medalChest.opened}};
  return Collection(Json::array({With(chest, more)}));
}

Json MyDailyRewards(const World& world, const Account& account) {
  Json entries = Json::array();
  for (int row = 0; row < std::ssize(world.content.daily); ++row) entries.push_back(DailyEntry(world, account, row));
  // The game counts down to a day after the last claim, which must not lie in the past.
  const Time lastClaim = std::max(account.lastDailyClaim, world.now - kSecondsPerDay);
  // An account whose last claim is three days old is sent a claim of exactly one day ago, so the
  // countdown ends now.
  return With(Collection(entries), {{"lastTimeLogged", DateTimeText(world.now)},
                                    {"lastTimeClaimedReward", DateTimeText(lastClaim)},
                                    {"rewardRow", TrackDay(world.content, account)},
                                    {"rewardedNow", false}});
}

Json MyAchievements(const World& world, const Account& account) {
  Json earned = Json::array();
  for (const Achievement& achievement : world.content.achievements) {
    const auto claim = account.claimedAchievements.find(achievement.id);
    const bool claimed = claim != account.claimedAchievements.end();
    // All conditions must hold together. The search through the moves comes last, so it runs only
    // when the achievement asks for an enchanted move and the rest is met.
    const bool reached = account.wins >= achievement.wins && account.belt >= achievement.belt &&
                         (!achievement.enchanted || HasEnchantedMove(account));
    // A claimed achievement stays listed even if its condition no longer holds, for instance after
    // the enchanted move is gone.
    if (!claimed && !reached) continue;
    earned.push_back({{"id", achievement.id},
                      {"name", achievement.name},
                      {"claimed", claimed},
                      {"date", claimed ? DateText(claim->second) : "-"},
                      {"reward", RewardRecord(world.content, achievement.reward)}});
  }
  return Collection(earned);
}

Json MyMedals(const World& world, const Account& account) {
  constexpr int kWeeksPerYear = 52;
  return Collection(Each(account.badges, [&](const Badge& badge) -> Json {
    // Each badge must have its honour in the content, as the result of the lookup is dereferenced
    // unchecked.
    const Honour& honour = *FindById(world.content.honours, badge.id);
    // The week runs from 1 to 52 and then starts again: week number 51 is sent as 52, and 52 as 1.
    return {{"id", honour.id},
            {"name", honour.name},
            {"icon", honour.icon},
            {"date", DateText(badge.awarded)},
            {"week", WeekOf(badge.awarded) % kWeeksPerYear + 1},
            {"seen", badge.seen}};
  }));
}

Json MyGifts(const World& world, const Account& account) {
  return Collection(RewardRecords(world.content, account.gifts));
}

}  // namespace standin
