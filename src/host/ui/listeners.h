// The callbacks that a widget tells of an event.
#pragma once

#include <functional>
#include <vector>

namespace host {

/// They belong to one widget: a copy of it starts with none.
template <class... Arguments>
class Listeners {
 public:
  using Listener = std::function<void(Arguments...)>;

  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) = delete;

  void Add(Listener listener) { listeners.push_back(std::move(listener)); }
  void Clear() { listeners.clear(); }

  /// In the order they were added. A listener may change the list; a failure skips the rest.
  void Notify(Arguments... arguments) const {
    for (const Listener& listener : std::vector(listeners)) listener(arguments...);
  }

 private:
  std::vector<Listener> listeners;
};

}  // namespace host
