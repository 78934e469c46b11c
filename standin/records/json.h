// The shapes that all records share.
#pragma once

#include <nlohmann/json.hpp>

#include "rules/account.h"

namespace standin {

using Json = nlohmann::json;

/// One record for each of `items`.
template <typename Items, typename MakeRecord>
Json Each(const Items& items, MakeRecord make) {
  Json records = Json::array();
  for (const auto& item : items) records.push_back(make(item));
  return records;
}

Json Collection(Json records, std::string_view id = "collection");

/// `base` with the keys of `more` added.
Json With(Json base, Json more);

/// As in 2024-03-01T18:30:00Z.
std::string DateTimeText(Time time);
/// As in 01/03/2024.
std::string DateText(Time time);

/// The sprite name of a country's flag.
std::string FlagOf(const std::string& country);

}  // namespace standin
