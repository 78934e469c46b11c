// One posed copy of a skeleton.
#pragma once

#include <cstdint>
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

  /// The set-up pose with the animation, if any, laid over it. Nothing is left of the pose before. Each bone, slot
  /// and the order of drawing are worked out as they are first asked for, so that what nobody reads, as the pictures
  /// of a bout that is not drawn, costs nothing.
  void Pose(const SkeletonAnimation* animation, float time);

  /// From the bone's space to the skeleton's.
  const glm::mat3x2& BoneMatrix(int bone) const;
  /// What the slot shows, or null.
  const Attachment* AttachmentOf(int slot) const;
  Color ColorOf(int slot) const { return SlotAt(slot).color; }
  /// The slots, back to front.
  const std::vector<int>& DrawOrder() const;

 private:
  struct SlotPose {
    std::string_view attachment;
    Color color;
  };

  const SlotPose& SlotAt(int slot) const;

  Ref<const SkeletonData> data;
  Ref<const SkeletonSkin> skin;
  const SkeletonAnimation* animation = nullptr;
  float time = 0;
  /// Counts the poses; what was worked out in an earlier one is stale.
  std::uint64_t pose = 0;
  mutable std::vector<glm::mat3x2> boneMatrices;
  mutable std::vector<std::uint64_t> bonePosedIn;
  mutable std::vector<SlotPose> slots;
  mutable std::vector<std::uint64_t> slotPosedIn;
  mutable std::vector<int> drawOrder;
  mutable std::uint64_t orderPosedIn = 0;
  /// For each slot, the attachment last looked up, and the name that it was looked up by.
  struct Found {
    bool looked = false;
    std::string_view name;
    const Attachment* attachment = nullptr;
  };
  mutable std::vector<Found> found;
};

}  // namespace host
