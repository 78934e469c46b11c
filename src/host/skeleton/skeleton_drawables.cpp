#include "host/skeleton/skeleton_drawables.h"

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

}  // namespace

void SkeletonMesh::Draw(Painter& painter) const { DrawSkeletonOn(GetNode(), painter, 1, Color()); }

void SkeletonGraphic::Draw(Painter& painter) const {
  painter.SetGrey(IsGrey());
  DrawSkeletonOn(GetNode(), painter, kUnitsPerSkeletonUnit, GetColor());
}

}  // namespace host
