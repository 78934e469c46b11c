// Ownership of what OpenGL hands out by number.
#pragma once

#include <utility>

namespace host {

class GlObject {
 public:
  using Create = void (*)(int count, unsigned* ids);
  using Delete = void (*)(int count, const unsigned* ids);

  /// Takes a pair like `glGenBuffers` and `glDeleteBuffers`.
  GlObject(Create create, Delete destroy) : destroy(destroy) { create(1, &id); }
  GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)), destroy(other.destroy) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(id, other.id);
    std::swap(destroy, other.destroy);
    return *this;
  }
  ~GlObject() { destroy(1, &id); }

  unsigned Id() const { return id; }

 private:
  unsigned id = 0;
  Delete destroy;
};

}  // namespace host
