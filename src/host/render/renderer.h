// Draws the scene with OpenGL ES 3.
#pragma once

#include <functional>
#include <memory>

#include "host/assets/pixels.h"
#include "host/render/picture_counts.h"

namespace host {

struct DrawList;
class GlContext;

/// Needs its context current for all its life. `Window` and `OffscreenRenderer` each bring one.
class Renderer {
 public:
  /// Where it draws. It changes the context once the driver's code is built in another (`WarmUp`), so what the owner
  /// keeps that belongs to one context alone, such as a framebuffer, is dropped in `leaving` and made again in
  /// `entered`.
  struct Surface {
    GlContext& context;
    /// Whether it draws into a framebuffer of colour and stencil, rather than the context's own surface.
    bool framebuffer = false;
    std::function<void()> leaving;
    std::function<void()> entered;
  };

  explicit Renderer(Surface surface);
  ~Renderer();

  /// Draws the current scene into a part of the bound framebuffer, and blackens the rest. Until `Showing`, only the
  /// background shows; and a picture that needs the driver's code for a way of drawing that is still being built
  /// elsewhere is not drawn at all, so that the last one stays. Whether it drew. With `whole` it draws all of the
  /// picture at once, however long the driver takes.
  bool Draw(const Rect& area, bool whole = false);
  /// The same with triangles made elsewhere, as a measure of what drawing costs on this machine.
  bool Draw(DrawList& list, const Rect& area, bool whole = false);
  /// Whether textures that were preloaded are still being taken in, over the next pictures.
  bool Preloading() const;
  /// Whether the driver's code for some way of drawing is still being built, over the next pictures.
  bool Priming() const;
  /// Whether pictures show what they draw: from soon after the start on, once the code for the first is built.
  bool Showing() const;
  /// Whether each picture notes what it draws, for counting. Off at first.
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

  /// Draws the current scene at the screen's size, and returns when the picture is complete. Until `Showing`, the
  /// picture has only the background, and one that needs code still being built keeps the last.
  void Draw();
  /// The same with triangles made elsewhere.
  void Draw(DrawList& list);
  /// Draws the whole picture, and reads it back. `WritePng` saves it.
  Pixels Capture();
  bool Preloading() const;
  bool Priming() const;
  bool Showing() const;
  void SetCounting(bool value);
  const PictureCounts& LastPicture() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace host
