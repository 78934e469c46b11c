// One posed copy of a skeleton.
#pragma once

#include <glm/mat3x2.hpp>
#include <string_view>
#include <vector>

#include "host/skeleton/skeleton_data.h"

namespace host {

class Skeleton {
 public:
  explicit Skeleton(Ref<const SkeletonData> data);

  const SkeletonData& Data() const { return *data; }

  /// Empty while only the default skin is worn.
  const Ref<const SkeletonSkin>& GetSkin() const { return skin; }
  void SetSkin(Ref<const SkeletonSkin> value);

  /// The set-up pose with the animation, if any, laid over it. Nothing is left of the pose before.
  void Pose(const SkeletonAnimation* animation, float time);

  /// From the bone's space to the skeleton's.
  const glm::mat3x2& BoneMatrix(int bone) const { return boneMatrices.at(bone); }
  /// What the slot shows, or null.
  const Attachment* AttachmentOf(int slot) const;
  Color ColorOf(int slot) const { return slots.at(slot).color; }
  /// The slots, back to front.
  const std::vector<int>& DrawOrder() const { return drawOrder; }

 private:
  struct SlotPose {
    std::string_view attachment;
    Color color;
  };

  void ToSetupPose();
  void Apply(const SkeletonAnimation& animation, float time);
  void PlaceBones();

  Ref<const SkeletonData> data;
  Ref<const SkeletonSkin> skin;
  std::vector<BonePose> bones;
  std::vector<glm::mat3x2> boneMatrices;
  std::vector<SlotPose> slots;
  std::vector<int> drawOrder;
  /// For each slot, the attachment last looked up, and the name that it was looked up by.
  struct Found {
    bool looked = false;
    std::string_view name;
    const Attachment* attachment = nullptr;
  };
  mutable std::vector<Found> found;
};

}  // namespace host
