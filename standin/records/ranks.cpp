/*
 * Builds the rankings from the rivals in the content, and a whole account for a rival's profile.
 * Players picks the rivals of a country with the medal count that the period selects, Countries
 * sums those entries by country, and RankList sorts and cuts either list. The ids written into the
 * rows are what RivalAccount later takes apart, so RivalId and that parsing must change together.
 * No rival account is stored here: it is made afresh on each call.
 */
#include "records/ranks.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>

#include "rules/loot.h"
#include "rules/matches.h"

namespace standin {
namespace {

// Applies only in RankList; Places counts through the uncut lists.
constexpr size_t kListLength = 10;

// Stands for a player or for a whole country. A country's entry has no belt, and its players count
// how many were summed.
struct Entry {
  std::string id;
  std::string name;
  std::string country;
  std::string belt;
  int medals = 0;
  int players = 1;
};

/// Carries the country, as some rivals have none of their own.
std::string RivalId(const Rival& rival, const std::string& country) {
  // A rival Kiro in Costa Rica becomes "rival.Kiro.Costa_Rica". The country must hold no dot,
  // because it is read back from behind the last one.
  return fmt::format("rival.{}.{}", rival.name, Replaced(country, ' ', '_'));
}

std::vector<Entry> Players(const Content& content, Period period, const std::string& country) {
  std::vector<Entry> entries;
  for (const Rival& rival : content.rivals) {
    const std::string& home = rival.country.empty() ? country : rival.country;
    // A rival without a country joins the list of whichever country is asked for, but is left out
    // of the world list, where there is none to lend it.
    if (home.empty() || (!country.empty() && home != country)) continue;
    // The belt goes by the rival's overall medals, even when the list counts another period.
    const char* belt = kBeltWords.at(content.BeltWith(rival.medals));
    entries.push_back({RivalId(rival, home), rival.name, home, belt, rival.*period});
  }
  return entries;
}

std::vector<Entry> Countries(const Content& content, Period period) {
  std::vector<Entry> entries;
  for (const Entry& player : Players(content, period, "")) {
    // The pointer is used up before the next push_back, which could move the entries. Two players
    // with 5 and 7 medals make one entry with 12 medals and 2 players.
    if (Entry* country = FindById(entries, player.country)) {
      country->medals += player.medals;
      ++country->players;
    } else {
      entries.push_back(
          {.id = player.country, .name = player.country, .country = player.country, .medals = player.medals});
    }
  }
  return entries;
}

Json RankList(std::string_view title, std::vector<Entry> entries) {
  // Stable, so entries with equal medals stay in the order they came in.
  std::ranges::stable_sort(entries, std::greater(), &Entry::medals);
  // Without the minimum, resize would pad a short list with blank entries.
  entries.resize(std::min(entries.size(), kListLength));
  const Json records = Each(entries, [](const Entry& entry) -> Json {
    return {{"id", entry.id},         {"name", entry.name}, {"medals", entry.medals}, {"flag", FlagOf(entry.country)},
            {"count", entry.players}, {"belt", entry.belt}, {"server", kServerName}};
  });
  return With(Collection(records), {{"name", title}});
}

/// A rival has trained for as long as its belt took: its fighter wears the best set of its element that the belt
/// allows, it fights with the last four moves its belt can win, and each of them, and its block, has risen a level a
/// belt.
void TrainForBelt(const Content& content, Account& account) {
  // One level above the belt's index, kept within the table: belt 3 gives level 4, but 5 in a
  // table that starts at 5 and 3 in one that ends there.
  const auto levelAt = [&](const Upgrades& table) {
    return std::clamp(account.belt + 1, table.startingLevel, table.MaxLevel());
  };
  OwnedCharacter& fighter = account.characters.front();
  const Character& character = content.CharacterOf(fighter.id);
  fighter.level = levelAt(character.upgrades);
  for (const Skin* skin : content.BestSet(character.element, account.belt)) {
    // A slot without a skin in the set keeps what NewAccount put on.
    if (skin == nullptr) continue;
    account.skins.push_back({skin->id, levelAt(skin->upgrades)});
    fighter.worn.at(skin->slot) = skin->id;
  }
  const std::vector<const Card*> moves = WinnableCards(content, "ability", account.belt);
  std::vector<std::string>& equipped = account.presets.at(account.activePreset).moves;
  for (size_t row = 0; row < equipped.size() && row < moves.size(); ++row) {
    // Taken from the end: of ten moves, the four rows get those at 9, 8, 7 and 6. With fewer moves
    // than rows, the remaining rows keep their starting moves.
    const Card& move = *moves.at(moves.size() - 1 - row);
    // NewAccount has made an entry for each move, which at() needs. The single copy replaces any
    // others, so "-0" below names it.
    account.moves.at(move.id) = {.cards = 1, .copies = {{.level = levelAt(move.upgrades)}}};
    equipped.at(row) = move.id + "-0";
  }
  account.blockLevel = std::min(kMaxBlockLevel, account.belt + 1);
}

// Counts only those with strictly more medals, so ties share a place: among 9, 7, 7 and 4, a 7 is
// second and a 4 is fourth. An empty list gives first place.
int PlaceAmong(const std::vector<Entry>& entries, int medals) {
  return 1 + std::ranges::count_if(entries, [&](const Entry& entry) { return entry.medals > medals; });
}

}  // namespace

Json PlayerRanks(const Content& content, Period period, const std::string& country) {
  return RankList(country.empty() ? "Top Players" : "Top Players in " + country, Players(content, period, country));
}

Json CountryRanks(const Content& content, Period period) {
  return RankList("Top Countries", Countries(content, period));
}

std::string RankResetDate(Time now) { return DateTimeText(StartOfWeek(WeekOf(now) + 1)); }

Json Places(const Content& content, const Account& account) {
  const std::vector<Entry> countries = Countries(content, &Rival::medals);
  // A country without rivals is missing here and counts as having 0 medals below.
  const Entry* home = FindById(countries, account.country);
  return {{"myRank", PlaceAmong(Players(content, &Rival::medals, ""), account.Medals())},
          {"myRankInCountry", PlaceAmong(Players(content, &Rival::medals, account.country), account.Medals())},
          {"myCountryRank", PlaceAmong(countries, home ? home->medals : 0)}};
}

std::optional<Account> RivalAccount(const World& world, const std::string& id) {
  // In an id without a dot, rfind gives npos, and adding 1 wraps to 0; the whole id is then taken
  // as the country and matches no rival.
  const std::string country = Replaced(id.substr(id.rfind('.') + 1), '_', ' ');
  for (const Rival& rival : world.content.rivals) {
    if (id != RivalId(rival, country)) continue;
    // Drawn from a fixed 0 and the name instead of the world's seed, so a rival keeps its
    // character from call to call.
    const std::string starter = Random::For(0, rival.name).Pick(std::array{"ch_31", "ch_32", "ch_33"});
    Account account = NewAccount(world, rival.name, starter, country);
    SkipToBelt(world, account, world.content.BeltWith(rival.medals), false);
    // Reads the belt from the account, so it has to follow SkipToBelt. The id, medals and wins are
    // overwritten after both.
    TrainForBelt(world.content, account);
    account.id = id;
    account.balances.at("medal") = rival.medals;
    // With 90 medals and 9 for the week, a rival has 99 wins and 33 losses.
    account.wins = rival.medals + rival.week;
    account.losses = account.wins / 3;
    // A rival has the medals of the belts it has passed, seen long ago.
    for (const Honour& honour : world.content.honours) {
      if (honour.belt <= account.belt) account.badges.push_back({honour.id, world.now - 30 * kSecondsPerDay, true});
    }
    return account;
  }
  return std::nullopt;
}

bool IsRivalName(const Content& content, std::string_view name) {
  // The name is copied because strcasecmp needs a terminating zero, which a string_view does not
  // promise.
  return std::ranges::any_of(content.rivals, [text = std::string(name)](const Rival& rival) {
    return strcasecmp(rival.name.c_str(), text.c_str()) == 0;
  });
}

}  // namespace standin
