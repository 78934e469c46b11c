#include "host/storage/preferences.h"

#include <fmt/format.h>

#include <filesystem>

#include "host/core/log.h"
#include "host/storage/files.h"

namespace host {

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  file = folder + "/preferences.json";
  if (std::filesystem::exists(file)) Load();
  writer = std::jthread([this](const std::stop_token& stop) { Write(stop); });
}

void Preferences::Load() {
  try {
    values = Json::Parse(files::Read(file)).AsObject();
  } catch (const std::runtime_error&) {
    SetAside();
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
  std::string content = values.Dump() + "\n";
  {
    const std::scoped_lock hold(writing);
    next = std::move(content);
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
    const std::string content = *std::exchange(next, std::nullopt);
    const int last = handed;
    hold.unlock();
    // A full disk must not end the sequence that happened to store something; the next change tries again.
    Guarded("Saving the preferences", [&] { files::Replace(file, content); });
    hold.lock();
    done = last;
    written.notify_all();
  }
}

}  // namespace host
