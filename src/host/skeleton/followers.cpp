/*
 * Moves nodes and shapes colliders after a skeleton's pose, once in each late update. Both
 * components read the skeleton through their player, and do so only once it is initialized. Names
 * become indices through a small cache that each component keeps for itself.
 */
#include "host/skeleton/followers.h"

#include <glm/trigonometric.hpp>

#include "host/physics/body.h"
#include "host/scene/node.h"
#include "host/skeleton/skeleton_data.h"
#include "host/skeleton/skeleton_player.h"

namespace host {
namespace {

// `find` chooses between bones and slots. It throws for an unknown name before the cache's name is
// stored, so the next call looks again.
int IndexOf(IndexByName& cached, const SkeletonData& data, const std::string& name,
            int (SkeletonData::*find)(std::string_view) const) {
  if (!cached.data || &*cached.data != &data || cached.name != name) {
    cached.index = (data.*find)(name);
    cached.data = Ref<const SkeletonData>(data);
    cached.name = name;
  }
  return cached.index;
}

}  // namespace

void BoneFollower::LateUpdate() {
  if (!player || !player->IsInitialized()) return;
  const Skeleton& skeleton = player->GetSkeleton();
  const glm::mat3x2& matrix = skeleton.BoneMatrix(IndexOf(bone, skeleton.Data(), boneName, &SkeletonData::BoneIndex));
  GetNode().SetPosition({matrix[2], GetNode().Position().z});
  // The angle of the bone's x axis, which its length does not alter: an axis of (0, 2) gives 90
  // degrees.
  GetNode().SetRotation({0, 0, glm::degrees(std::atan2(matrix[0].y, matrix[0].x))});
}

void BoxFollower::LateUpdate() {
  const Attachment* shown = nullptr;
  if (player && player->IsInitialized() && !slotName.empty()) {
    const Skeleton& skeleton = player->GetSkeleton();
    shown = skeleton.AttachmentOf(IndexOf(slot, skeleton.Data(), slotName, &SkeletonData::SlotIndex));
  }
  const bool showsBox = shown && shown->IsBox();

  // One collider serves all the slot's boxes, so that going from one to the next begins no new contact.
  if (!collider || &collider->GetNode() != &GetNode()) {
    collider = &GetNode().GetOrAdd<PolygonCollider>();
    // A collider just found has not been given the box's points, so forgetting the copy makes them
    // be written below.
    copied = nullptr;
  }
  collider->isTrigger = isTrigger;
  collider->SetEnabled(showsBox);
  // A box stays in most frames, and is copied only when another comes.
  if (!showsBox) {
    attachmentName.clear();
    copied = nullptr;
  } else if (copied.IsEmpty() || &*copied != shown) {
    copied = Ref<const Attachment>(*shown);
    attachmentName = shown->name;
    collider->points = shown->points;
  }
}

}  // namespace host
