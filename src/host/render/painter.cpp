#include "host/render/painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>

#include "host/render/draw_list.h"
#include "host/render/projection.h"

namespace host {
namespace {

/// Whole-screen touch catchers often have alpha 1, which no eye can see and a software renderer is slow to draw.
constexpr int kFaintestAlpha = 2;

/// A quad's corners pulled in to a part of its texture, as clear pixels take as long to draw as any. None when
/// nothing of the part is in the quad.
std::optional<std::array<Corner, 4>> Trimmed(const std::array<Corner, 4>& whole, const Rect& part) {
  const Vec2 uvSize = whole[2].uv - whole[0].uv;
  if (uvSize.x == 0 || uvSize.y == 0) return whole;
  std::array<Corner, 4> quad = whole;
  for (Corner& corner : quad) {
    corner.uv = glm::clamp(corner.uv, part.min, part.max);
    const Vec2 fraction = (corner.uv - whole[0].uv) / uvSize;
    corner.position = glm::mix(glm::mix(whole[0].position, whole[1].position, fraction.x),
                               glm::mix(whole[3].position, whole[2].position, fraction.x), fraction.y);
  }
  const Vec2 trimmedSize = quad[2].uv - quad[0].uv;
  if (trimmedSize.x == 0 || trimmedSize.y == 0) return std::nullopt;
  return quad;
}

/// Whether a quad covers so much of the picture that leaving out its clear cells saves more than their corners cost,
/// noting in `range` by how much a scale could grow or shrink it before that changes.
bool IsLarge(const glm::mat4& toClip, const std::array<Corner, 4>& quad, SizeRange& range) {
  constexpr float kLargeShare = 1 / 8.f;
  constexpr float kSpare = 1e-3f;
  std::array<Vec2, 4> points;
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 at = toClip * glm::vec4(quad[i].position, 1);
    if (at.w <= 0) {
      range.least = SizeRange::kAny;
      return true;
    }
    points[i] = Vec2(at) / at.w;
  }
  float twiceArea = 0;
  for (int i = 0; i < 4; ++i) twiceArea += points[i].x * points[(i + 1) % 4].y - points[(i + 1) % 4].x * points[i].y;
  // Clip space is 2 wide and 2 high.
  const float share = std::abs(twiceArea) / 8;
  const bool large = share > kLargeShare;
  if (large) {
    range.least = std::max(range.least, kLargeShare / share * (1 + kSpare));
  } else if (share > 0) {
    range.most = std::min(range.most, kLargeShare / share * (1 - kSpare));
  }
  return large;
}

void AddFan(DrawList& list, const BatchState& state, std::uint32_t firstVertex) {
  if (list.batches.empty() || list.batches.back().state != state) {
    list.batches.push_back({state, std::uint32_t(list.indices.size())});
  }
  for (std::uint32_t last = firstVertex + 2; last < list.vertices.size(); ++last) {
    list.indices.insert(list.indices.end(), {firstVertex, last - 1, last});
    list.batches.back().indexCount += 3;
  }
}

}  // namespace

std::optional<Color> FadedColor(Color color, float alpha, bool additive) {
  color.a = ToByte(color.a * alpha + 0.5f);
  if (color.a < kFaintestAlpha) return std::nullopt;
  color = Premultiplied(color);
  if (additive) color.a = 0;
  return color;
}

Painter::Painter(DrawList& list, const glm::mat4& worldToClip, const glm::mat4& localToWorld, float alpha)
    : list(list), worldToClip(worldToClip), toClip(worldToClip * localToWorld), alpha(alpha) {}

void Painter::Quad(const Texture* texture, const Rect& bounds, Color color, const Rect& uv) {
  Quad(texture, CornersOf(bounds), color, uv);
}

void Painter::Quad(const Texture* texture, const std::array<Vec3, 4>& corners, Color color, const Rect& uv) {
  std::array<Corner, 4> quad{Corner{corners[0], uv.min}, Corner{corners[1], {uv.max.x, uv.min.y}},
                             Corner{corners[2], uv.max}, Corner{corners[3], {uv.min.x, uv.max.y}}};
  if (!texture) return Polygon(texture, quad, color);
  list.NotePartsRead(texture);
  const Rect bounds = texture->PaintedPart();
  const std::span<const Rect> cells = texture->PaintedParts();
  for (const Rect& part : cells.size() > 1 && IsLarge(toClip, quad, list.sizeRange) ? cells : std::span(&bounds, 1)) {
    if (part == kWholeTexture) {
      Polygon(texture, quad, color);
    } else if (const auto piece = Trimmed(quad, part)) {
      Polygon(texture, *piece, color);
    }
  }
}

void Painter::Polygon(const Texture* texture, std::span<const Corner> corners, Color color) {
  BatchState state = list.current;
  state.texture = texture;
  const Color asked = color;
  if (state.pass == Pass::Color) {
    const std::optional<Color> faded = FadedColor(color, alpha, blend == Blend::Additive);
    if (!faded) {
      ++list.faint;
      return;
    }
    color = *faded;
    if (grey) state.pass = Pass::Grey;
  }

  const std::uint32_t first = list.vertices.size();
  for (const Corner& corner : corners) {
    list.vertices.push_back({toClip * glm::vec4(corner.position, 1), {corner.uv.x, 1 - corner.uv.y}, color});
  }
  if (!list.keepsAll && AreOutside(std::span(list.vertices).subspan(first), state.clip)) {
    list.reach.Note(std::span(list.vertices).subspan(first), state.clip);
    list.vertices.resize(first);
    ++list.leftOut;
  } else {
    AddFan(list, state, first);
    if (list.notesColors) list.shapeColors.push_back({asked, blend == Blend::Additive});
    if (list.notesPoints) {
      for (const Corner& corner : corners) list.points.push_back(corner.position);
    }
  }
}

void Painter::UseWorldSpace() {
  toClip = worldToClip;
  // What follows is made from world positions, which the node's matrix does not place.
  list.pointsLost = true;
}

bool Painter::CanSee(const Rect& bounds) const {
  // Asked as a whole, it is answered as such even while the list keeps all shapes: a kept piece that is to hold every
  // shape sees from the count that it does not.
  const bool seen = Overlap(ProjectBox(toClip, bounds), list.current.clip);
  // What is not painted as it cannot be seen here might be seen elsewhere.
  if (!seen) {
    ++list.leftOut;
    list.reach.unknown = true;
  }
  return seen;
}

float Painter::PixelsPerUnit() const {
  list.readsScale = true;
  const auto along = [&](int axis) { return glm::length(Vec2(toClip[axis]) * list.pictureSize / 2.f); };
  return std::max(along(0), along(1)) / toClip[3].w;
}

}  // namespace host
