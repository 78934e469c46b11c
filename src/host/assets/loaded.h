// Lets everyone who asks for an asset share one object.
#pragma once

#include <string>
#include <unordered_map>

#include "host/core/ref.h"

namespace host {

/// The `T` of a file, if anyone still holds it; otherwise the one that `make` returns.
template <class T, class Maker>
Ref<T> LoadOnce(const std::string& file, Maker make) {
  static std::unordered_map<std::string, WeakRef<T>> loaded;
  Ref<T> asset = loaded[file].Lock();
  if (!asset) {
    asset = make();
    loaded[file] = asset;
  }
  return asset;
}

}  // namespace host
