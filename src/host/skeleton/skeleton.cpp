#include "host/skeleton/skeleton.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <numeric>

namespace host {
namespace {

/// The last key at or before a time, or null.
template <class Value>
const SkeletonKey<Value>* KeyAt(const SkeletonKeys<Value>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonKey<Value>::time);
  return next == keys.begin() ? nullptr : &*(next - 1);
}

float Eased(KeyEase ease, float fraction) {
  switch (ease) {
    case KeyEase::Linear:
      return fraction;
    case KeyEase::Smooth:
      return fraction * fraction * (3 - 2 * fraction);
    case KeyEase::In:
      return fraction * fraction;
    case KeyEase::Out:
      return fraction * (2 - fraction);
    case KeyEase::Step:
      break;
  }
  return 0;
}

template <class Value>
Value Mix(const Value& from, const Value& to, float fraction) {
  return from + (to - from) * fraction;
}

Color Mix(Color from, Color to, float fraction) {
  const auto channel = [&](std::uint8_t Color::*part) { return ToByte(Lerp(from.*part, to.*part, fraction) + 0.5f); };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

template <class Value>
Value Sample(const SkeletonKeys<Value>& keys, float time, Value beforeFirstKey) {
  const SkeletonKey<Value>* key = KeyAt(keys, time);
  if (!key) return beforeFirstKey;
  if (key == &keys.back()) return key->value;
  const SkeletonKey<Value>& next = *(key + 1);
  return Mix(key->value, next.value, Eased(key->ease, (time - key->time) / (next.time - key->time)));
}

}  // namespace

Skeleton::Skeleton(Ref<const SkeletonData> skeletonData)
    : data(std::move(skeletonData)),
      bones(data->Bones().size()),
      boneMatrices(bones.size()),
      slots(data->Slots().size()),
      found(slots.size()) {
  Pose(nullptr, 0);
}

void Skeleton::Pose(const SkeletonAnimation* animation, float time) {
  ToSetupPose();
  if (animation) Apply(*animation, time);
  PlaceBones();
}

void Skeleton::SetSkin(Ref<const SkeletonSkin> value) {
  skin = std::move(value);
  std::ranges::fill(found, Found{});
}

const Attachment* Skeleton::AttachmentOf(int slot) const {
  const std::string_view name = slots.at(slot).attachment;
  // Names are the data's own, so one at the same place is the same name.
  Found& known = found[slot];
  if (known.looked && known.name.data() == name.data() && known.name.size() == name.size()) return known.attachment;
  const Attachment* worn = skin ? skin->Find(slot, name) : nullptr;
  known = {true, name, worn ? worn : data->DefaultSkin().Find(slot, name)};
  return known.attachment;
}

void Skeleton::ToSetupPose() {
  std::ranges::transform(data->Bones(), bones.begin(), &BoneData::setup);
  std::ranges::transform(data->Slots(), slots.begin(), [](const SlotData& slot) {
    return SlotPose{slot.attachment, slot.color};
  });
  drawOrder.resize(slots.size());
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time) {
  for (const SkeletonAnimation::BoneKeys& keys : animation.bones) {
    BonePose& bone = bones[keys.bone];
    bone.position += Sample(keys.position, time, Vec2(0));
    bone.rotation += Sample(keys.rotation, time, 0.f);
    bone.scale *= Sample(keys.scale, time, Vec2(1));
  }
  for (const SkeletonAnimation::SlotKeys& keys : animation.slots) {
    SlotPose& slot = slots[keys.slot];
    if (const auto* key = KeyAt(keys.attachment, time)) slot.attachment = key->value;
    slot.color = Sample(keys.color, time, slot.color);
  }
  if (const auto* key = KeyAt(animation.order, time)) drawOrder = key->value;
}

void Skeleton::PlaceBones() {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& bone = bones[i];
    const Vec2 along(std::cos(glm::radians(bone.rotation)), std::sin(glm::radians(bone.rotation)));
    const glm::mat3x2 local(along * bone.scale.x, Vec2(-along.y, along.x) * bone.scale.y, bone.position);
    const int parent = data->Bones()[i].parent;
    const glm::mat3x2 outer = parent < 0 ? glm::mat3x2(1) : boneMatrices[parent];
    boneMatrices[i] = {outer * Vec3(local[0], 0), outer * Vec3(local[1], 0), outer * Vec3(local[2], 1)};
  }
}

}  // namespace host
