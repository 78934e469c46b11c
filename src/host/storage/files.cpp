#include "host/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace host::files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void Require(bool succeeded, const std::string& path) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

File Open(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  Require(file != nullptr, path);
  return file;
}

}  // namespace

std::string Read(const std::string& path) {
  const File file = Open(path, "rbe");
  std::string content;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
  Require(!std::ferror(file.get()), path);
  return content;
}

void Replace(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  {
    const File file = Open(draft, "wbe");
    Require(std::fwrite(content.data(), 1, content.size(), file.get()) == content.size(), draft);
    Require(std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0, draft);
  }
  Require(std::rename(draft.c_str(), path.c_str()) == 0, path);

  // The rename is only lasting once the folder is on the disk too.
  std::string folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Require(descriptor >= 0, folder);
  const int failure = fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  errno = failure;
  Require(failure == 0, folder);
}

}  // namespace host::files
