#include "host/http/curl_library.h"

#include <dlfcn.h>

#include <bit>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace host::curl {
namespace {

/// The name of the library's current version of its interface, as the system installs it.
constexpr const char* kLibraryFile = "libcurl.so.4";

template <class Function>
void Find(void* library, const char* name, Function& function) {
  function = std::bit_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error(std::string("The network library lacks ") + name);
}

/// Nothing when the library or one of its functions is missing.
std::optional<Library> Load() {
  // It stays loaded until the process ends.
  void* const library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  Library found{};
  try {
    Find(library, "curl_global_init", found.global_init);
    Find(library, "curl_easy_init", found.easy_init);
    Find(library, "curl_easy_reset", found.easy_reset);
    Find(library, "curl_easy_setopt", found.easy_setopt);
    Find(library, "curl_easy_perform", found.easy_perform);
    Find(library, "curl_easy_getinfo", found.easy_getinfo);
    Find(library, "curl_easy_strerror", found.easy_strerror);
    Find(library, "curl_easy_cleanup", found.easy_cleanup);
    Find(library, "curl_slist_append", found.slist_append);
    Find(library, "curl_slist_free_all", found.slist_free_all);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Not safe beside other threads that use it, so here, before any does.
  if (found.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
  return found;
}

std::mutex loadingMutex;
std::shared_future<std::optional<Library>> loading;

/// Asked for ahead, on a thread of its own; otherwise by the first that needs it, while any others wait.
std::shared_future<std::optional<Library>> Loading(std::launch where) {
  const std::scoped_lock lock(loadingMutex);
  if (!loading.valid()) loading = std::async(where, Load).share();
  return loading;
}

}  // namespace

void LoadAhead() { Loading(std::launch::async); }

const Library& Get() {
  const std::optional<Library>& library = Loading(std::launch::deferred).get();
  if (!library) throw std::runtime_error(std::string("The network library did not start: ") + kLibraryFile);
  return *library;
}

}  // namespace host::curl
