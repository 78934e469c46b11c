// A window of SDL's with an OpenGL ES 3 context.
#pragma once

#include <string>

#include "host/core/math.h"

struct SDL_Window;

namespace host {

/// The context is current from construction on. There is one at a time.
class GlContext {
 public:
  enum class Display { Desktop, Offscreen };

  /// Throws when the system cannot provide it.
  GlContext(Display display, const std::string& title, Vec2 size);
  GlContext(const GlContext&) = delete;
  ~GlContext() { Close(); }

  SDL_Window* GetWindow() const { return window; }

 private:
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace host
