#include "host/skeleton/skeleton_drawables.h"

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

void DrawSkeletonOn(const Node& node, Painter& painter, float scale, Color tint) {
  const SkeletonPlayer* player = node.Get<SkeletonPlayer>();
  if (!player || !player->IsInitialized()) return;

  const Skeleton& skeleton = player->GetSkeleton();
  for (const int slot : skeleton.DrawOrder()) {
    const Attachment* picture = skeleton.AttachmentOf(slot);
    if (!picture || picture->IsBox() || !picture->GetSprite()) continue;

    const glm::mat3x2& bone = skeleton.BoneMatrix(skeleton.Data().Slots()[slot].bone);
    const auto corner = [&](int index) { return Vec3(bone * Vec3(picture->points[index], 1) * scale, 0); };
    const std::array corners{corner(0), corner(1), corner(2), corner(3)};
    painter.Quad(&*picture->GetSprite(), corners, Tinted(skeleton.ColorOf(slot), tint));
  }
}

/// A rectangle that holds every picture that `DrawSkeletonOn` paints in the pose that the skeleton stands in: each
/// attachment's circle placed by its bone's matrix, which takes a circle to an ellipse as wide as the circle's radius
/// times the length of the matrix's row, in each direction.
std::optional<Rect> SkeletonBounds(const Node& node, float scale) {
  const SkeletonPlayer* player = node.Get<SkeletonPlayer>();
  if (!player || !player->IsInitialized()) return Rect{};

  const Skeleton& skeleton = player->GetSkeleton();
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  for (const int slot : skeleton.DrawOrder()) {
    // A picture whose sprite is missing paints nothing, but is not looked for here, as that would load it.
    const Attachment* picture = skeleton.AttachmentOf(slot);
    if (!picture || picture->IsBox()) continue;

    const glm::mat3x2& bone = skeleton.BoneMatrix(skeleton.Data().Slots()[slot].bone);
    const Attachment::Reach& reach = picture->GetReach();
    const Vec2 middle = bone * Vec3(reach.middle, 1);
    const Vec2 half = reach.radius * Vec2(std::hypot(bone[0][0], bone[1][0]), std::hypot(bone[0][1], bone[1][1]));
    // A pose beyond what floats hold tells nothing of where it paints.
    if (!std::isfinite(middle.x + middle.y + half.x + half.y)) return std::nullopt;
    // With something to spare for how the corners are rounded as they are placed.
    const Vec2 spare = 1e-5f * (glm::abs(middle) + half + glm::abs(bone[2]));
    low = glm::min(low, middle - half - spare);
    high = glm::max(high, middle + half + spare);
  }
  // Nothing painted.
  if (low.x > high.x) return Rect{};
  return Rect{low * scale, high * scale};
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
