/*
 * Works out how leaderboard entries look and keeps the lists in order. The lists run from most
 * medals to fewest, which placeMe relies on when it compares the player with the last entry.
 * Sorting clears shouldSort, so placeMe then does nothing until the flag is set again.
 */
#include "social/model/rank.h"

#include <fmt/core.h>

#include "domain/config.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_time.h"
#include "domain/constants/sprite_names.h"
#include "domain/player/player.h"
#include "host/core/calendar.h"
#include "host/core/clock.h"

namespace {

constexpr int kLastPlaceWithBadge = 10;

}  // namespace

Rank::Rank(const std::string& name, int medals, std::string flag)
    : Rank(name, medals, std::move(flag), "", 0, "", name) {}

Rank::Rank(std::string name, int medals, std::string flag, std::string server, int count, std::string belt,
           std::string id)
    : BaseObject(std::move(id)),
      name(std::move(name)),
      medals(medals),
      count(count),
      flag(std::move(flag)),
      belt(std::move(belt)),
      server(std::move(server)) {}

std::string Rank::getServer() const { return Config::Current().MainServer; }

std::string Rank::getBelt() {
  if (!belt.empty()) return belt;
  // Avoids dividing by zero for an entry without a count, and the 1 is stored. With 500 medals and
  // 8 players the average is 62.5, cut to 62.
  if (count == 0) count = 1;
  return CONSTANTS::getBelt(TruncateToInt(double(medals) / count));
}

std::string Rank::getPlacingImg(RanksCategory category) const {
  // Third place gives "Social_Rank_3" among players and "Social_Rank_Country_3" within a country.
  // The placing must be set first, as it starts at 0.
  if (!hasBadge(category)) return sprite_names::DEFAULT_SPRITE;
  const char* const badges = category == RanksCategory::PLAYERS ? "Social_Rank_" : "Social_Rank_Country_";
  return badges + std::to_string(placing);
}

std::string Rank::getPlacing(RanksCategory category) const {
  // Complements the badge: place 11 reads "11.", and countries show a number at every place.
  return hasBadge(category) ? "" : fmt::format("{}.", placing);
}

void Rank::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("medals", medals);
  fields("count", count);
  fields("flag", flag);
  fields("belt", belt);
  fields("server", server);
}

bool Rank::hasBadge(RanksCategory category) const {
  return category != RanksCategory::COUNTRIES && placing <= kLastPlaceWithBadge;
}

void Ranks::RESET_SELECTED() {
  SELECTED_CATEGORY = RanksCategory::PLAYERS;
  SELECTED_TYPE = RanksType::WEEKLY;
}

Ranks::List Ranks::sort(bool reverse) {
  std::ranges::stable_sort(getCollection(), {}, &Rank::getMedals);
  // Reversing also turns ties round: A 5, B 9, C 5 becomes A, C, B and then B, C, A.
  if (reverse) std::ranges::reverse(getCollection());
  shouldSort = false;
  return getCollection();
}

Ranks& Ranks::sortRanks() {
  sort(true);
  return *this;
}

void Ranks::placeMe(Player& player, RanksCategory category, RanksType type, const std::string& server) {
  if (category == RanksCategory::COUNTRIES || !shouldSort || isNull()) return;
  const int medals = type == RanksType::WEEKLY ? player.getMyThisWeekMedals() : player.getMyThisSeasonMedals();
  // A tie with the last entry is not enough: if that has 40 medals, 41 are needed. Returning here
  // leaves shouldSort set, so a later call can try again.
  if (!containsMe(medals)) return;

  updateNoInsert(New<Rank>(player.getName(), medals, player.getFlag(), server, 0, player.getBelt(), player.getId()));
  sortRanks();
}

std::string Ranks::getTop3Title(RanksType type) {
  return type == RanksType::WEEKLY ? "Previous Week Top 3:" : "Previous Season Top 3:";
}

std::string Ranks::getTop3Subtitle(std::string_view ranksResetDate, RanksType type) {
  if (type == RanksType::ALL_TIME) return "Season ends in: 365 days";
  const auto reset = host::calendar::Parse(ranksResetDate);
  if (!reset) return "";

  const int seconds = host::clock::SecondsUntil(*reset);
  // These are totals, not remainders. With 30 hours left, days is 1 and the text says 30 hours;
  // with 90 minutes left, hours is 1 and it says 90 minutes.
  const int days = seconds / CONSTANTS_TIME::kDay;
  const int hours = seconds / CONSTANTS_TIME::kHour;
  const int minutes = seconds / CONSTANTS_TIME::kMinute;
  if (days > 1) return fmt::format("Week ends in: {} days", days);
  if (hours > 1) return fmt::format("Week ends in: {} hours", hours);
  if (minutes > 0) return fmt::format("Week ends in: {} minutes", minutes);
  return "Week ends in few minutes";
}

Vec2 Ranks::getRewardTransform(int placement) {
  const Vec2 positions[] = {{-233, 443}, {254, 443}, {-233, 284}, {254, 284}};
  // Places count from 1, so place 3 takes index 2, (-233, 284). Places outside 1 to 4 get the
  // origin.
  return placement >= 1 && placement <= std::ssize(positions) ? positions[placement - 1] : Vec2(0, 0);
}

void Ranks::Describe(Fields& fields) {
  ItemCollection::Describe(fields);
  fields("name", name);
}

Ref<Rank> Ranks::getOrPlaceholder(int index) const {
  // The null check comes first so that getAt is not called on a null list. The placeholder is a
  // new object and does not join the list.
  const Ref<Rank> rank = isNull() ? nullptr : getAt(index);
  return rank ? rank : New<Rank>("N/A", 0, "Unknown");
}
