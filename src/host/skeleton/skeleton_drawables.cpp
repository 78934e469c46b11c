#include "host/skeleton/skeleton_drawables.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "host/assets/sprite.h"
#include "host/render/painter.h"
#include "host/scene/node.h"
#include "host/skeleton/skeleton_player.h"

namespace host {
namespace {

Color Tinted(Color color, Color tint) {
  const auto channel = [&](std::uint8_t Color::*part) { return std::uint8_t(color.*part * tint.*part / 255); };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

/// The skeleton that the node's player shows, or null before it has one.
const Skeleton* ShownSkeleton(const Node& node) {
  const SkeletonPlayer* player = node.Get<SkeletonPlayer>();
  return player && player->IsInitialized() ? &player->GetSkeleton() : nullptr;
}

/// Calls `act` with each of the skeleton's pictures back to front, as the slot, the picture and its four corners in
/// the skeleton's space as it stands posed. Painting and the bounds both take them from here, so that they agree.
template <class Act>
void ForEachPosedPicture(const Skeleton& skeleton, const Act& act) {
  for (const int slot : skeleton.DrawOrder()) {
    const Attachment* picture = skeleton.AttachmentOf(slot);
    if (!picture || picture->IsBox()) continue;

    const glm::mat3x2& bone = skeleton.BoneMatrix(skeleton.Data().Slots()[slot].bone);
    const auto corner = [&](int index) -> Vec2 { return bone * Vec3(picture->points[index], 1); };
    act(slot, *picture, std::array{corner(0), corner(1), corner(2), corner(3)});
  }
}

void DrawSkeletonOn(const Node& node, Painter& painter, float scale, Color tint) {
  const Skeleton* skeleton = ShownSkeleton(node);
  if (!skeleton) return;

  ForEachPosedPicture(*skeleton, [&](int slot, const Attachment& picture, const std::array<Vec2, 4>& posed) {
    if (!picture.GetSprite()) return;
    const auto corner = [&](int index) { return Vec3(posed[index] * scale, 0); };
    const std::array corners{corner(0), corner(1), corner(2), corner(3)};
    painter.Quad(&*picture.GetSprite(), corners, Tinted(skeleton->ColorOf(slot), tint));
  });
}

/// A rectangle that holds every picture that `DrawSkeletonOn` paints in the pose that the skeleton stands in: the
/// corners of each, placed as painting places them. Working that out costs less than painting, which also takes each
/// corner to the picture's space and tests it against the clip.
std::optional<Rect> SkeletonBounds(const Node& node, float scale) {
  const Skeleton* skeleton = ShownSkeleton(node);
  if (!skeleton) return Rect{};

  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  // A picture whose sprite is missing paints nothing, but is not looked for here, as that would load it.
  ForEachPosedPicture(*skeleton, [&](int /*slot*/, const Attachment& /*picture*/, const std::array<Vec2, 4>& posed) {
    for (const Vec2 corner : posed) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  });
  // Nothing painted.
  if (low.x > high.x) return Rect{};
  // A pose beyond what floats hold tells nothing of where it paints.
  if (!std::isfinite(low.x + low.y + high.x + high.y)) return std::nullopt;
  // With something to spare for rounding, should painting round the same sums otherwise.
  const Vec2 spare = 1e-5f * (glm::abs(low) + glm::abs(high));
  return Rect{(low - spare) * scale, (high + spare) * scale};
}

}  // namespace

void SkeletonMesh::Draw(Painter& painter) const { DrawSkeletonOn(GetNode(), painter, 1, Color()); }

std::optional<Rect> SkeletonMesh::PaintedBounds() const { return SkeletonBounds(GetNode(), 1); }

std::optional<Rect> SkeletonGraphic::PaintedBounds() const { return SkeletonBounds(GetNode(), kUnitsPerSkeletonUnit); }

void SkeletonGraphic::Draw(Painter& painter) const {
  painter.SetGrey(IsGrey());
  DrawSkeletonOn(GetNode(), painter, kUnitsPerSkeletonUnit, GetColor());
}

}  // namespace host
