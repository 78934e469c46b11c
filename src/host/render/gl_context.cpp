#include "host/render/gl_context.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace host {
namespace {

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The driver stays loaded until the process ends: Mesa does not free its globals when it is unloaded.
bool StartDriver(GlContext::Display display) {
  if (display == GlContext::Display::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no window to close, an interrupt should end the program as it always does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  AskForGles3();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

GlContext::GlContext(Display display, const std::string& title, Vec2 size)
    : GlContext(display, title, size, display == Display::Offscreen) {}

GlContext::GlContext(Display display, const std::string& title, Vec2 size, bool hidden) : display(display) {
  if (StartDriver(display)) {
    const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                              SDL_WINDOW_OPENGL | flags);
  }
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot start OpenGL ES 3: " + reason);
  }
}

std::unique_ptr<GlContext> GlContext::Share() const {
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  std::unique_ptr<GlContext> shared;
  try {
    shared.reset(new GlContext(display, "", {1, 1}, /*hidden=*/true));
  } catch (...) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    MakeCurrent();
    throw;
  }
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  MakeCurrent();
  return shared;
}

void GlContext::MakeCurrent() const {
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    throw std::runtime_error(std::string("Cannot draw with a context: ") + SDL_GetError());
  }
}

void GlContext::ReleaseCurrent() { SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr); }

void GlContext::TakeContextOf(GlContext& other) {
  if (SDL_GL_MakeCurrent(window, other.context) != 0) {
    throw std::runtime_error(std::string("Cannot draw with another context: ") + SDL_GetError());
  }
  SDL_GL_DeleteContext(context);
  context = std::exchange(other.context, nullptr);
}

void GlContext::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

}  // namespace host
