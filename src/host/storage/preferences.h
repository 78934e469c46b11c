// The store of texts and integers that outlives the process.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/json/json.h"

namespace host {

/// A change is written to the file on a thread of its own, so that it never waits for the disk nor for the text of the
/// file; a kill can lose the changes of the last moment, never more, and never leaves a part of a file. Destroying the
/// store waits for them. Main thread only.
class Preferences final : public OneAtATime<Preferences> {
 public:
  /// The largest file that is read back, far more than the game stores. A larger one is set aside, and the store does
  /// not write one.
  static constexpr std::size_t kMaxFileBytes = 16 << 20;

  /// Kept in preferences.json in the folder, or only in memory for an empty path. The folder is made for the player
  /// alone. A file that cannot be read is set aside, and so is one where a key of `textKeys` holds anything but a
  /// text; where that fails too, the store starts empty and writes nothing. Throws one line that names the folder when
  /// it cannot be made, or when it is read-only and the file unreadable.
  explicit Preferences(const std::string& folder, std::vector<std::string> textKeys = {});

  /// Where the file is kept; empty when the store lives only in memory.
  const std::string& Folder() const { return folder; }

  bool Has(std::string_view key) const { return !Find(key).IsNull(); }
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
  /// The values in the order of the file. Each is shared with the writer and never changed, so that handing the writer
  /// the whole store costs the main thread only a copy of this list.
  using Members = std::vector<std::pair<std::string, std::shared_ptr<const Json>>>;

  void Load();
  void SetAside(const std::string& reason);
  const Json& Find(std::string_view key) const;
  /// Replaces the member where it is, or appends it.
  void Put(std::string_view key, Json value);
  void Set(std::string_view key, Json value);
  void Save();
  void Write(const std::stop_token& stop);

  std::string folder;
  std::string file;
  /// Keys that the file may hold only as texts.
  std::vector<std::string> textKeys;
  Members values;

  std::mutex writing;
  std::condition_variable_any changed;
  std::condition_variable written;
  /// What the file is still to get.
  std::optional<Members> next;
  /// The changes handed to the writer, and those that it is done with.
  int handed = 0;
  int done = 0;
  /// Last, so that it ends before what it uses.
  std::jthread writer;
};

}  // namespace host
