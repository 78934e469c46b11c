#include <GLES3/gl3.h>

#include <algorithm>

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
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    AttachStorage(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, newSize);
    AttachStorage(stencil, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, newSize);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("Cannot draw a picture of the screen's size");
    }
    size = newSize;
  }

  GlContext context{GlContext::Display::Offscreen, "", {1, 1}};
  GlObject framebuffer{glGenFramebuffers, glDeleteFramebuffers};
  GlObject colors{glGenRenderbuffers, glDeleteRenderbuffers};
  GlObject stencil{glGenRenderbuffers, glDeleteRenderbuffers};
  Renderer renderer;
  glm::ivec2 size{0};
};

OffscreenRenderer::OffscreenRenderer() : state(std::make_unique<State>()) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw() {
  if (state->size != glm::ivec2(screen::Size())) state->Resize(screen::Size());
  state->renderer.Draw({{0, 0}, screen::Size()});
  glFinish();
}

void OffscreenRenderer::Draw(DrawList& list) {
  if (state->size != glm::ivec2(screen::Size())) state->Resize(screen::Size());
  state->renderer.Draw(list, {{0, 0}, screen::Size()});
  glFinish();
}

bool OffscreenRenderer::Preloading() const { return state->renderer.Preloading(); }

bool OffscreenRenderer::Priming() const { return state->renderer.Priming(); }

void OffscreenRenderer::SetCounting(bool value) { state->renderer.SetCounting(value); }

const PictureCounts& OffscreenRenderer::LastPicture() const { return state->renderer.LastPicture(); }

Pixels OffscreenRenderer::Capture() {
  Draw();
  Pixels pixels{state->size.x, state->size.y, std::vector<Color>(state->size.x * state->size.y)};
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
  FlipRows(pixels);
  return pixels;
}

}  // namespace host
