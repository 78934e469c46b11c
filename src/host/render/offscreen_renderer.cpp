#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "host/render/gl_context.h"
#include "host/render/gl_object.h"
#include "host/render/made_ahead.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"

namespace host {
namespace {

void AttachStorage(const GlObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void FlipRows(Pixels& pixels) {
  const auto row = [&](int y) { return pixels.colors.begin() + y * pixels.width; };
  for (int y = 0; y < pixels.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
}

/// What draws: made on a thread from the start, as making a context and what the renderer needs of it takes tens of
/// milliseconds, which the caller's first frames need not wait for.
struct Drawing {
  explicit Drawing(GlContext& without)
      : context([&]() -> GlContext& {
          without.Open();
          return without;
        }()) {}

  void Resize(glm::ivec2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Id());
    AttachStorage(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, newSize);
    AttachStorage(stencil, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, newSize);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("Cannot draw a picture of the screen's size");
    }
    size = newSize;
  }

  /// A framebuffer belongs to one context, but the buffers attached to it are shared.
  void MakeFramebuffer() {
    framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Id());
    if (size == glm::ivec2(0)) return;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.Id());
  }

  /// On the caller's thread.
  void Fit() {
    const glm::ivec2 wanted(screen::Size());
    if (wanted != shown) renderer.OnDrawingThread([&] { Resize(wanted); });
    shown = wanted;
  }

  GlContext& context;
  std::optional<GlObject> framebuffer{std::in_place, glGenFramebuffers, glDeleteFramebuffers};
  GlObject colors{glGenRenderbuffers, glDeleteRenderbuffers};
  GlObject stencil{glGenRenderbuffers, glDeleteRenderbuffers};
  /// Made and changed on the renderer's thread.
  glm::ivec2 size{0};
  /// Each picture is complete before the next is begun, as a window's would be once shown.
  Renderer renderer{{context, /*framebuffer=*/true, [this] { framebuffer.reset(); }, [this] { MakeFramebuffer(); },
                     [] { glFinish(); }}};
  glm::ivec2 shown{0};
};

}  // namespace

struct OffscreenRenderer::State {
  State() {
    if (GlContext::DriverLoaded()) Begin();
  }

  /// What draws, or null until it is made: nothing is drawn meanwhile. Its window is made once the driver that is
  /// being loaded ahead is loaded, as making it waits for that, and then what draws is made on a thread.
  Drawing* IfMade() {
    if (!drawing && GlContext::DriverLoaded()) Begin();
    Drawing* const made = drawing ? drawing->IfMade() : nullptr;
    if (made) made->renderer.SetCounting(counting);
    return made;
  }
  Drawing& Made() {
    if (!drawing) Begin();
    Drawing& made = drawing->Wait();
    made.renderer.SetCounting(counting);
    return made;
  }

  /// As a window is made where the system reads its events.
  void Begin() {
    context.emplace(GlContext::Display::Offscreen, "", Vec2(1, 1), GlContext::WithoutContext{});
    drawing.emplace([this] { return std::make_unique<Drawing>(*context); });
  }

  std::optional<GlContext> context;
  std::optional<MadeAhead<Drawing>> drawing;
  bool counting = false;
};

OffscreenRenderer::OffscreenRenderer() : state(std::make_unique<State>()) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw() {
  if (Drawing* const made = state->IfMade()) {
    made->Fit();
    made->renderer.Draw({{0, 0}, screen::Size()});
  }
}

void OffscreenRenderer::Draw(const DrawList& list) {
  if (Drawing* const made = state->IfMade()) {
    made->Fit();
    made->renderer.Draw(list, {{0, 0}, screen::Size()});
  }
}

void OffscreenRenderer::Finish() { state->Made().renderer.Finish(); }

void OffscreenRenderer::OnDrawingThread(const std::function<void()>& work) {
  state->Made().renderer.OnDrawingThread(work);
}

bool OffscreenRenderer::Preloading() const {
  const Drawing* const made = state->IfMade();
  return made && made->renderer.Preloading();
}

bool OffscreenRenderer::Priming() const {
  const Drawing* const made = state->IfMade();
  return !made || made->renderer.Priming();
}

bool OffscreenRenderer::Showing() const {
  const Drawing* const made = state->IfMade();
  return made && made->renderer.Showing();
}

void OffscreenRenderer::SetCounting(bool value) {
  state->counting = value;
  state->IfMade();
}

PictureCounts OffscreenRenderer::LastPicture() const {
  const Drawing* const made = state->IfMade();
  return made ? made->renderer.LastPicture() : PictureCounts{};
}

Renderer::Seconds OffscreenRenderer::LastPictureSeconds() const {
  const Drawing* const made = state->IfMade();
  return made ? made->renderer.LastPictureSeconds() : Renderer::Seconds{};
}

double OffscreenRenderer::WaitedSeconds() const {
  const Drawing* const made = state->IfMade();
  return made ? made->renderer.WaitedSeconds() : 0;
}

Pixels OffscreenRenderer::Capture() {
  Drawing& made = state->Made();
  made.Fit();
  made.renderer.Draw({{0, 0}, screen::Size()}, /*whole=*/true);
  Pixels pixels{made.shown.x, made.shown.y, std::vector<Color>(std::size_t(made.shown.x * made.shown.y))};
  made.renderer.OnDrawingThread(
      [&] { glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data()); });
  FlipRows(pixels);
  return pixels;
}

}  // namespace host
