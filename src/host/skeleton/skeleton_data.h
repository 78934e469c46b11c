// What a skeleton file holds; docs/assets.md describes the format.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/core/ref.h"

class Json;

namespace host {

class Sprite;

/// A bone's place in its parent.
struct BonePose {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

struct BoneData {
  std::string name;
  int parent = -1;
  BonePose setup;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;
  Color color;
};

/// A picture or a box that a slot can show, in the space of the slot's bone.
struct Attachment final : Shared {
  bool IsBox() const { return image.empty(); }
  /// The picture, loaded on first use; empty when it is missing.
  const Ref<Sprite>& GetSprite() const;

  std::string name;
  std::string image;
  /// A box's polygon, or a picture's corners counter-clockwise from its lower left.
  std::vector<Vec2> points;

 private:
  mutable std::optional<Ref<Sprite>> sprite;
};

/// Attachments by slot and name.
class SkeletonSkin final : public Shared {
 public:
  explicit SkeletonSkin(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  int AttachmentCount() const;
  /// Replaces one of the same slot and name.
  void Add(int slot, std::string attachmentName, Ref<const Attachment> attachment);
  /// Null when there is none.
  const Attachment* Find(int slot, std::string_view attachmentName) const;

 private:
  std::string name;
  std::map<int, std::map<std::string, Ref<const Attachment>, std::less<>>> slots;
};

/// How a value runs from one key to the next.
enum class KeyEase { Linear, Smooth, In, Out, Step };

template <class Value>
struct SkeletonKey {
  float time = 0;
  Value value{};
  KeyEase ease = KeyEase::Linear;
};

template <class Value>
using SkeletonKeys = std::vector<SkeletonKey<Value>>;

struct SkeletonAnimation {
  struct BoneKeys {
    int bone = 0;
    SkeletonKeys<Vec2> position;
    SkeletonKeys<float> rotation;
    SkeletonKeys<Vec2> scale;
  };
  struct SlotKeys {
    int slot = 0;
    SkeletonKeys<std::string> attachment;
    SkeletonKeys<Color> color;
  };

  std::string name;
  float duration = 0;
  std::vector<BoneKeys> bones;
  std::vector<SlotKeys> slots;
  SkeletonKeys<std::vector<int>> order;
  /// For each bone of the skeleton, and for each slot, the places in `bones` and `slots` that key it, in their order,
  /// so that one bone or slot can be posed alone.
  std::vector<std::vector<int>> keysOfBone;
  std::vector<std::vector<int>> keysOfSlot;
};

/// Shared by every skeleton made from it, and never changed.
class SkeletonData final : public Shared {
 public:
  /// From an asset path such as "spine/sensei/sensei"; empty when there is no such asset. Throws for a malformed one.
  static Ref<SkeletonData> Load(std::string_view path);
  SkeletonData(std::string name, const Json& json);

  const std::string& Name() const { return name; }
  const std::vector<BoneData>& Bones() const { return bones; }
  const std::vector<SlotData>& Slots() const { return slots; }
  const std::vector<SkeletonAnimation>& Animations() const { return animations; }

  /// These throw for an unknown name.
  int BoneIndex(std::string_view boneName) const;
  int SlotIndex(std::string_view slotName) const;
  const SkeletonAnimation& Animation(std::string_view animationName) const;
  Ref<const SkeletonSkin> Skin(std::string_view skinName) const;

  /// Null when there is none.
  const SkeletonAnimation* FindAnimation(std::string_view animationName) const;
  /// What a skeleton shows where its own skin has nothing. It may be empty, but is always there.
  const SkeletonSkin& DefaultSkin() const { return *skins.front(); }

 private:
  void ReadSkin(const std::string& skinName, const Json& json);
  void ReadAnimation(const std::string& animationName, const Json& json);

  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Ref<SkeletonSkin>> skins;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace host
