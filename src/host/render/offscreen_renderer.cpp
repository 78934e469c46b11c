#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "host/render/gl_context.h"
#include "host/render/gl_object.h"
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

}  // namespace

struct OffscreenRenderer::State {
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

  GlContext context{GlContext::Display::Offscreen, "", {1, 1}};
  std::optional<GlObject> framebuffer{std::in_place, glGenFramebuffers, glDeleteFramebuffers};
  GlObject colors{glGenRenderbuffers, glDeleteRenderbuffers};
  GlObject stencil{glGenRenderbuffers, glDeleteRenderbuffers};
  /// Made and changed on the renderer's thread.
  glm::ivec2 size{0};
  /// Each picture is complete before the next is begun, as a window's would be once shown.
  Renderer renderer{{context, /*framebuffer=*/true, [this] { framebuffer.reset(); }, [this] { MakeFramebuffer(); },
                     [] { glFinish(); }}};

  /// On the caller's thread.
  void Fit() {
    const glm::ivec2 wanted(screen::Size());
    if (wanted != shown) renderer.OnDrawingThread([&] { Resize(wanted); });
    shown = wanted;
  }
  glm::ivec2 shown{0};
};

OffscreenRenderer::OffscreenRenderer() : state(std::make_unique<State>()) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw() {
  state->Fit();
  state->renderer.Draw({{0, 0}, screen::Size()});
}

void OffscreenRenderer::Draw(const DrawList& list) {
  state->Fit();
  state->renderer.Draw(list, {{0, 0}, screen::Size()});
}

void OffscreenRenderer::Finish() { state->renderer.Finish(); }

void OffscreenRenderer::OnDrawingThread(const std::function<void()>& work) { state->renderer.OnDrawingThread(work); }

bool OffscreenRenderer::Preloading() const { return state->renderer.Preloading(); }

bool OffscreenRenderer::Priming() const { return state->renderer.Priming(); }

bool OffscreenRenderer::Showing() const { return state->renderer.Showing(); }

void OffscreenRenderer::SetCounting(bool value) { state->renderer.SetCounting(value); }

PictureCounts OffscreenRenderer::LastPicture() const { return state->renderer.LastPicture(); }

Renderer::Seconds OffscreenRenderer::LastPictureSeconds() const { return state->renderer.LastPictureSeconds(); }

double OffscreenRenderer::WaitedSeconds() const { return state->renderer.WaitedSeconds(); }

Pixels OffscreenRenderer::Capture() {
  state->Fit();
  state->renderer.Draw({{0, 0}, screen::Size()}, /*whole=*/true);
  Pixels pixels{state->shown.x, state->shown.y, std::vector<Color>(std::size_t(state->shown.x * state->shown.y))};
  state->renderer.OnDrawingThread(
      [&] { glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data()); });
  FlipRows(pixels);
  return pixels;
}

}  // namespace host
