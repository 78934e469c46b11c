// The store of texts and integers that outlives the process.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "host/core/one_at_a_time.h"
#include "host/json/json.h"

namespace host {

/// Every change is in the file when its call returns, so that a killed process loses none, and the call never waits for
/// the disk. A thread of its own then puts a copy on the disk beside the file, for when a power cut leaves the file
/// empty; destroying the store waits for that copy. Main thread only.
class Preferences final : public OneAtATime<Preferences> {
 public:
  /// Kept in preferences.json in the folder, or only in memory for an empty path. An unreadable file is set aside, and
  /// the copy on the disk read in its place.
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
  /// Gives whether the file could be read.
  bool ReadFrom(const std::string& path);
  void SetAside();
  void Set(std::string_view key, Json value);
  void Save();
  void KeepCopies(const std::stop_token& stop);

  std::string file;
  Json values = Json::Object();

  std::mutex copyLock;
  std::condition_variable_any copyWanted;
  /// What the copy on the disk is still to become.
  std::optional<std::string> nextCopy;
  /// Last, so that it ends before what it uses.
  std::jthread copier;
};

}  // namespace host
