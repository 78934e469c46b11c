/*
 * Works out a skeleton's pose lazily, from its set-up values and one animation at one time. `Pose`
 * only notes the animation and time and raises a counter; each bone, slot and the draw order keeps
 * the counter value it was worked out for and is redone when that differs. These caches are filled
 * in const methods without locking, so one skeleton must not be read from two threads at once.
 */
#include "host/skeleton/skeleton.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <numeric>

namespace host {
namespace {

/// The last key at or before a time, or null.
template <class Value>
const SkeletonKey<Value>* KeyAt(const SkeletonKeys<Value>& keys, float time) {
  // Needs keys sorted by time. Of several keys at the same time the last is taken.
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
  // A step holds the earlier key's value until the next key is reached.
  return 0;
}

template <class Value>
Value Mix(const Value& from, const Value& to, float fraction) {
  return from + (to - from) * fraction;
}

// Chosen over the template for colours, which are blended channel by channel.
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
  // The next key is later than `time`, and this one is not, so the divisor is above zero. With
  // keys at 1 and 3, time 1.5 gives 0.25, which `Smooth` turns into 0.15625.
  return Mix(key->value, next.value, Eased(key->ease, (time - key->time) / (next.time - key->time)));
}

}  // namespace

Skeleton::Skeleton(Ref<const SkeletonData> skeletonData)
    : data(std::move(skeletonData)),
      boneMatrices(data->Bones().size()),
      bonePosedIn(boneMatrices.size()),
      slots(data->Slots().size()),
      slotPosedIn(slots.size()),
      found(slots.size()) {
  // Raises the counter to 1, so that the zeros in the caches count as stale.
  Pose(nullptr, 0);
}

void Skeleton::Pose(const SkeletonAnimation* shown, float at) {
  animation = shown;
  time = at;
  ++pose;
}

void Skeleton::SetSkin(Ref<const SkeletonSkin> value) {
  skin = std::move(value);
  // The names in the cache would still match, but lead to the old skin's attachments.
  std::ranges::fill(found, Found{});
}

const glm::mat3x2& Skeleton::BoneMatrix(int bone) const {
  glm::mat3x2& matrix = boneMatrices.at(bone);
  if (bonePosedIn[bone] == pose) return matrix;
  const BoneData& boneData = data->Bones()[bone];
  BonePose posed = boneData.setup;
  if (animation) {
    for (const int each : animation->keysOfBone[bone]) {
      const SkeletonAnimation::BoneKeys& keys = animation->bones[each];
      // Keys are relative to the set-up pose: position and rotation are added, scale is
      // multiplied. Hence 0, 0 and 1 before the first key, which change nothing.
      posed.position += Sample(keys.position, time, Vec2(0));
      posed.rotation += Sample(keys.rotation, time, 0.f);
      posed.scale *= Sample(keys.scale, time, Vec2(1));
    }
  }
  const Vec2 along(std::cos(glm::radians(posed.rotation)), std::sin(glm::radians(posed.rotation)));
  const glm::mat3x2 local(along * posed.scale.x, Vec2(-along.y, along.x) * posed.scale.y, posed.position);
  // Poses the parent first if it is stale. The recursion ends because the data lets a bone name
  // only an earlier bone as its parent.
  const glm::mat3x2 outer = boneData.parent < 0 ? glm::mat3x2(1) : BoneMatrix(boneData.parent);
  matrix = {outer * Vec3(local[0], 0), outer * Vec3(local[1], 0), outer * Vec3(local[2], 1)};
  bonePosedIn[bone] = pose;
  return matrix;
}

const Skeleton::SlotPose& Skeleton::SlotAt(int slot) const {
  // `at` checks the index, and the unchecked lookups below rely on it.
  SlotPose& posed = slots.at(slot);
  if (slotPosedIn[slot] == pose) return posed;
  const SlotData& setup = data->Slots()[slot];
  posed = {setup.attachment, setup.color};
  if (animation) {
    for (const int each : animation->keysOfSlot[slot]) {
      const SkeletonAnimation::SlotKeys& keys = animation->slots[each];
      if (const auto* key = KeyAt(keys.attachment, time)) posed.attachment = key->value;
      // Unlike a bone's keys, a colour key replaces the set-up colour, which stands until the
      // first key.
      posed.color = Sample(keys.color, time, posed.color);
    }
  }
  slotPosedIn[slot] = pose;
  return posed;
}

const std::vector<int>& Skeleton::DrawOrder() const {
  if (orderPosedIn == pose) return drawOrder;
  if (const auto* key = animation ? KeyAt(animation->order, time) : nullptr) {
    // The key holds the whole order, so a slot that it leaves out is not drawn.
    drawOrder = key->value;
  } else {
    drawOrder.resize(slots.size());
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
  }
  orderPosedIn = pose;
  return drawOrder;
}

const Attachment* Skeleton::AttachmentOf(int slot) const {
  const std::string_view name = SlotAt(slot).attachment;
  // Names are the data's own, so one at the same place is the same name.
  Found& known = found[slot];
  if (known.looked && known.name.data() == name.data() && known.name.size() == name.size()) return known.attachment;
  const Attachment* worn = skin ? skin->Find(slot, name) : nullptr;
  // The worn skin goes first, and the default skin fills what it lacks. A null result is
  // remembered too.
  known = {true, name, worn ? worn : data->DefaultSkin().Find(slot, name)};
  return known.attachment;
}

}  // namespace host
