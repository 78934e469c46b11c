// The driver's code for every way of drawing, built on a thread so that no frame waits for it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "host/render/gl_context.h"
#include "host/render/shaders.h"

namespace host {

/// A software driver builds code for each new combination of drawing state and kind of texture when a draw first needs
/// it, tens of milliseconds each, and keeps it with the context that drew. So a thread draws every combination once,
/// clipped away, in contexts that share the renderer's objects, and the renderer takes a context over once it is ready:
/// first one for what a splash draws, soon after the start, then one for what is usual, and then one for everything.
/// A kind of texture is whether there is one, whether it has levels, and whether its sides are powers of two.
/// What the driver builds code for: a batch's pass, whether it lies inside a mask, and the kind of its texture.
struct WayOfDrawing {
  bool textured = false;
  bool levels = false;
  bool powerOfTwoWidth = false;
  bool powerOfTwoHeight = false;
  Pass pass = Pass::Color;
  bool masked = false;

  auto operator<=>(const WayOfDrawing&) const = default;
};

class WarmUp {
 public:
  /// Where the renderer draws: into its context's own surface, or into a framebuffer of colour and stencil.
  enum class Target { Surface, Framebuffer };

  /// Starts at once. `renderers` must be current, and stays so.
  WarmUp(const GlContext& renderers, Target target);
  WarmUp(const WarmUp&) = delete;
  /// Stops between two draws.
  ~WarmUp();

  /// A context, made current nowhere, in which the code has been built, and the programs that it was built for.
  struct Ready {
    std::unique_ptr<GlContext> context;
    Programs programs;
    std::vector<WayOfDrawing> ways;
  };
  /// The latest context that has become ready since the last call, if any. On the thread that draws.
  std::optional<Ready> Take();
  /// Whether one is ready or has been taken, or none ever will be, as the driver could not build them: the renderer's
  /// own context then builds the code that it needs as it draws. On any thread.
  bool Begun() const { return ready || failed; }
  /// Whether the last one is still to be taken.
  bool Due() const { return taken < stages && !failed; }

 private:
  void Run(std::size_t stage, Target target);
  /// Has the threads stop between two draws, and waits for them.
  void Stop();

  std::size_t stages = 0;
  std::vector<std::unique_ptr<GlContext>> contexts;
  std::mutex mutex;
  /// By stage, once it is ready.
  std::vector<std::optional<Programs>> built;
  std::atomic<std::size_t> taken = 0;
  std::atomic<bool> ready = false;
  std::atomic<bool> stopping = false;
  std::atomic<bool> failed = false;
  std::vector<std::thread> threads;
};

}  // namespace host
