// Objects of any type by name.
#pragma once

#include <map>
#include <string>

#include "host/core/ref.h"

/// Takes no lock.
class MGenericDictionary {
 public:
  /// Throws for a key that is there already.
  void Add(const std::string& key, Ref<Shared> value) {
    if (!dict.emplace(key, std::move(value)).second) throw std::invalid_argument("The key is taken: " + key);
  }

  /// Empty when the value is no `T`. Throws for a missing key.
  template <class T>
  Ref<T> GetValue(const std::string& key) const {
    return dict.at(key).As<T>();
  }

  bool Contains(const std::string& key) const { return dict.contains(key); }
  /// Whether there was such a pair.
  bool Remove(const std::string& key) { return dict.erase(key) > 0; }

 private:
  std::map<std::string, Ref<Shared>> dict;
};
