/*
 * Creates accounts and brings them up to date with the clock and the content. NewAccount checks
 * its input, fills in the starting stock, draws the first timed chests and ends with Refresh.
 * Refresh can be called again at any time: it grants the keys earned, adds entries for new moves
 * and elixirs, and rolls over the daily and weekly counters. Where a request can be refused, the
 * checks come before the account is changed.
 */
#include "rules/account.h"

#include <fmt/format.h>

#include <cctype>

#include "catalog/refusal.h"
#include "rules/loot.h"

namespace standin {
namespace {

constexpr int kShortestName = 4;
constexpr int kLongestName = 19;
constexpr size_t kLongestCountry = 64;
constexpr int kPresetCount = 3;
constexpr int kStartingMoveCards = 3;
constexpr int kStartingElixirs = 2;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
// Unix time begins on a Thursday, so its first Monday starts four days in.
constexpr int kFirstMonday = 4 * kSecondsPerDay;

void CheckName(const std::string& name) {
  // Bytes from 0x80 up let in letters outside ASCII; spaces and punctuation fail. The parameter is
  // unsigned because isalnum must not be given a negative value.
  const auto isAllowed = [](unsigned char byte) { return byte >= 0x80 || std::isalnum(byte); };
  const int letters = std::ranges::count_if(name, StartsLetter);
  Require(letters >= kShortestName && letters <= kLongestName && std::ranges::all_of(name, isAllowed),
          fmt::format("A name has {} to {} letters or digits", kShortestName, kLongestName));
}

void RegenerateKeys(Account& account, Time now) {
  int& keys = account.balances.at("key");
  if (account.keyOnTimer) {
    // The maximum guards against a clock that stands before lastKey.
    const Time earned = std::max<Time>(0, (now - account.lastKey) / kKeyDuration);
    if (earned > 0 && keys + earned >= kMaxKeys) {
      // At the limit the timer stops and any surplus is dropped.
      keys = kMaxKeys;
      account.keyOnTimer = false;
    } else {
      keys += earned;
      // Moves on by whole keys only, so time already waited is kept: with a duration of 600, a
      // last key at 1000 and the time 2300, two keys are earned and 100 seconds count towards the
      // next.
      account.lastKey += earned * kKeyDuration;
    }
  } else if (keys < kMaxKeys) {
    // The wait starts when a missing key is first noticed here, and takes a full duration from
    // then.
    account.keyOnTimer = true;
    account.lastKey = now;
  }
}

bool CanWear(const Account& account, const Character& character, const Skin& skin) {
  // Belts are not looked up among the owned skins: having reached the belt is enough.
  if (skin.slot == kBeltSlot) return skin.belt <= account.belt;
  return skin.id == character.defaults.at(skin.slot) || FindById(account.skins, skin.id);
}

}  // namespace

const OwnedCharacter* Account::WearerOf(const Skin& skin) const {
  for (const OwnedCharacter& character : characters) {
    if (character.worn.at(skin.slot) == skin.id) return &character;
  }
  return nullptr;
}

// Only looks: a story not yet begun gives a default state, and no entry is added for it.
StoryState Account::StateOf(const Story& story) const {
  const auto found = stories.find(story.id);
  return found == stories.end() ? StoryState{} : found->second;
}

Account NewAccount(const World& world, const std::string& name, const std::string& starter,
                   const std::string& country) {
  const Content& content = world.content;
  const Character& character = content.CharacterOf(starter);
  Require(character.starter, "That character is not a starter");
  CheckName(name);

  Account account{.name = name, .dice = Random::For(world.seed, name)};
  // Takes the first number from the dice, which are seeded with the world and the name, so the
  // same pair gives the same id.
  account.id = fmt::format("p{:016x}", account.dice.Next());
  ChangeCountry(account, country);
  account.balances = {{"spark", 10},   {"drop", 10},      {"leaf", 80}, {"rock", 10},
                      {"diamond", 35}, {"key", kMaxKeys}, {"medal", 0}};
  for (const Move& move : content.moves) {
    // Moves not owned get an empty entry too, so that lookups with at() find them.
    account.moves[move.id] = move.starter ? OwnedMove{kStartingMoveCards, {MoveCopy{}, MoveCopy{}}} : OwnedMove{};
  }
  account.characters.push_back({{starter}, character.defaults});
  // The suffix picks a copy, so the preset needs ab_11 and ab_12 to be starter moves with two
  // copies each.
  account.presets.assign(kPresetCount, {starter, {"ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"}});
  for (const Elixir& elixir : content.elixirs) account.elixirs[elixir.id].count = kStartingElixirs;
  account.freeChest.rewards = DrawChest(content, account, content.ChestOf("gift"));
  account.medalChest.rewards = DrawChest(content, account, content.ChestOf("medal"));
  Refresh(world, account);
  return account;
}

void Refresh(const World& world, Account& account) {
  RegenerateKeys(account, world.now);
  // Tables may have grown since the account was stored.
  for (const Move& move : world.content.moves) account.moves.try_emplace(move.id);
  for (const Elixir& elixir : world.content.elixirs) {
    ElixirStock& stock = account.elixirs[elixir.id];
    // After more than a day the stock falls back to its defaults, except for the count, which
    // belongs to the player.
    if (world.now - stock.resetTime > kSecondsPerDay) stock = {.count = stock.count, .resetTime = world.now};
  }
  if (account.week != WeekOf(world.now)) {
    account.week = WeekOf(world.now);
    // The first refresh in a new week takes the medals held at that moment as the week's starting
    // point.
    account.weekStartMedals = account.Medals();
  }
}

void ChangeCountry(Account& account, const std::string& country) {
  // The name comes back to us inside paths, and names a flag's file in the game.
  const auto isForbidden = [](unsigned char byte) { return std::iscntrl(byte) || byte == '/' || byte == '\\'; };
  Require(!country.empty() && country.size() <= kLongestCountry && std::ranges::none_of(country, isForbidden),
          "That is not a country");
  account.country = country;
}

void EquipSkin(const World& world, Account& account, const std::string& idOn, const std::string& idOff) {
  const Skin& skin = world.content.SkinOf(idOn);
  OwnedCharacter& fighter = *FindById(account.characters, account.Loadout().character);
  Require(CanWear(account, world.content.CharacterOf(fighter.id), skin), "You do not own that skin");
  std::string& worn = fighter.worn.at(skin.slot);
  // Accepting idOn as already worn lets a repeated request succeed.
  Require(worn == idOff || worn == idOn, "Your fighter does not wear " + idOff);

  // A skin that is not a default has one wearer at a time, so the previous one goes back to its
  // default for that slot.
  if (const OwnedCharacter* wearer = account.WearerOf(skin); wearer && !skin.IsDefault()) {
    const Outfit& defaults = world.content.CharacterOf(wearer->id).defaults;
    FindById(account.characters, wearer->id)->worn.at(skin.slot) = defaults.at(skin.slot);
  }
  // Has to come last: if the fighter already wore this skin, the step above has just reset the
  // same slot.
  worn = idOn;
}

bool IsMedalChestWaiting(const World& world, const Account& account) {
  // True exactly when TimedChestRecord would show no time left, the very second it falls due
  // included.
  return account.medalChest.lastTaken + world.content.ChestOf("medal").duration <= world.now;
}

// Day 4 starts week 0 and day 11 week 1. StartOfWeek is the inverse for the start of a week.
int WeekOf(Time time) { return (time - kFirstMonday) / kSecondsPerWeek; }

Time StartOfWeek(int week) { return Time{week} * kSecondsPerWeek + kFirstMonday; }

}  // namespace standin
