// The rankings, filled with made-up players. The game puts the player's own entry in by itself.
#pragma once

#include <optional>

#include "records/json.h"

namespace standin {

inline constexpr std::string_view kServerName = "standin";

/// Which of a rival's medal counts a list goes by.
using Period = int Rival::*;

/// The players of one country, or of the world when `country` is empty.
Json PlayerRanks(const Content& content, Period period, const std::string& country = "");
Json CountryRanks(const Content& content, Period period);
std::string RankResetDate(Time now);

/// The three rank keys of a player's record.
Json Places(const Content& content, const Account& account);

/// An account made up for the profile of the rival with that rank id, if it is one.
std::optional<Account> RivalAccount(const World& world, const std::string& id);
bool IsRivalName(const Content& content, std::string_view name);

}  // namespace standin
