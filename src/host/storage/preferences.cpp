#include "host/storage/preferences.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/core/log.h"
#include "host/storage/files.h"

namespace host {
namespace {

const Json kNull;

/// Makes the folder, for its owner alone; one that exists keeps its mode, as it may be the player's own.
void MakeFolder(const std::string& folder) {
  std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (!error && mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) error.assign(errno, std::generic_category());
  if (!error && !std::filesystem::is_directory(path, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) throw std::runtime_error(fmt::format("The data folder {} cannot be made: {}", folder, error.message()));
}

/// The text of the file: one object, as the store's own JSON writer would give it.
std::string FileText(const std::vector<std::pair<std::string, std::shared_ptr<const Json>>>& members) {
  std::string text = "{";
  for (const auto& [key, value] : members) {
    if (text.size() > 1) text += ',';
    text += Json(key).Dump() + ':' + value->Dump();
  }
  return text + "}\n";
}

}  // namespace

Preferences::Preferences(const std::string& folder, std::vector<std::string> textKeys)
    : folder(folder), textKeys(std::move(textKeys)) {
  if (folder.empty()) return;
  MakeFolder(folder);
  file = folder + "/preferences.json";
  Load();
  if (!file.empty()) writer = std::jthread([this](const std::stop_token& stop) { Write(stop); });
}

void Preferences::Load() {
  try {
    const std::optional<std::string> content = files::ReadRegular(file, kMaxFileBytes);
    if (!content) return;
    Json read = Json::Parse(*content);
    // A key that stands twice holds its last value, as it would once written again.
    for (auto& [key, value] : read.AsObject()) Put(key, std::move(value));
    // Read as missing, such a value would be written over with a default, and what it held lost.
    for (const std::string& key : textKeys) {
      const auto found = std::ranges::find(values, key, &Members::value_type::first);
      if (found != values.end() && !found->second->IsString()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
      }
    }
  } catch (const std::runtime_error& error) {
    values.clear();
    SetAside(error.what());
  }
}

void Preferences::SetAside(const std::string& reason) {
  std::string aside = file + ".unreadable";
  std::error_code absent;
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, absent)); ++number) {
    aside = fmt::format("{}.unreadable{}", file, number);
  }
  std::error_code failure;
  std::filesystem::rename(file, aside, failure);
  if (!failure) {
    LogError(fmt::format("The preferences could not be read ({}), and are kept as {}", reason, aside));
    return;
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    const std::string why = std::strerror(errno);
    throw std::runtime_error(fmt::format(
        "The data folder {} cannot be written to ({}), and its preferences cannot be read ({})", folder, why, reason));
  }
  // The file may still hold the player's identity, so it is not written over.
  LogError(
      fmt::format("The preferences could not be read ({}) nor set aside ({}); the game starts without them and "
                  "keeps nothing of this run",
                  reason, failure.message()));
  file.clear();
}

const Json& Preferences::Find(std::string_view key) const {
  const auto found = std::ranges::find(values, key, &Members::value_type::first);
  return found == values.end() ? kNull : *found->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json& value = Find(key);
  return value.IsString() ? value.AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json& value = Find(key);
  return value.IsInteger() && std::in_range<int>(value.AsLong()) ? value.AsInt() : fallback;
}

void Preferences::Put(std::string_view key, Json value) {
  auto shared = std::make_shared<const Json>(std::move(value));
  const auto found = std::ranges::find(values, key, &Members::value_type::first);
  if (found == values.end()) {
    values.emplace_back(key, std::move(shared));
  } else {
    found->second = std::move(shared);
  }
}

void Preferences::Set(std::string_view key, Json value) {
  if (Find(key) == value) return;
  Put(key, std::move(value));
  Save();
}

void Preferences::Remove(std::string_view key) {
  if (std::erase_if(values, [&](const auto& member) { return member.first == key; })) Save();
}

void Preferences::RemoveAll() {
  values.clear();
  Save();
}

void Preferences::Save() {
  if (file.empty()) return;
  {
    const std::scoped_lock hold(writing);
    next = values;
    ++handed;
  }
  changed.notify_one();
}

void Preferences::Flush() {
  std::unique_lock hold(writing);
  written.wait(hold, [&] { return done == handed; });
}

void Preferences::Write(const std::stop_token& stop) {
  std::unique_lock hold(writing);
  // Once asked to stop, it still writes the last change.
  while (changed.wait(hold, stop, [&] { return next.has_value(); })) {
    const Members members = *std::exchange(next, std::nullopt);
    const int last = handed;
    hold.unlock();
    // A full disk must not end the sequence that happened to store something; the next change tries again.
    Guarded("Saving the preferences", [&] {
      const std::string content = FileText(members);
      // Better the file as it was than one that the next start would set aside.
      if (content.size() > kMaxFileBytes) {
        throw std::runtime_error(
            fmt::format("{} bytes are more than the {} that are read back", content.size(), kMaxFileBytes));
      }
      files::Replace(file, content);
    });
    hold.lock();
    done = last;
    written.notify_all();
  }
}

}  // namespace host
