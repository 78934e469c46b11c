// The settings file: one flat JSON object, from which the host and the game each take their keys.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "host/json/json.h"

namespace host {

/// Each `Read` leaves its value as it is when the key is not there, and throws one clear line for a bad one.
class SettingsReader {
 public:
  explicit SettingsReader(Json settings = Json::Object());

  void Read(std::string_view key, std::string& value);
  void Read(std::string_view key, int& value);
  void Read(std::string_view key, bool& value);

  /// One of a list of words, which name the enumeration's members in order.
  template <class Enum>
  void Read(std::string_view key, Enum& value, std::initializer_list<std::string_view> words) {
    value = Enum(ReadChoice(key, int(value), words));
  }

  /// Throws for a key that nobody has asked for, as it is most likely misspelt.
  void RefuseUnknownKeys() const;

 private:
  const Json& Take(std::string_view key, bool (Json::*isRightKind)() const, std::string_view kindName);
  int ReadChoice(std::string_view key, int fallback, std::initializer_list<std::string_view> words);

  Json settings;
  std::set<std::string, std::less<>> known;
};

}  // namespace host
