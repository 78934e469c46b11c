// Whole files. Both functions throw when the system refuses.
#pragma once

#include <string>
#include <string_view>

namespace host::files {

std::string Read(const std::string& path);

/// Writes beside the file and renames over it, so that a kill leaves the old content or the new, never a part.
void Replace(const std::string& path, std::string_view content);

}  // namespace host::files
