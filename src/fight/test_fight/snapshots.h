// The files in which the console keeps fighters' records.
#pragma once

#include <string>
#include <string_view>

#include "host/json/json.h"

namespace snapshots {

/// Under the data folder, not the working one. All snapshots live here, and nowhere else.
constexpr const char* kFolder = "GameplaySnapshots/";
/// Written into each file; one of another version is refused.
constexpr int kVersion = 1;
/// What a file holds: the player's record or an opponent's.
constexpr const char* kPlayer = "player";
constexpr const char* kAi = "ai";

/// The file for a typed name. Throws `ConsoleError` for a name that is empty, or that holds a separator or "..".
std::string PathOf(std::string_view name);
/// Writes a record of that kind whole, or not at all.
void Save(std::string_view name, std::string_view kind, Json record);
/// The record that was saved under the name. Throws `ConsoleError` for a file that is missing, damaged, of another
/// version or of another kind.
Json Load(std::string_view name, std::string_view kind);

}  // namespace snapshots
