// The store of texts and integers that outlives the process.
#pragma once

#include <string>
#include <string_view>

#include "host/core/one_at_a_time.h"
#include "host/json/json.h"

namespace host {

/// Every change is on disk when its call returns. Main thread only.
class Preferences final : public OneAtATime<Preferences> {
 public:
  /// Kept in preferences.json in the folder, or only in memory for an empty path. An unreadable file is set aside.
  explicit Preferences(const std::string& folder);

  bool Has(std::string_view key) const { return !values[key].IsNull(); }
  /// The fallback is for a missing key, and for one that holds the other kind of value.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void Remove(std::string_view key);
  void RemoveAll();

 private:
  void Load();
  void SetAside();
  void Set(std::string_view key, Json value);
  void Save() const;

  std::string file;
  Json values = Json::Object();
};

}  // namespace host
