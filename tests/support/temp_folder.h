// A scratch folder for one test.
#pragma once

#include <string>
#include <string_view>

/// Made empty, and removed with all that is in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  /// Writes a file into the folder, making subfolders as needed, and returns its path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string path;
};
