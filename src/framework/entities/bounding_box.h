// The wrapper of a hit zone on a skeleton.
#pragma once

#include <string>

#include "framework/entities/entity.h"
#include "host/skeleton/followers.h"

class MParticle;
class MSpineSkeleton;

/// Its node follows a bone, and carries a collider shaped like the box that a slot shows.
class MBoundingBox final : public MEntityOf<MBoundingBox> {
 public:
  explicit MBoundingBox(const Ref<MEntity>& parent);

  MBoundingBox& SetMSpineSkeleton(Ref<MSpineSkeleton> skeleton);
  /// Has both followers follow that skeleton.
  MBoundingBox& SetSkeletonRenderer();
  MBoundingBox& SetBoneName(std::string name);
  MBoundingBox& SetSlotName(std::string name);
  MBoundingBox& SetIsTrigger(bool value);
  /// Leaves the bone's scale, flip and depth out, which is the only way that the host follows a bone.
  MBoundingBox& DisableBoneProperties() { return *this; }

  /// The particle travels with the bone from then on.
  MBoundingBox& BindParticle(const Ref<MParticle>& mParticle);

  host::BoneFollower& GetBoneFollower() const { return *boneFollower; }
  host::BoxFollower& GetBoundingBox() const { return *boundingBox; }

 private:
  host::Handle<host::BoneFollower> boneFollower;
  host::Handle<host::BoxFollower> boundingBox;
  Ref<MSpineSkeleton> mSpineSkeleton;
};
