/*
 * Spares redrawing what lies under a translucent sheet over the whole screen while it stays the
 * same. `Prepare` looks for the last such sheet and compares a digest of all up to its end with
 * that of the picture before. Once they match, it puts one textured quad in place of those
 * batches. `Keep` must then run with the returned plan before that quad is drawn, as it fills the
 * texture, and `Bind` supplies the texture when the quad's batch comes up.
 */
#include "host/render/backdrop_cache.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/vec4.hpp>
#include <span>
#include <stdexcept>

#include "host/render/gl_object.h"
#include "host/render/projection.h"

namespace host {
namespace {

/// After so many pictures without a sheet, the texture is given back: it is as large as the screen.
constexpr int kPicturesUntilForgotten = 120;

/// Where the last sheet ends: in which batch, and how many of its indices come up to its end.
struct SheetEnd {
  std::size_t batch;
  std::uint32_t indices;
};

/// Whether the quad whose indices begin at `at` is a flat rectangle of one translucent colour over every pixel's
/// centre.
bool IsSheet(const DrawList& list, const std::uint32_t* at, Vec2 halfPixel) {
  // Two triangles that share a diagonal, indexed as 0 1 2 0 2 3, so the four corners are at 0, 1,
  // 2 and 5.
  if (at[0] != at[3] || at[2] != at[4]) return false;
  const Color color = list.vertices[at[0]].color;
  // A colour that is fully clear or fully opaque is not translucent.
  if (color.a == 0 || color.a == 255) return false;
  Vec2 low(INFINITY), high(-INFINITY);
  for (const std::uint32_t corner : {at[0], at[1], at[2], at[5]}) {
    const Vertex& vertex = list.vertices[corner];
    // With a w of 1 the position is already on the screen's scale of -1 to 1, with no division by
    // perspective.
    if (vertex.position.w != 1 || vertex.color != color) return false;
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  // Upright: each corner lies on the box's edges in both directions.
  for (const std::uint32_t corner : {at[0], at[1], at[2], at[5]}) {
    const Vec2 place(list.vertices[corner].position);
    if ((place.x != low.x && place.x != high.x) || (place.y != low.y && place.y != high.y)) return false;
  }
  // In a picture 200 pixels wide half a pixel is 0.005, so the outermost centres lie at -0.995 and
  // 0.995, and the sheet may end there.
  return low.x <= -1 + halfPixel.x && low.y <= -1 + halfPixel.y && high.x >= 1 - halfPixel.x &&
         high.y >= 1 - halfPixel.y;
}

std::optional<SheetEnd> FindLastSheet(const DrawList& list, std::size_t first) {
  const Vec2 halfPixel = 1.f / glm::max(list.pictureSize, Vec2(1));
  // Backwards, to find the topmost sheet, as more can be kept under it. The test comes before the
  // decrement, so the unsigned counter stops at `first` without wrapping.
  for (std::size_t batch = list.batches.size(); batch-- > first;) {
    const Batch& each = list.batches[batch];
    const BatchState& state = each.state;
    const bool wholeClip =
        state.clip.min.x <= -1 && state.clip.min.y <= -1 && state.clip.max.x >= 1 && state.clip.max.y >= 1;
    if (state.texture || state.pass != Pass::Color || state.maskDepth != 0 || !wholeClip) continue;
    const std::uint32_t* const indices = list.indices.data() + each.firstIndex;
    // Quads take six indices each and a remainder is cut off: with 20 indices, the ends tried are
    // 18, 12 and 6.
    for (std::uint32_t end = each.indexCount - each.indexCount % 6; end >= 6; end -= 6) {
      if (IsSheet(list, indices + end - 6, halfPixel)) return SheetEnd{batch, end};
    }
  }
  return std::nullopt;
}

/// Of all that the picture under the sheet is drawn from.
class Digest {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // Each byte is mixed in before the multiplication, so the order of the bytes counts as well as
    // their values.
    for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3u;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325u;
};

std::uint64_t DigestOf(const DrawList& list, std::span<const Batch> under, Color background) {
  Digest digest;
  digest.Add(list.pictureSize);
  digest.Add(background);
  for (const Batch& batch : under) {
    const BatchState& state = batch.state;
    digest.Add(state.texture);
    // The address alone would miss a texture whose content has changed in place.
    digest.Add(state.texture ? state.texture->Revision() : 0);
    digest.Add(state.pass);
    digest.Add(state.maskDepth);
    digest.Add(state.clip);
    digest.Add(batch.indexCount);
    for (std::uint32_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; ++at) {
      // The vertices are digested, not their indices, so the same picture at another place in the
      // buffers still matches.
      const Vertex& vertex = list.vertices[list.indices[at]];
      digest.Add(vertex.position);
      digest.Add(vertex.uv);
      digest.Add(vertex.color);
    }
  }
  return digest.Value();
}

}  // namespace

struct BackdropCache::Target {
  explicit Target(glm::ivec2 size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A texel to each pixel, taken as it is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);

    // Making a target can fall in the middle of a picture, so the framebuffer bound before is
    // bound again afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.Id());
    // Not an error if it fails: `Prepare` then leaves the list as it is, and the picture is drawn
    // in full.
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  }

  glm::ivec2 size;
  GlObject color{glGenTextures, glDeleteTextures};
  GlObject stencil{glGenRenderbuffers, glDeleteRenderbuffers};
  GlObject framebuffer{glGenFramebuffers, glDeleteFramebuffers};
  bool complete = false;
};

BackdropCache::BackdropCache() = default;

// Defined here, where `Target` is complete, because deleting what the pointer owns needs the whole
// type.
BackdropCache::~BackdropCache() = default;

void BackdropCache::Forget() {
  target.reset();
  lastUnder.reset();
  kept = false;
}

BackdropCache::Plan BackdropCache::Prepare(DrawList& list, std::size_t first, Color background) {
  const std::optional<SheetEnd> sheet = FindLastSheet(list, first);
  if (!sheet) {
    // The count is of pictures in a row, as one with a sheet sets it back to 0.
    if (++withoutSheet >= kPicturesUntilForgotten) Forget();
    lastUnder.reset();
    kept = false;
    return {};
  }
  withoutSheet = 0;
  std::vector<Batch> under(list.batches.begin() + std::ptrdiff_t(first),
                           list.batches.begin() + std::ptrdiff_t(sheet->batch) + 1);
  // The batch may go on after the sheet: of 30 indices with the sheet's end at 18, only the first
  // 18 belong to the copy.
  under.back().indexCount = sheet->indices;
  const std::uint64_t digest = DigestOf(list, under, background);
  // The first picture with a new digest is only remembered, since keeping one that changes each
  // time would add work. The second alike fills the texture, and from the third on it is just
  // shown.
  if (digest != lastUnder) {
    lastUnder = digest;
    kept = false;
    return {};
  }

  const glm::ivec2 size(list.pictureSize);
  if (!target || target->size != size) {
    target = std::make_unique<Target>(size);
    kept = false;
  }
  if (!target->complete) return {};

  // The copy takes the place of all that it shows: the batches before the sheet's, and the sheet's own first part.
  Plan plan;
  plan.copyAt = sheet->batch;
  // Left empty when the texture already holds the picture, which tells `Keep` that there is
  // nothing to draw.
  if (!kept) plan.under = std::move(under);
  // Set before the texture is filled, so the caller has to pass this plan on to `Keep`.
  kept = true;
  // The quad is appended at the end of the buffers, so the indices in the list's batches and in
  // `plan.under` stay valid.
  const auto firstVertex = std::uint32_t(list.vertices.size());
  const std::array<Vec2, 4> corners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
  for (const Vec2 corner : corners) {
    // The texture's first row is the picture's lowest.
    list.vertices.push_back({glm::vec4(corner, 0, 1), (corner + 1.f) / 2.f, Color{255, 255, 255, 255}});
  }
  const auto firstIndex = std::uint32_t(list.indices.size());
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(firstVertex + corner);
  // Emptied rather than erased, so the positions of the batches before the copy do not shift.
  for (std::size_t batch = first; batch < sheet->batch; ++batch) list.batches[batch].indexCount = 0;
  Batch& rest = list.batches[sheet->batch];
  rest.firstIndex += sheet->indices;
  rest.indexCount -= sheet->indices;
  const Batch copy{{.texture = &*picture, .pass = Pass::Color, .maskDepth = 0, .clip = kAllOfClipSpace}, firstIndex, 6};
  // Last, as inserting invalidates `rest`. With the sheet in batch 3, the copy becomes batch 3 and
  // what was left of the old one becomes batch 4.
  list.batches.insert(list.batches.begin() + std::ptrdiff_t(sheet->batch), copy);
  return plan;
}

void BackdropCache::Keep(const Plan& plan, const std::function<void(const Rect& area)>& draw) {
  if (plan.under.empty() || !target) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.Id());
  glViewport(0, 0, target->size.x, target->size.y);
  draw({{0, 0}, Vec2(target->size)});
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

bool BackdropCache::Bind(const Texture* texture) const {
  // `picture` only marks the copy's batch by its address; the pixels are in the target. For other
  // textures the answer is false and nothing is bound.
  if (texture != &*picture || !target) return false;
  glBindTexture(GL_TEXTURE_2D, target->color.Id());
  return true;
}

}  // namespace host
