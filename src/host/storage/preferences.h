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

/// A change is written to the file on a thread of its own, so that it never waits for the disk; a kill can lose the
/// changes of the last moment, never more, and never leaves a part of a file. Destroying the store waits for them.
/// Main thread only.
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
  /// Waits until every change so far is on the disk, or could not be written.
  void Flush();

 private:
  void Load();
  void SetAside();
  void Set(std::string_view key, Json value);
  void Save();
  void Write(const std::stop_token& stop);

  std::string file;
  Json values = Json::Object();

  std::mutex writing;
  std::condition_variable_any changed;
  std::condition_variable written;
  /// The content that the file is still to get.
  std::optional<std::string> next;
  /// The changes handed to the writer, and those that it is done with.
  int handed = 0;
  int done = 0;
  /// Last, so that it ends before what it uses.
  std::jthread writer;
};

}  // namespace host
