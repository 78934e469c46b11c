// The desktop window that shows the phone's screen.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace host {

/// Opens at the screen's size. It can be resized, and then shows the screen as large as fits, between black bars.
class Window {
 public:
  /// Throws when there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);
  ~Window();

  /// Starts loading the system's OpenGL driver on a thread, so that a window made after the caller's other start-up
  /// work finds it loaded.
  static void LoadDriverAhead();

  /// Hands the mouse, the keys and typed text to the input. Returns false once the player has closed the window.
  bool PumpEvents();
  /// Hands the current scene to the renderer's thread, which draws and shows it while the next frame runs; returns once
  /// the picture before it is complete.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Keeps a loop at the engine's frame rate on any display.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns how many frames to run before drawing again: more than one, up to
  /// a few, when drawing cannot keep up.
  int WaitForFrames();

 private:
  std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

}  // namespace host
