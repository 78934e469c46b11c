#include "host/storage/preferences.h"

#include <fmt/format.h>

#include <filesystem>

#include "host/core/log.h"
#include "host/storage/files.h"

namespace host {

namespace {

std::string CopyOf(const std::string& file) { return file + ".copy"; }

}  // namespace

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  file = folder + "/preferences.json";
  if (std::filesystem::exists(file)) Load();
  copier = std::jthread([this](const std::stop_token& stop) { KeepCopies(stop); });
}

void Preferences::Load() {
  if (ReadFrom(file)) return;
  SetAside();
  if (std::filesystem::exists(CopyOf(file)) && ReadFrom(CopyOf(file))) {
    LogError("The preferences were read from the copy on the disk");
    Save();
  }
}

bool Preferences::ReadFrom(const std::string& path) {
  try {
    values = Json::Parse(files::Read(path)).AsObject();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Preferences::SetAside() {
  std::string aside = file + ".unreadable";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.unreadable{}", file, number);
  std::filesystem::rename(file, aside);
  LogError("The preferences could not be read, and are kept as " + aside);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return values[key].IsString() ? values[key].AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json& value = values[key];
  return value.IsInteger() && std::in_range<int>(value.AsLong()) ? value.AsInt() : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  Save();
}

void Preferences::Remove(std::string_view key) {
  if (std::erase_if(values.AsObject(), [&](const auto& member) { return member.first == key; })) Save();
}

void Preferences::RemoveAll() {
  values = Json::Object();
  Save();
}

void Preferences::Save() {
  if (file.empty()) return;
  const std::string content = values.Dump() + "\n";
  // A full disk must not end the sequence that happened to store something; the next write tries again.
  Guarded("Saving the preferences", [&] { files::Replace(file, content); });
  {
    const std::scoped_lock hold(copyLock);
    nextCopy = content;
  }
  copyWanted.notify_one();
}

void Preferences::KeepCopies(const std::stop_token& stop) {
  for (;;) {
    std::unique_lock hold(copyLock);
    // Once asked to stop, it still writes the last change.
    if (!copyWanted.wait(hold, stop, [&] { return nextCopy.has_value(); })) return;
    const std::string content = *std::exchange(nextCopy, std::nullopt);
    hold.unlock();
    Guarded("Copying the preferences to the disk", [&] { files::ReplaceDurably(CopyOf(file), content); });
  }
}

}  // namespace host
