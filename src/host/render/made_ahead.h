// What takes long to make, made on a thread while the caller goes on.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

namespace host {

/// Makes a `T` on a thread of its own from the start, for the caller to use once it is made.
template <class T>
class MadeAhead {
 public:
  template <class Make>
  explicit MadeAhead(Make make) : making(std::async(std::launch::async, std::move(make))) {}

  /// What was made, or null while it is being made. Throws what making it threw, once.
  T* IfMade() {
    if (!made && making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      made = making.get();
    }
    return made.get();
  }
  /// Waits until it is made. Throws what making it threw, once.
  T& Wait() {
    if (!made && making.valid()) made = making.get();
    if (!made) throw std::runtime_error("It could not be made");
    return *made;
  }

 private:
  std::future<std::unique_ptr<T>> making;
  std::unique_ptr<T> made;
};

}  // namespace host
