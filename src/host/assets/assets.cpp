/*
 * Answers questions about asset files from an index of one folder, made at the first lookup or by
 * `SetFolder`. Its keys are lower-case paths in sorted order, so a lookup ignores case and a
 * listing walks one run of neighbours. Contents are read from disk at each request, through the
 * path that `Find` gives. A file added later stays unknown until `SetFolder` is called again.
 */
#include "host/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/core/log.h"
#include "host/core/string_utils.h"

namespace host::assets {
namespace {

namespace fs = std::filesystem;

/// Names are only ever looked up here and never handed to the file system, so none can lead out of the folder.
struct Index {
  std::string folder;
  /// From each path in lower case to its true spelling.
  std::map<std::string, std::string> files;
};

Index ReadIndex(const fs::path& folder) {
  // Joining an empty name makes the folder end in a slash, so that cutting off its length below
  // turns "/data/assets/ui/a.png" into "ui/a.png".
  Index index{(folder / "").string()};
  // A folder that does not exist gives an empty index, where the iterator would throw.
  if (!fs::is_directory(folder)) return index;
  for (const auto& entry : fs::recursive_directory_iterator(index.folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string().substr(index.folder.size());
    // Of two paths that differ only in case, the first one met is kept.
    index.files.emplace(strings::ToLower(path), path);
  }
  return index;
}

std::optional<Index> current;

const Index& CurrentIndex() {
  // From "/opt/game/bin/app" this leads to "/opt/game/assets".
  if (!current) current = ReadIndex(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
  return *current;
}

/// A text that sorts like the name would if its numbers were compared by value.
std::string SortKey(std::string_view name) {
  constexpr std::size_t kNumberWidth = 12;
  std::string key;
  while (!name.empty()) {
    const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
    // "a2" becomes "a000000000002" and "a10" becomes "a000000000010", which sort by value as text.
    // Runs of twelve digits or more stay as they are.
    if (digits > 0 && digits < kNumberWidth) key.append(kNumberWidth - digits, '0');
    // At least one character goes each time, or the loop would never get past a letter.
    const std::size_t taken = std::max<std::size_t>(digits, 1);
    key += name.substr(0, taken);
    name.remove_prefix(taken);
  }
  return strings::ToLower(key);
}

}  // namespace

void SetFolder(const std::string& folder) { current = ReadIndex(folder); }

bool Exists(std::string_view path) { return CurrentIndex().files.contains(strings::ToLower(path)); }

std::optional<std::string> Find(std::string_view path) {
  const Index& index = CurrentIndex();
  const auto found = index.files.find(strings::ToLower(path));
  if (found != index.files.end()) return index.folder + found->second;
  LogMissingAsset(path);
  return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path) {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read " + *file);
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, but its string is still the right, empty one.
  text << stream.rdbuf();
  return std::move(text).str();
}

std::optional<Json> ReadJson(std::string_view path) {
  const auto text = ReadText(path);
  if (!text) return std::nullopt;
  return Json::Parse(*text);
}

std::vector<std::string> FilesUnder(std::string_view folder, std::string_view extension) {
  // The closing slash keeps "ui" from also matching "uix/a.png".
  const std::string prefix = strings::ToLower(folder) + (folder.ends_with('/') ? "" : "/");
  const std::string suffix = strings::ToLower(extension);
  const Index& index = CurrentIndex();
  std::vector<std::string> files;
  for (auto file = index.files.lower_bound(prefix); file != index.files.end() && file->first.starts_with(prefix);
       ++file) {
    if (!file->first.ends_with(suffix)) continue;
    std::string& path = files.emplace_back();
    path.reserve(index.folder.size() + file->second.size());
    path.append(index.folder).append(file->second);
  }
  return files;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  const std::string prefix = strings::ToLower(folder) + (folder.ends_with('/') ? "" : "/");
  const std::string suffix = strings::ToLower(extension);
  const auto& files = CurrentIndex().files;
  std::vector<std::string> names;
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    if (!file->first.ends_with(suffix)) continue;
    // Lengths taken from the lower-case texts cut the true spelling, so lowering must keep a
    // text's length. "ui/Icons/A.png" under "ui" gives "Icons/A".
    names.push_back(file->second.substr(prefix.size(), file->second.size() - prefix.size() - suffix.size()));
  }
  // "a2" and "a02" have equal keys, and keep the order of the index.
  std::ranges::stable_sort(names, {}, SortKey);
  return names;
}

std::string NameOf(std::string_view path) {
  // As a path's stem, without making one: the start of sprites and clips names hundreds of files.
  const std::string_view file = path.substr(path.rfind('/') + 1);
  if (file == "." || file == "..") return std::string(file);
  const std::size_t dot = file.rfind('.');
  // Only the last extension goes: "a.b.png" gives "a.b". A dot at the front starts a name, so
  // ".png" stays whole.
  return std::string(dot == file.npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace host::assets
