// The leaderboards.
#pragma once

#include <string>

#include "domain/model/item_collection.h"
#include "host/core/math.h"

class Player;

enum class RanksCategory { PLAYERS, IN_COUNTRY, COUNTRIES };

/// `ALL_TIME` is the current season.
enum class RanksType { WEEKLY, ALL_TIME };

/// A player, whose id it has, or a country.
class Rank final : public BaseObject {
 public:
  Rank() = default;
  Rank(const std::string& name, int medals, std::string flag);
  Rank(std::string name, int medals, std::string flag, std::string server, int count, std::string belt, std::string id);

  const std::string& getName() const { return name; }
  int getMedals() const { return medals; }
  const std::string& getFlag() const { return flag; }
  /// The number of a country's players.
  int getCount() const { return count; }
  /// For a country, the belt of its average player.
  std::string getBelt();
  /// Always the main server, whatever the entry says.
  std::string getServer() const;

  /// Counts from 1.
  void setPlacing(int value) { placing = value; }
  /// The ten best players get a badge, and the others a number.
  std::string getPlacingImg(RanksCategory category) const;
  std::string getPlacing(RanksCategory category) const;

 private:
  void Describe(Fields& fields) override;
  bool hasBadge(RanksCategory category) const;

  std::string name;
  int medals = 0;
  int count = 0;
  std::string flag;
  std::string belt;
  std::string server;
  int placing = 0;
};

class Ranks final : public ItemCollection<Rank> {
 public:
  Ranks() = default;
  Ranks(std::string name, List collection) : ItemCollection(std::move(collection)), name(std::move(name)) {}

  /// What the rankings popup shows.
  static inline RanksCategory SELECTED_CATEGORY = RanksCategory::PLAYERS;
  static inline RanksType SELECTED_TYPE = RanksType::WEEKLY;
  static void RESET_SELECTED();

  const std::string& getName() const { return name; }

  /// By rising medals, ties keeping their order; `reverse` then turns the whole list round.
  List sort(bool reverse);
  Ranks& sortRanks();
  /// Whether so many medals would beat the last entry.
  bool containsMe(int medals) const { return medals != -1 && !isEmpty() && medals > getLast()->getMedals(); }
  bool containtMe(std::string_view playerId) const { return contains(playerId); }
  /// Puts the player in if the medals won since the list was loaded earn a place. The list keeps its length.
  void placeMe(Player& player, RanksCategory category, RanksType type, const std::string& server);

  /// A placeholder stands in where the list is too short.
  Ref<Rank> getFirstRank() const { return getOrPlaceholder(0); }
  Ref<Rank> getSecondRank() const { return getOrPlaceholder(1); }
  Ref<Rank> getThirdRank() const { return getOrPlaceholder(2); }

  static std::string getTop3Title(RanksType type);
  /// How long the period still runs; empty when the date cannot be read.
  static std::string getTop3Subtitle(std::string_view ranksResetDate, RanksType type);
  /// Where the reward badge of a place stands.
  static Vec2 getRewardTransform(int placement);

  /// Whether the player's own entry may still be placed. A won match sets it again.
  bool shouldSort = true;

 private:
  void Describe(Fields& fields) override;
  Ref<Rank> getOrPlaceholder(int index) const;

  std::string name;
};
