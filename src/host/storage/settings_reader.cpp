/*
 * Hands out typed values from one JSON object and remembers the keys asked for. The reads go
 * through `Take`, which records the key and checks the kind of its value. `RefuseUnknownKeys`
 * compares the object with that record, so it has to run after the last read.
 */
#include "host/storage/settings_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace host {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view expected) {
  throw std::runtime_error(fmt::format("The setting \"{}\" must be {}", key, expected));
}

}  // namespace

SettingsReader::SettingsReader(Json settings) : settings(std::move(settings)) {
  // The parameter of the same name has been moved from by now, hence `this`.
  if (!this->settings.IsObject()) throw JsonError("The settings must be a JSON object");
}

const Json& SettingsReader::Take(std::string_view key, bool (Json::*isRightKind)() const, std::string_view kindName) {
  known.emplace(key);
  const Json& value = settings[key];
  // A null passes whatever the kind, so it counts as a missing key and the caller keeps its value.
  if (!value.IsNull() && !(value.*isRightKind)()) Refuse(key, kindName);
  return value;
}

void SettingsReader::Read(std::string_view key, std::string& value) {
  value = Take(key, &Json::IsString, "a text").StringOr(value);
}

void SettingsReader::Read(std::string_view key, int& value) {
  const Json& given = Take(key, &Json::IsInteger, "a whole number");
  // Refuses 3000000000, for instance, which is a whole number but does not fit an int.
  if (!given.IsNull() && !std::in_range<int>(given.AsLong())) Refuse(key, "a smaller number");
  value = given.IntOr(value);
}

void SettingsReader::Read(std::string_view key, bool& value) {
  value = Take(key, &Json::IsBool, "true or false").BoolOr(value);
}

int SettingsReader::ReadChoice(std::string_view key, int fallback, std::initializer_list<std::string_view> words) {
  const std::string expected = fmt::format("one of {}", fmt::join(words, ", "));
  const Json& given = Take(key, &Json::IsString, expected);
  if (given.IsNull()) return fallback;
  const auto found = std::ranges::find(words, given.AsString());
  if (found == words.end()) Refuse(key, expected);
  // The position is the result: of "low" and "high", the second gives 1.
  return int(found - words.begin());
}

void SettingsReader::RefuseUnknownKeys() const {
  for (const auto& [key, value] : settings.Members()) {
    if (!known.contains(key)) throw std::runtime_error(fmt::format("There is no setting \"{}\"", key));
  }
}

}  // namespace host
