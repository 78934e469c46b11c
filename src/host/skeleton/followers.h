// Components that keep a child of a skeleton's node in step with its pose.
#pragma once

#include <string>

#include "host/scene/behaviour.h"

namespace host {

struct Attachment;
class PolygonCollider;
class SkeletonData;
class SkeletonPlayer;

/// A bone's or a slot's index, looked up by its name only when the skeleton or the name changes. It holds the
/// skeleton's data, so that another can never take its place unnoticed.
struct IndexByName {
  Ref<const SkeletonData> data;
  std::string name;
  int index = -1;
};

/// Keeps its node at a bone's position and rotation. It never follows the bone's scale, and keeps its own z.
class BoneFollower final : public Behaviour {
 public:
  Handle<SkeletonPlayer> player;
  std::string boneName;

 private:
  void LateUpdate() override;

  IndexByName bone;
};

/// Keeps a polygon collider on its node shaped like the box that a slot shows, and off while it shows none.
class BoxFollower final : public Behaviour {
 public:
  /// Empty while the slot shows no box.
  const std::string& AttachmentName() const { return attachmentName; }

  Handle<SkeletonPlayer> player;
  std::string slotName;
  bool isTrigger = false;

 private:
  void LateUpdate() override;

  std::string attachmentName;
  IndexByName slot;
  /// Found once rather than in every frame; a copy of the node comes with a collider of its own.
  Handle<PolygonCollider> collider;
  /// The box whose name and points were copied last, held so that no other can come at its address.
  Ref<const Attachment> copied;
};

}  // namespace host
