/*
 * Reads whole files into strings and replaces a file by way of a draft beside it. Failed system
 * calls go through `Require`, which turns errno into an exception naming the path. `File` and
 * `Descriptor` close what they hold on each way out, exceptions included.
 */
#include "host/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace host::files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads errno at the time of the check, so nothing that could change it may come between the
// system call and this.
void Require(bool succeeded, const std::string& path) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

File Open(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  Require(file != nullptr, path);
  return file;
}

/// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  // A copy would close the same number twice, and by then it could belong to another file.
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int Get() const { return number; }

 private:
  int number;
};

}  // namespace

std::string Read(const std::string& path) {
  const File file = Open(path, "rbe");
  std::string content;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
  // A count of 0 ends the loop both at the end of the file and on an error; only this tells them
  // apart.
  Require(!std::ferror(file.get()), path);
  return content;
}

std::optional<std::string> ReadRegular(const std::string& path, std::size_t limit) {
  // Not blocking, so that opening a pipe that nobody writes to returns at once.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.Get() < 0 && errno == ENOENT) return std::nullopt;
  Require(file.Get() >= 0, path);
  struct stat about {};
  // Asks about the open descriptor rather than the path, so the file checked is the one read even
  // if the path is replaced meanwhile.
  Require(fstat(file.Get(), &about) == 0, path);
  if (!S_ISREG(about.st_mode)) throw std::runtime_error(path + " is not a regular file");

  std::string content;
  char block[16384];
  // With a limit of 10, a file of 10 bytes gets one more read, which finds the end and returns it;
  // 11 bytes leave the loop and throw.
  while (content.size() <= limit) {
    const ssize_t count = read(file.Get(), block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    Require(count >= 0, path);
    if (count == 0) return content;
    content.append(block, std::size_t(count));
  }
  throw std::runtime_error(fmt::format("{} is larger than {} bytes", path, limit));
}

void Replace(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  {
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    Require(file.Get() >= 0, draft);
    // A draft that an older version left keeps its own mode.
    Require(fchmod(file.Get(), S_IRUSR | S_IWUSR) == 0, draft);
    // A write may take only part of what it is given, so each round goes on from where the last
    // one stopped.
    for (std::size_t written = 0; written < content.size();) {
      const ssize_t count = write(file.Get(), content.data() + written, content.size() - written);
      if (count < 0 && errno == EINTR) continue;
      Require(count > 0, draft);
      written += std::size_t(count);
    }
    // The content has to be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    Require(fdatasync(file.Get()) == 0, draft);
  }
  Require(std::rename(draft.c_str(), path.c_str()) == 0, path);

  // The rename is only lasting once the folder is on the disk too.
  std::string folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Require(descriptor.Get() >= 0, folder);
  Require(fsync(descriptor.Get()) == 0, folder);
}

}  // namespace host::files
