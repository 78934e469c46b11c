/*
 * Stores one fighter's record per JSON file, stamped with a format version and a kind. `Save` and
 * `Load` both get their path from `PathOf`, which checks the typed name first. Failures of the
 * file system and of the parser are turned into `ConsoleError`, so the console can show them as a
 * line of text.
 */
#include "fight/test_fight/snapshots.h"

#include <fmt/format.h>

#include <filesystem>

#include "fight/test_fight/fight_commands.h"
#include "host/storage/files.h"
#include "host/storage/preferences.h"

namespace snapshots {
namespace {

/// Far more than a fighter's record; a larger file is no snapshot.
constexpr std::size_t kMaxBytes = 4 << 20;
constexpr const char* kVersionKey = "snapshotVersion";
constexpr const char* kKindKey = "snapshotOf";

// In the data folder, not the working directory, so that snapshots stay beside the game's other files.
std::string FolderPath() {
  const std::string& data = host::Preferences::Current().Folder();
  if (data.empty()) throw ConsoleError("Snapshots need a data folder.");
  return fmt::format("{}/{}", data, kFolder);
}

}  // namespace

std::string PathOf(std::string_view name) {
  // The name is typed, so it must not reach beyond the folder.
  const bool leaves = name.find_first_of("/\\") != name.npos || name.find("..") != name.npos;
  if (name.empty() || leaves || name.find('\0') != name.npos) {
    throw ConsoleError("A snapshot's name must not be empty, nor hold \"/\", \"\\\" or \"..\".");
  }
  // `kFolder` ends in a slash and no extension is added: with the data folder "/d", the name "a"
  // gives "/d/GameplaySnapshots/a".
  return FolderPath() + std::string(name);
}

void Save(std::string_view name, std::string_view kind, Json record) {
  // Stays outside the `try`, since `ConsoleError` is itself a `std::exception` and a bad name
  // would otherwise be reported as a failed write. It also rejects the name before any folder is
  // made.
  const std::string path = PathOf(name);
  record.Set(kVersionKey, kVersion).Set(kKindKey, std::string(kind));
  try {
    std::filesystem::create_directories(FolderPath());
    host::files::Replace(path, record.Dump());
  } catch (const std::exception& error) {
    throw ConsoleError(fmt::format("The snapshot could not be written: {}", error.what()));
  }
}

Json Load(std::string_view name, std::string_view kind) {
  const std::string path = PathOf(name);
  std::optional<std::string> text;
  try {
    text = host::files::ReadRegular(path, kMaxBytes);
  } catch (const std::exception& error) {
    throw ConsoleError(fmt::format("The snapshot could not be read: {}", error.what()));
  }
  // An empty file is reported like a missing one, not as a damaged one.
  if (!text || text->empty()) throw ConsoleError(fmt::format("There is no snapshot \"{}\".", name));

  Json record;
  try {
    record = Json::Parse(*text);
  } catch (const JsonError&) {
    throw ConsoleError(fmt::format("The snapshot \"{}\" is damaged.", name));
  }
  // The object test comes first, so that valid JSON of another shape, such as a list, is refused
  // before a key is looked up in it.
  if (!record.IsObject() || record[kVersionKey] != Json(kVersion)) {
    throw ConsoleError(fmt::format("The snapshot \"{}\" is not of this version.", name));
  }
  if (record[kKindKey] != Json(std::string(kind))) {
    throw ConsoleError(fmt::format("The snapshot \"{}\" holds no {}.", name, kind));
  }
  return record;
}

}  // namespace snapshots
