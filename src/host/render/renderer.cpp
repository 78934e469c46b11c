#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <optional>
#include <set>
#include <span>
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

bool IsPowerOfTwo(float side) { return std::has_single_bit(unsigned(side)); }

/// Beside the area, as a window may be, stays black.
/// The camera's background, with `light` of its light left where dims were folded into what it lies under.
void Clear(const Rect& area, float light) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  const Camera* const camera = Camera::Main();
  if (!camera || camera->Background() == Color{0, 0, 0, 255}) return;
  const Color color = camera->Background();
  SetScissor(kAllOfClipSpace, area);
  glClearColor(color.r / 255.f * light, color.g / 255.f * light, color.b / 255.f * light, 1);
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
    built = {ready.ways.begin(), ready.ways.end()};
    if (surface.entered) surface.entered();
  }

  /// None while its texture is not loaded.
  std::optional<WayOfDrawing> WayOf(const BatchState& batch) const {
    const bool masked = batch.maskDepth > 0 || batch.pass == Pass::BeginMask || batch.pass == Pass::EndMask;
    if (!batch.texture) return WayOfDrawing{.pass = batch.pass, .masked = masked};
    const std::optional<TextureStore::Shape> shape = textures.ShapeOf(*batch.texture);
    if (!shape) return std::nullopt;
    return WayOfDrawing{true,       shape->levels, IsPowerOfTwo(shape->size.x), IsPowerOfTwo(shape->size.y),
                        batch.pass, masked};
  }

  /// Whether the current context has the driver's code for all of them.
  bool Built(std::span<const Batch> batches) const {
    return std::ranges::all_of(batches, [&](const Batch& batch) {
      const std::optional<WayOfDrawing> way = WayOf(batch.state);
      return batch.indexCount == 0 || !way || built.contains(*way);
    });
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
  /// The ways of drawing that the current context has the code for, while some are still being built elsewhere.
  std::set<WayOfDrawing> built;
  std::optional<GlObject> vertexArray;
  bool counting = false;
  PictureCounts counts;
  GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
};

Renderer::Renderer(Surface surface) : state(std::make_unique<State>(std::move(surface))) {}

Renderer::~Renderer() = default;

bool Renderer::Draw(const Rect& area, bool whole) {
  state->list.Build(area.Size());
  return Draw(state->list, area, whole);
}

bool Renderer::Preloading() const { return state->textures.Preloading(); }

bool Renderer::Priming() const { return state->warmUp.Due(); }

bool Renderer::Showing() const { return state->warmUp.Begun(); }

void Renderer::SetCounting(bool value) { state->counting = value; }

const PictureCounts& Renderer::LastPicture() const { return state->counts; }

bool Renderer::Draw(DrawList& list, const Rect& area, bool whole) {
  state->counts.drawn.clear();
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
  const float backgroundLight = FoldDims(list, firstSeen);
  LeaveOutHidden(list, firstSeen, [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
    return textures.IsOpaque(texture, uv, uvPerPixel);
  });
  const std::span<const Batch> shown = std::span<const Batch>(list.batches).subspan(firstSeen);
  // A picture that needs code that this context lacks, while a context with it is on its way, is not drawn at all: the
  // last one stays, as building that code here would hold the frame up for many.
  if (!whole && state->warmUp.Due() && !state->Built(shown)) return false;
  Fill(GL_ARRAY_BUFFER, list.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

  glViewport(int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y));
  Clear(area, backgroundLight);
  for (const Batch& batch : shown) {
    // All of it lies under opaque rectangles drawn after it.
    if (batch.indexCount == 0) continue;
    if (const auto way = state->WayOf(batch.state); way && state->warmUp.Due()) state->built.insert(*way);
    if (state->counting) state->counts.drawn.push_back(batch);
    state->Apply(batch.state, area);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
  return true;
}

}  // namespace host
