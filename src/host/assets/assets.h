// The read-only files that come with the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/json/json.h"

/// A path here is relative to the asset folder, has its extension, and may be spelt in any case. One that would leave
/// the folder is simply missing. What is asked for and missing is logged, except by `Exists` and `List`.
namespace host::assets {

/// Replaces the folder, which at first is `assets` beside the program's `bin` folder, and reads it anew.
void SetFolder(const std::string& folder);

bool Exists(std::string_view path);
/// Where the file is on disk.
std::optional<std::string> Find(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
/// Throws for a file that is not JSON.
std::optional<Json> ReadJson(std::string_view path);

/// The files under a folder that have an extension (".png"), as paths below it without that extension. They come in
/// the order a person would put them in: "2" before "10".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Where the files under a folder that have an extension lie on disk, in no particular order.
std::vector<std::string> FilesUnder(std::string_view folder, std::string_view extension);

/// The last part of a path, without its extension.
std::string NameOf(std::string_view path);

}  // namespace host::assets
