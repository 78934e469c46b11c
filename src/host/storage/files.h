// Whole files. The functions throw when the system refuses.
#pragma once

#include <string>
#include <string_view>

namespace host::files {

std::string Read(const std::string& path);

/// Writes beside the file, puts that on the disk and renames it over the file, so that a kill or a power cut leaves the
/// old content or the new, never a part. The new is on the disk when this returns; on a busy disk that can take a good
/// part of a second.
void Replace(const std::string& path, std::string_view content);

}  // namespace host::files
