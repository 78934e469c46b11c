#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <bit>
#include <chrono>
#include <glm/common.hpp>
#include <map>
#include <utility>

#include "host/render/backdrop_cache.h"
#include "host/render/camera.h"
#include "host/render/cover.h"
#include "host/render/draw_list.h"
#include "host/render/priming.h"
#include "host/render/projection.h"
#include "host/render/shaders.h"
#include "host/render/texture_store.h"

namespace host {
namespace {

/// OpenGL takes places in a buffer as pointers.
const void* BufferOffset(std::uintptr_t bytes) { return std::bit_cast<const void*>(bytes); }

void DescribeAttribute(Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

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

/// The stencil buffer counts the masks over each pixel.
void SetMasking(const BatchState& state) {
  const bool shapesMask = state.pass == Pass::BeginMask || state.pass == Pass::EndMask;
  glColorMask(!shapesMask, !shapesMask, !shapesMask, !shapesMask);
  if (!shapesMask && state.maskDepth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
  const GLenum change = state.pass == Pass::BeginMask ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, shapesMask ? change : GL_KEEP);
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
  void Apply(const BatchState& batch, const Rect& area) {
    const bool textured = batch.texture != nullptr;
    shaders.try_emplace({batch.pass, textured}, batch.pass, textured).first->second.Use();
    if (textured && !backdrop.Bind(batch.texture)) textures.Bind(*batch.texture);
    SetScissor(batch.clip, area);
    SetMasking(batch);
  }

  DrawList list;
  TextureStore textures;
  BackdropCache backdrop;
  Primer primer;
  bool firstPicture = true;
  std::map<std::pair<Pass, bool>, Shader> shaders;
  GlObject vertexArray{glGenVertexArrays, glDeleteVertexArrays};
  GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
};

Renderer::Renderer() : state(std::make_unique<State>()) {
  glBindVertexArray(state->vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, state->vertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->indexBuffer.Id());
  DescribeAttribute(Shader::kPosition, 4, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(Shader::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Rect& area) {
  state->list.Build(area.Size());
  Draw(state->list, area);
}

bool Renderer::Preloading() const { return state->textures.Preloading(); }

bool Renderer::Priming() const { return state->primer.Due(state->textures); }

void Renderer::Draw(DrawList& list, const Rect& area) {
  // A picture's priming comes after its own drawing, and goes on only while the picture is short: the rest is left to
  // the next, before whose batches it is unlikely to be needed.
  constexpr double kPrimingUntilSeconds = 0.012;
  const auto start = std::chrono::steady_clock::now();
  // The first picture of a start shows nothing yet, and the splash fades in from the next on, so the first builds the
  // driver's code for the usual kinds of texture ahead of those that will show, and takes in nothing preloaded either.
  const bool first = std::exchange(state->firstPicture, false);
  const bool warmingUp = state->primer.AddSamples(list);
  state->textures.FitLevels(list, area.Size());
  const TextureStore& textures = state->textures;
  const std::size_t firstSeen =
      FirstUncovered(list, [&](const Texture& texture) { return textures.IsOpaque(texture); });
  const std::span<const Batch> batches(list.batches);
  const std::vector<Ref<const Texture>> loaded =
      state->textures.Prepare(batches.subspan(firstSeen), batches.first(firstSeen), !first && !warmingUp);
  const OpaquePart opaque = [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
    return textures.IsOpaque(texture, uv, uvPerPixel);
  };
  LeaveOutHidden(list, firstSeen, opaque);
  const Camera* const camera = Camera::Main();
  const BackdropCache::Plan kept =
      state->backdrop.Prepare(list, firstSeen, camera ? camera->Background() : Color{0, 0, 0, 255});
  // What the pop-up paints over the copy need not be copied.
  if (kept.copyAt) LeaveOutHidden(list, *kept.copyAt, opaque);
  const std::size_t priming = state->primer.AddDue(list, loaded, state->textures);
  Fill(GL_ARRAY_BUFFER, list.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

  const auto drawIn = [&](const Batch& batch, const Rect& into) {
    // All of it lies under opaque rectangles drawn after it.
    if (batch.indexCount == 0) return;
    state->Apply(batch.state, into);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  };
  state->backdrop.Keep(kept, [&](const Rect& into) {
    Clear(into);
    for (const Batch& batch : kept.under) drawIn(batch, into);
  });
  glViewport(int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y));
  Clear(area);
  const auto draw = [&](const Batch& batch) { drawIn(batch, area); };
  for (const Batch& batch : std::span(list.batches).subspan(firstSeen, priming - firstSeen)) draw(batch);
  for (std::size_t index = priming; index < list.batches.size() && !first; ++index) {
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > kPrimingUntilSeconds) break;
    draw(list.batches[index]);
    state->primer.Drawn(index - priming);
  }
}

}  // namespace host
