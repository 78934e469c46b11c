// Whole files. The functions throw when the system refuses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host::files {

std::string Read(const std::string& path);

/// The content of a regular file, or none when there is no file. Throws for anything else, a pipe or a device, and for
/// a file past the limit, so that reading can neither block nor go on for ever.
std::optional<std::string> ReadRegular(const std::string& path, std::size_t limit);

/// Writes beside the file, puts that on the disk and renames it over the file, so that a kill or a power cut leaves the
/// old content or the new, never a part. The new is on the disk when this returns; on a busy disk that can take a good
/// part of a second. The file is the owner's alone to read.
void Replace(const std::string& path, std::string_view content);

}  // namespace host::files
