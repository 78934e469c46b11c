#include "host/skeleton/followers.h"

#include <glm/trigonometric.hpp>

#include "host/physics/body.h"
#include "host/scene/node.h"
#include "host/skeleton/skeleton_player.h"

namespace host {

void BoneFollower::LateUpdate() {
  if (!player || !player->IsInitialized()) return;
  const Skeleton& skeleton = player->GetSkeleton();
  const glm::mat3x2& bone = skeleton.BoneMatrix(skeleton.Data().BoneIndex(boneName));
  GetNode().SetPosition({bone[2], GetNode().Position().z});
  GetNode().SetRotation({0, 0, glm::degrees(std::atan2(bone[0].y, bone[0].x))});
}

void BoxFollower::LateUpdate() {
  const Attachment* shown = nullptr;
  if (player && player->IsInitialized() && !slotName.empty()) {
    const Skeleton& skeleton = player->GetSkeleton();
    shown = skeleton.AttachmentOf(skeleton.Data().SlotIndex(slotName));
  }
  const bool showsBox = shown && shown->IsBox();
  attachmentName = showsBox ? shown->name : "";

  // One collider serves all the slot's boxes, so that going from one to the next begins no new contact.
  if (!collider || &collider->GetNode() != &GetNode()) collider = &GetNode().GetOrAdd<PolygonCollider>();
  collider->isTrigger = isTrigger;
  collider->SetEnabled(showsBox);
  if (showsBox) collider->points = shown->points;
}

}  // namespace host
