// Whole files. The functions throw when the system refuses.
#pragma once

#include <string>
#include <string_view>

namespace host::files {

std::string Read(const std::string& path);

/// Writes beside the file and renames over it, so that a killed process leaves the old content or the new, never a
/// part. The system writes it to the disk later: a power cut in between can leave the file empty.
void Replace(const std::string& path, std::string_view content);

/// The same, but the content is on the disk before the rename, and the rename is before the return: a power cut too
/// leaves the old content or the new. On a busy disk that can take a good part of a second.
void ReplaceDurably(const std::string& path, std::string_view content);

}  // namespace host::files
