// Draws the scene with OpenGL ES 3.
#pragma once

#include <functional>
#include <memory>

#include "host/assets/pixels.h"
#include "host/render/picture_counts.h"

namespace host {

struct DrawList;
class GlContext;

/// Draws on a thread of its own, with its context current there, while the caller goes on with the next frame: the
/// caller decides what a picture shows and which textures it loads, and the thread tells OpenGL. `Window` and
/// `OffscreenRenderer` each bring a context.
class Renderer {
 public:
  /// Where it draws. It changes the context once the driver's code is built in another (`WarmUp`), so what the owner
  /// keeps that belongs to one context alone, such as a framebuffer, is dropped in `leaving` and made again in
  /// `entered`. These are called on the renderer's thread.
  struct Surface {
    GlContext& context;
    /// Whether it draws into a framebuffer of colour and stencil, rather than the context's own surface.
    bool framebuffer = false;
    std::function<void()> leaving;
    std::function<void()> entered;
    /// After each picture that was drawn, as a window shows it.
    std::function<void()> drawn;
  };

  /// The context must be current on the calling thread; it is then current on the renderer's own.
  explicit Renderer(Surface surface);
  /// Waits for the pictures on their way, and leaves the context current on the calling thread again.
  ~Renderer();

  /// Draws the current scene into a part of the bound framebuffer, and blackens the rest. Until `Showing`, only the
  /// background shows; and a picture that needs the driver's code for a way of drawing that is still being built
  /// elsewhere is not drawn at all, so that the last one stays. It returns once the picture before this one is
  /// complete, and this one is drawn meanwhile; with `whole`, once this one is, drawn all at once however long the
  /// driver takes.
  void Draw(const Rect& area, bool whole = false);
  /// The same with triangles made elsewhere, as a measure of what drawing costs on this machine. What the picture needs
  /// of the list is copied, so the list may change as soon as this returns.
  void Draw(const DrawList& list, const Rect& area, bool whole = false);
  /// Waits until the pictures handed over are complete.
  void Finish();
  /// Does `work` on the renderer's thread, with the context current there, once the pictures handed over are
  /// complete, and waits for it: for what belongs to the context, such as reading a picture back.
  void OnDrawingThread(const std::function<void()>& work);
  /// Whether textures that were preloaded are still being taken in, over the next pictures.
  bool Preloading() const;
  /// Whether the driver's code for some way of drawing is still being built, over the next pictures.
  bool Priming() const;
  /// Whether pictures show what they draw: from soon after the start on, once the code for the first is built.
  bool Showing() const;
  /// Whether each picture notes what it draws, for counting. Off at first.
  void SetCounting(bool value);
  /// What the last picture drew, while counting, as it stood when the caller last waited for the renderer's thread: in
  /// `Draw`, the picture before the one handed over, and after `Finish`, that one. Nothing if it was not drawn.
  PictureCounts LastPicture() const;
  /// The time that the renderer's thread took for that picture, by the wall clock and by its own, and the same of the
  /// cover thread, which leaves out what the picture would paint in vain while the one before is drawn.
  struct Seconds {
    double wall = 0;
    double thread = 0;
    double cover = 0;
    double coverThread = 0;
  };
  Seconds LastPictureSeconds() const;
  /// How long the callers have waited for the renderer's thread, by the wall clock, in all.
  double WaitedSeconds() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// The real renderer with no display. It is slow to make, so make it only when a picture is wanted. Its context and
/// the renderer are made on a thread, and until they are, `Draw` draws nothing and what waits for a picture waits for
/// them.
class OffscreenRenderer {
 public:
  /// Throws when the system has no OpenGL ES 3, here or, for the context, once it is used.
  OffscreenRenderer();
  ~OffscreenRenderer();

  /// Draws the current scene at the screen's size, on the renderer's thread, and returns when the picture before is
  /// complete. Until `Showing`, the picture has only the background, and one that needs code still being built keeps
  /// the last.
  void Draw();
  /// The same with triangles made elsewhere.
  void Draw(const DrawList& list);
  /// Waits until the pictures handed over are complete.
  void Finish();
  /// Draws the whole picture, and reads it back. `WritePng` saves it.
  Pixels Capture();
  /// As `Renderer::OnDrawingThread`, with the framebuffer bound.
  void OnDrawingThread(const std::function<void()>& work);
  bool Preloading() const;
  bool Priming() const;
  bool Showing() const;
  void SetCounting(bool value);
  PictureCounts LastPicture() const;
  Renderer::Seconds LastPictureSeconds() const;
  double WaitedSeconds() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace host
