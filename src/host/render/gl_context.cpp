#include "host/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <bit>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace host {
namespace {

/// The driver, loaded by a display of its own that nothing draws with, until the first context holds it too: letting
/// go of that display sooner would unload the driver again.
class DriverAhead {
 public:
  DriverAhead() = default;
  DriverAhead(const DriverAhead&) = delete;
  ~DriverAhead() { Wait(); }

  void Start() {
    const std::scoped_lock lock(mutex);
    if (thread.joinable() || library) return;
    loading = true;
    thread = std::thread([this] {
      Load();
      loading = false;
    });
  }

  /// Whether it is not being loaded, or is loaded. On any thread.
  bool Done() const { return !loading; }

  /// Waits until it is loaded, if it is being loaded.
  void Wait() {
    const std::scoped_lock lock(mutex);
    if (thread.joinable()) thread.join();
  }

  /// Once a context of the system's holds the driver.
  void Release() {
    Wait();
    const std::scoped_lock lock(mutex);
    if (display != EGL_NO_DISPLAY) terminate(display);
    display = EGL_NO_DISPLAY;
    if (library) dlclose(std::exchange(library, nullptr));
  }

 private:
  void Load() {
    library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto getDisplay = std::bit_cast<PFNEGLGETPLATFORMDISPLAYPROC>(dlsym(library, "eglGetPlatformDisplay"));
    const auto initialize = std::bit_cast<PFNEGLINITIALIZEPROC>(dlsym(library, "eglInitialize"));
    terminate = std::bit_cast<PFNEGLTERMINATEPROC>(dlsym(library, "eglTerminate"));
    if (!getDisplay || !initialize || !terminate) return;
    // One that needs no window system, as any will do to load the driver.
    const EGLDisplay surfaceless = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (surfaceless != EGL_NO_DISPLAY && initialize(surfaceless, nullptr, nullptr)) display = surfaceless;
  }

  std::mutex mutex;
  std::thread thread;
  std::atomic<bool> loading = false;
  void* library = nullptr;
  PFNEGLTERMINATEPROC terminate = nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
};

DriverAhead& Ahead() {
  static DriverAhead ahead;
  return ahead;
}

/// SDL's windows, contexts and their settings are kept in its globals, and contexts are made on several threads.
std::mutex& Making() {
  static std::mutex making;
  return making;
}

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
  Ahead().Wait();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  AskForGles3();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

GlContext::GlContext(Display display, const std::string& title, Vec2 size) : display(display) {
  MakeWindow(title, size, display == Display::Offscreen);
  Open();
}

GlContext::GlContext(Display display, const std::string& title, Vec2 size, WithoutContext) : display(display) {
  MakeWindow(title, size, display == Display::Offscreen);
  // Without a window there is no context to make, and this tells why.
  if (!window) Open();
}

void GlContext::MakeWindow(const std::string& title, Vec2 size, bool hidden) {
  const std::scoped_lock lock(Making());
  if (!StartDriver(display)) return;
  const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                            SDL_WINDOW_OPENGL | flags);
}

void GlContext::Open() {
  {
    const std::scoped_lock lock(Making());
    if (window) context = SDL_GL_CreateContext(window);
  }
  Ahead().Release();
  if (!context) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot start OpenGL ES 3: " + reason);
  }
}

void GlContext::LoadDriverAhead() { Ahead().Start(); }

bool GlContext::DriverLoaded() { return Ahead().Done(); }

std::unique_ptr<GlContext> GlContext::Share() const {
  std::unique_ptr<GlContext> shared(new GlContext(display));
  std::string reason;
  {
    const std::scoped_lock lock(Making());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    // The driver is started already.
    shared->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (shared->window) shared->context = SDL_GL_CreateContext(shared->window);
    if (!shared->context) reason = SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  }
  MakeCurrent();
  if (!shared->context) throw std::runtime_error("Cannot start OpenGL ES 3: " + reason);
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
  const std::scoped_lock lock(Making());
  SDL_GL_DeleteContext(context);
  context = std::exchange(other.context, nullptr);
}

void GlContext::Close() {
  const std::scoped_lock lock(Making());
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

}  // namespace host
