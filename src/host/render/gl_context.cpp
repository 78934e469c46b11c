#include "host/render/gl_context.h"

#include <SDL.h>

#include <stdexcept>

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

GlContext::GlContext(Display display, const std::string& title, Vec2 size) {
  if (StartDriver(display)) {
    const Uint32 flags =
        display == Display::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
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

void GlContext::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

}  // namespace host
