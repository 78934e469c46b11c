/*
 * Keeps a uniquely named directory on disk for as long as its object lives.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "quillmar-XXXXXX") {
  // mkdtemp overwrites the X's in place, so `path` then names the folder really made.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error_code a failed removal does not throw, which would end the program from a
  // destructor.
  std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = std::filesystem::path(path) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}
