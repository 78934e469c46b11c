// The engine's parts are reached from anywhere, yet live and die with the engine.
#pragma once

#include <stdexcept>

namespace host {

/// Base of a class of which one object exists at a time.
template <class T>
class OneAtATime {
 public:
  OneAtATime(const OneAtATime&) = delete;
  OneAtATime& operator=(const OneAtATime&) = delete;

  static T& Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return static_cast<T&>(*current);
  }

  static bool Exists() { return current != nullptr; }

 protected:
  OneAtATime() {
    if (current) throw std::logic_error("The engine is running already");
    current = this;
  }
  ~OneAtATime() { current = nullptr; }

 private:
  static inline OneAtATime* current = nullptr;
};

}  // namespace host
