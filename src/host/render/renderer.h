// Draws the scene with OpenGL ES 3.
#pragma once

#include <memory>

#include "host/assets/pixels.h"
#include "host/render/picture_counts.h"

namespace host {

struct DrawList;

/// Needs a current context for all its life. `Window` and `OffscreenRenderer` each bring one.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws the current scene into a part of the bound framebuffer, and blackens the rest.
  void Draw(const Rect& area);
  /// The same with triangles made elsewhere, as a measure of what drawing costs on this machine.
  void Draw(DrawList& list, const Rect& area);
  /// Whether textures that were preloaded are still being taken in, over the next pictures.
  bool Preloading() const;
  /// Whether the driver's code for some kind of texture loaded is still to be built, over the next pictures.
  bool Priming() const;
  /// Whether each picture counts what it draws, which costs the main thread some time. Off at first.
  void SetCounting(bool value);
  /// What the last picture drew, while counting.
  const PictureCounts& LastPicture() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// The real renderer with no display. It is slow to make, so make it only when a picture is wanted.
class OffscreenRenderer {
 public:
  /// Throws when the system has no OpenGL ES 3.
  OffscreenRenderer();
  ~OffscreenRenderer();

  /// Draws the current scene at the screen's size, and returns when the picture is complete.
  void Draw();
  /// The same with triangles made elsewhere.
  void Draw(DrawList& list);
  /// Draws, and reads the picture back. `WritePng` saves it.
  Pixels Capture();
  bool Preloading() const;
  bool Priming() const;
  void SetCounting(bool value);
  const PictureCounts& LastPicture() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace host
