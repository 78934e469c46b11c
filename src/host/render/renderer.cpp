#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <bit>
#include <glm/common.hpp>
#include <optional>
#include <utility>

#include "host/render/camera.h"
#include "host/render/cover.h"
#include "host/render/draw_list.h"
#include "host/render/gl_context.h"
#include "host/render/gl_object.h"
#include "host/render/priming.h"
#include "host/render/projection.h"
#include "host/render/shaders.h"
#include "host/render/texture_store.h"

namespace host {
namespace {

/// OpenGL takes places in a buffer as pointers.
const void* BufferOffset(std::uintptr_t bytes) { return std::bit_cast<const void*>(bytes); }

template <class T>
void Fill(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

void SetScissor(const Rect& clip, const Rect& area) {
  const auto toPixels = [&](Vec2 point) { return glm::ivec2(glm::round(area.Center() + point * area.Size() / 2.f)); };
  const glm::ivec2 corner = toPixels(clip.min);
  const glm::ivec2 size = toPixels(clip.max) - corner;
  glScissor(corner.x, corner.y, size.x, size.y);
}

/// Beside the area, as a window may be, stays black.
void Clear(const Rect& area) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  const Camera* const camera = Camera::Main();
  if (!camera || camera->Background() == Color{0, 0, 0, 255}) return;
  const Color color = camera->Background();
  SetScissor(kAllOfClipSpace, area);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::State {
  explicit State(Surface surface)
      : surface(std::move(surface)),
        warmUp(this->surface.context,
               this->surface.framebuffer ? WarmUp::Target::Framebuffer : WarmUp::Target::Surface) {
    SetUp();
  }

  void SetUp() {
    vertexArray.emplace(glGenVertexArrays, glDeleteVertexArrays);
    glBindVertexArray(vertexArray->Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    SetUpDrawing();
  }

  /// To a context whose driver's code is built. What belongs to one context alone is made again in the next.
  void TakeOver(WarmUp::Ready& ready) {
    // What this one has uploaded is complete before the next reads it.
    glFinish();
    if (surface.leaving) surface.leaving();
    vertexArray.reset();
    surface.context.TakeContextOf(*ready.context);
    SetUp();
    shaders = std::move(ready.programs);
    if (surface.entered) surface.entered();
  }

  void Apply(const BatchState& batch, const Rect& area) {
    const bool textured = batch.texture != nullptr;
    shaders.try_emplace({batch.pass, textured}, batch.pass, textured).first->second.Use();
    if (textured) textures.Bind(*batch.texture);
    SetScissor(batch.clip, area);
    SetMasking(batch);
  }

  Surface surface;
  DrawList list;
  TextureStore textures;
  WarmUp warmUp;
  Programs shaders;
  std::optional<GlObject> vertexArray;
  GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
};

Renderer::Renderer(Surface surface) : state(std::make_unique<State>(std::move(surface))) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Rect& area, bool whole) {
  state->list.Build(area.Size());
  Draw(state->list, area, whole);
}

bool Renderer::Preloading() const { return state->textures.Preloading(); }

bool Renderer::Priming() const { return state->warmUp.Due(); }

bool Renderer::Showing() const { return state->warmUp.Begun(); }

void Renderer::Draw(DrawList& list, const Rect& area, bool whole) {
  if (std::optional<WarmUp::Ready> ready = state->warmUp.Take()) state->TakeOver(*ready);
  // Until the driver's code for the first pictures is built, a picture shows only the background, as building it here
  // would hold the frame up for far longer than one lasts; what it would show is preloaded meanwhile.
  const bool shows = whole || Showing();
  state->textures.FitLevels(list, area.Size());
  const TextureStore& textures = state->textures;
  const std::size_t firstSeen =
      shows ? FirstUncovered(list, [&](const Texture& texture) { return textures.IsOpaque(texture); })
            : list.batches.size();
  const std::span<const Batch> batches(list.batches);
  state->textures.Prepare(batches.subspan(firstSeen), batches.first(firstSeen));
  LeaveOutHidden(list, firstSeen, [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
    return textures.IsOpaque(texture, uv, uvPerPixel);
  });
  Fill(GL_ARRAY_BUFFER, list.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

  glViewport(int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y));
  Clear(area);
  for (const Batch& batch : std::span(list.batches).subspan(firstSeen)) {
    // All of it lies under opaque rectangles drawn after it.
    if (batch.indexCount == 0) continue;
    state->Apply(batch.state, area);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

}  // namespace host
