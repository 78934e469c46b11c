/*
 * Builds a node that follows a bone and carries a collider shaped by a slot. The constructor
 * fetches both followers; chained setters fill them in. The skeleton must be stored before
 * `SetSkeletonRenderer` reads its player.
 */
#include "framework/entities/bounding_box.h"

#include "framework/effects/particle.h"
#include "framework/effects/spine_skeleton.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

MBoundingBox::MBoundingBox(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mBoundingBox, parent),
      boneFollower(GetNode().Require<host::BoneFollower>()),
      boundingBox(GetNode().Require<host::BoxFollower>()) {}

MBoundingBox& MBoundingBox::SetMSpineSkeleton(Ref<MSpineSkeleton> skeleton) {
  // Only the reference changes here. Followers that already have a player keep it until
  // `SetSkeletonRenderer` runs again.
  mSpineSkeleton = std::move(skeleton);
  return *this;
}

MBoundingBox& MBoundingBox::SetSkeletonRenderer() {
  boneFollower->player = mSpineSkeleton->GetPlayer();
  boundingBox->player = mSpineSkeleton->GetPlayer();
  return *this;
}

MBoundingBox& MBoundingBox::SetBoneName(std::string name) {
  boneFollower->boneName = std::move(name);
  return *this;
}

MBoundingBox& MBoundingBox::SetSlotName(std::string name) {
  boundingBox->slotName = std::move(name);
  return *this;
}

MBoundingBox& MBoundingBox::SetIsTrigger(bool value) {
  boundingBox->isTrigger = value;
  return *this;
}

MBoundingBox& MBoundingBox::BindParticle(const Ref<MParticle>& mParticle) {
  // The particle is moved under this box, so it needs no follower of its own.
  mParticle->ChangeOwner(*this);
  return *this;
}
