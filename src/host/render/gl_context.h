// A window of SDL's with an OpenGL ES 3 context.
#pragma once

#include <memory>
#include <string>

#include "host/core/math.h"

struct SDL_Window;

namespace host {

/// The context is current from construction on. There is one that draws at a time; others share its objects.
class GlContext {
 public:
  enum class Display { Desktop, Offscreen };

  /// Throws when the system cannot provide it.
  GlContext(Display display, const std::string& title, Vec2 size);
  /// The window alone, on the calling thread, as the system wants its windows made where its events are read; its
  /// context is made by `Open`, which may be called on another thread, as making it takes tens of milliseconds.
  struct WithoutContext {};
  GlContext(Display display, const std::string& title, Vec2 size, WithoutContext);
  GlContext(const GlContext&) = delete;
  ~GlContext() { Close(); }

  SDL_Window* GetWindow() const { return window; }
  /// Makes the context of one made without, current on the calling thread. Throws when the system cannot provide it.
  void Open();

  /// Starts loading the system's driver on a thread of its own, for the first context to find it loaded: a software
  /// driver's library takes tens of milliseconds to load, which the caller may spend on other work meanwhile.
  static void LoadDriverAhead();
  /// Whether a context made now would find the driver loaded, or load it itself, rather than wait for its loading.
  static bool DriverLoaded();

  /// Another context, on a hidden surface of its own, that shares this one's textures, buffers and programs, for
  /// another thread to make current. This one must be current, and stays so.
  std::unique_ptr<GlContext> Share() const;
  /// On the calling thread, with its own surface.
  void MakeCurrent() const;
  /// Leaves the calling thread without a context.
  static void ReleaseCurrent();
  /// Draws from now on with the context of `other`, one that shares this one's objects and that no thread holds,
  /// into this one's own surface; this one's former context is deleted.
  void TakeContextOf(GlContext& other);

 private:
  explicit GlContext(Display display) : display(display) {}
  void MakeWindow(const std::string& title, Vec2 size, bool hidden);
  void Close();

  Display display;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace host
