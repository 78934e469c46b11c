#include "host/render/kept_picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace host {
namespace {

/// The whole area of a picture, in its pixels.
cover::PixelBox AllOf(const KeptPicture::Drawing& picture) {
  return {glm::ivec2(0), glm::ivec2(picture.area.Size()) - 1};
}

/// What a clear inside the area leaves: the camera's background, with `light` of its light left where dims were
/// folded into what it lies under.
void ClearColor(std::optional<Color> background, float light) {
  if (!background || *background == Color{0, 0, 0, 255}) return glClearColor(0, 0, 0, 1);
  const Color color = *background;
  glClearColor(color.r / 255.f * light, color.g / 255.f * light, color.b / 255.f * light, 1);
}

}  // namespace

KeptPicture::KeptPicture() : colors(glGenRenderbuffers, glDeleteRenderbuffers) {}

bool KeptPicture::Keepable(const Batch& batch) {
  return batch.state.maskDepth == 0 && (batch.state.pass == Pass::Color || batch.state.pass == Pass::Grey);
}

double KeptPicture::CostAgain(const Drawing& picture, std::size_t count, const cover::Boxes& boxes) {
  if (boxes.Empty()) return 0;
  double pixels = boxes.Area();
  for (const cover::BatchChange& change : picture.changes.first(count)) {
    if (const double within = boxes.AreaWithin(change.bounds); within > 0) pixels += std::min(change.pixels, within);
  }
  return pixels;
}

std::size_t KeptPicture::StandIn(const Drawing& drawing) {
  copies = 0;
  copied = 0;
  std::optional<cover::Boxes> changed = Changed(drawing);
  if (!changed) {
    Drop();
    return 0;
  }
  redraw = std::move(*changed);
  return batches;
}

std::optional<cover::Boxes> KeptPicture::Changed(const Drawing& drawing) const {
  const std::span<const Batch> shown = drawing.shown;
  if (batches == 0 || drawing.comparedWith != picture || shown.size() < batches ||
      drawing.changes.size() != shown.size()) {
    return std::nullopt;
  }
  if (!(drawing.area == area) || drawing.background != background || drawing.backgroundLight != backgroundLight) {
    return std::nullopt;
  }
  cover::Boxes boxes;
  double pixels = 0;
  std::size_t texture = 0;
  for (std::size_t at = 0; at < batches; ++at) {
    const cover::BatchChange& change = drawing.changes[at];
    if (!change.sameState) return std::nullopt;
    pixels += change.pixels;
    if (const Texture* const drawn = shown[at].state.texture) {
      const auto& [held, changes] = textures[texture++];
      // What a batch drew from a texture that changed is drawn again, as if its vertices had.
      if (drawing.loaded->at(drawn).texture != held || held->Changes() != changes) {
        boxes.Add(cover::Joined(change.bounds, change.before));
        continue;
      }
    }
    if (!change.sameVertices) boxes.Add(change.changed);
  }
  // Drawn whole, they would be kept again, which costs what copying the kept picture in does.
  if (!boxes.Empty() && CostAgain(drawing, batches, boxes) >= pixels) return std::nullopt;
  return boxes;
}

void KeptPicture::CopyIn(const Drawing& drawing, const DrawWithin& draw) {
  Copy(drawing.area, AllOf(drawing), /*in=*/true);
  ++uses;
  if (!redraw.Empty()) DrawAgain(drawing, redraw, draw);
  HoldTextures(drawing, batches);
  // Only now, as a picture that fails part way leaves it as it was, which the next may not take for this one.
  picture = drawing.number;
}

void KeptPicture::DrawAgain(const Drawing& drawing, const cover::Boxes& boxes, const DrawWithin& draw) {
  ClearColor(drawing.background, drawing.backgroundLight);
  for (const cover::PixelBox& box : boxes.All()) {
    const glm::ivec2 corner = glm::ivec2(drawing.area.min) + box.min;
    const glm::ivec2 size = box.max + 1 - box.min;
    glScissor(corner.x, corner.y, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The boxes lie apart, so each batch may be drawn in all of them before the next.
  for (std::size_t at = 0; at < batches; ++at) {
    for (const cover::PixelBox& box : boxes.All()) {
      if (!cover::Within(drawing.changes[at].bounds, box).Empty()) draw(drawing.shown[at], box);
    }
  }
  for (const cover::PixelBox& box : boxes.All()) Copy(drawing.area, box, /*in=*/false);
}

void KeptPicture::Drop() {
  if (batches > 0) {
    // One that changed too soon to pay for its copy makes the next wait longer, and one that paid, shorter.
    keepAfter =
        uses < kPaysAfter ? std::min(keepAfter * 2, kKeepAfterAtMost) : std::max(keepAfter / 2, kKeepAfterAtLeast);
  }
  batches = 0;
  picture = 0;
  uses = 0;
  textures.clear();
  redraw = {};
}

void KeptPicture::LeaveContext() {
  Drop();
  framebuffer.reset();
}

std::size_t KeptPicture::TakeAfter(const Drawing& drawing, std::size_t fromKept) const {
  constexpr std::size_t kNot = std::numeric_limits<std::size_t>::max();
  const std::span<const Batch> shown = drawing.shown;
  const std::span<const cover::BatchChange> changes = drawing.changes;
  // The boxes are found in pixels of the list's picture, which is drawn 1:1 but for a measure of the driver.
  if (changes.size() != shown.size() || glm::ivec2(drawing.pictureSize) != glm::ivec2(drawing.area.Size())) {
    return kNot;
  }
  const double screenful = cover::AreaOf(AllOf(drawing));
  // What the batches from each on paint.
  std::vector<double> after(shown.size() + 1, 0);
  for (std::size_t at = shown.size(); at-- > 0;) after[at] = after[at + 1] + changes[at].pixels;
  cover::Boxes boxes;
  double again = 0;
  double now = after[0];
  double least = now;
  std::size_t best = fromKept;
  for (std::size_t count = 1; count <= shown.size(); ++count) {
    const cover::BatchChange& change = changes[count - 1];
    if (!Keepable(shown[count - 1]) || change.sameFor < keepAfter) break;
    // While the boxes stay as they were, each batch more adds only what it paints in them.
    if (boxes.Add(change.recent)) {
      again = CostAgain(drawing, count, boxes);
    } else if (const double within = boxes.AreaWithin(change.bounds); within > 0) {
      again += std::min(change.pixels, within);
    }
    if (count < fromKept) continue;
    const double cost = screenful + again + after[count];
    if (count == fromKept) {
      now = least = cost;
    } else if (cost < least) {
      least = cost;
      best = count;
    }
  }
  // Taking it costs a copy, once.
  return best > fromKept && now - least >= kMoreWorth * screenful ? best : kNot;
}

void KeptPicture::Keep(const Drawing& drawing, std::size_t count) {
  const glm::ivec2 size(drawing.area.Size());
  if (roomSize != size) {
    glBindRenderbuffer(GL_RENDERBUFFER, colors.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    roomSize = size;
  }
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  if (!framebuffer) {
    framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors.Id());
    glBindFramebuffer(GL_FRAMEBUFFER, unsigned(target));
  }
  Copy(drawing.area, AllOf(drawing), /*in=*/false);
  // Taken again for more of the batches, it goes on counting.
  if (batches == 0) uses = 0;
  batches = count;
  picture = drawing.number;
  area = drawing.area;
  background = drawing.background;
  backgroundLight = drawing.backgroundLight;
  HoldTextures(drawing, count);
}

void KeptPicture::HoldTextures(const Drawing& drawing, std::size_t count) {
  textures.clear();
  for (const Batch& batch : drawing.shown.first(count)) {
    if (!batch.state.texture) continue;
    const std::shared_ptr<GlTexture>& texture = drawing.loaded->at(batch.state.texture).texture;
    textures.emplace_back(texture, texture->Changes());
  }
}

void KeptPicture::Copy(const Rect& into, const cover::PixelBox& box, bool in) {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(true, true, true, true);
  const glm::ivec2 from = box.min, to = box.max + 1;
  const glm::ivec2 corner(into.min);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, in ? framebuffer->Id() : unsigned(target));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, in ? unsigned(target) : framebuffer->Id());
  if (in) {
    glBlitFramebuffer(from.x, from.y, to.x, to.y, corner.x + from.x, corner.y + from.y, corner.x + to.x,
                      corner.y + to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  } else {
    glBlitFramebuffer(corner.x + from.x, corner.y + from.y, corner.x + to.x, corner.y + to.y, from.x, from.y, to.x,
                      to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, unsigned(target));
  glEnable(GL_SCISSOR_TEST);
  ++copies;
  copied += cover::AreaOf(box);
}

}  // namespace host
