/*
 * Turns a skeleton's JSON into bones, slots, skins and animations, and finds them by name
 * afterwards. The constructor reads them in that order, because each later section names bones or
 * slots that must already be in their lists. Names become indices while reading, so an unknown
 * bone or slot throws at load time rather than when a pose is worked out. Keys are sorted here as
 * well, which sampling depends on.
 */
#include "host/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "host/assets/assets.h"
#include "host/assets/sprite.h"
#include "host/json/json.h"

namespace host {
namespace {

// Marked as not returning, so that callers can go on to use what they looked for without another
// branch.
[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name, std::string_view skeleton) {
  throw std::invalid_argument(fmt::format("The skeleton {} has no {} \"{}\"", skeleton, kind, name));
}

Color ReadColor(const Json& json) {
  // A slot without a colour is white, which leaves its picture untinted.
  const std::optional<Color> color = Color::FromHex(json.StringOr("#fff"));
  if (!color) throw JsonError("Not a colour: " + json.Dump());
  return *color;
}

// What is left out takes a neutral value: 0 for position and rotation, 1 for scale.
BonePose ReadPose(const Json& json) {
  return {{json["x"].FloatOr(0), json["y"].FloatOr(0)},
          json["rotation"].FloatOr(0),
          {json["scaleX"].FloatOr(1), json["scaleY"].FloatOr(1)}};
}

// Scale and rotation are worked into the corners once, so drawing needs only the bone's matrix. A
// picture 4 wide and 2 high at the origin, turned by 90 degrees, has `right` (0, 2) and `up` (-1,
// 0), so its first corner is (1, -2).
std::vector<Vec2> ReadPictureCorners(const Json& json) {
  const BonePose place = ReadPose(json);
  const Vec2 half = Vec2(json["width"].AsFloat(), json["height"].AsFloat()) * place.scale / 2.f;
  const Vec2 along(std::cos(glm::radians(place.rotation)), std::sin(glm::radians(place.rotation)));
  const Vec2 right = along * half.x;
  const Vec2 up = Vec2(-along.y, along.x) * half.y;
  const Vec2 center = place.position;
  return {center - right - up, center + right - up, center + right + up, center - right + up};
}

Ref<Attachment> ReadAttachment(const std::string& name, const Json& json) {
  const auto attachment = New<Attachment>();
  attachment->name = name;
  const Json& box = json["box"];
  // Without a box this is a picture, which must name its image. A box leaves `image` empty, and
  // that is how `IsBox` knows it.
  if (box.IsNull()) {
    attachment->image = json["image"].AsString();
    attachment->points = ReadPictureCorners(json);
  }
  // The coordinates lie flat, x before y: 0, 0, 4, 0, 4, 2 makes the points (0, 0), (4, 0) and (4,
  // 2).
  for (std::size_t i = 0; i < box.Elements().size(); i += 2) {
    attachment->points.emplace_back(box.At(i).AsFloat(), box.At(i + 1).AsFloat());
  }
  return attachment;
}

KeyEase ReadEase(const Json& json) {
  static const std::map<std::string, KeyEase> kEases{{"linear", KeyEase::Linear},
                                                     {"smooth", KeyEase::Smooth},
                                                     {"in", KeyEase::In},
                                                     {"out", KeyEase::Out},
                                                     {"step", KeyEase::Step}};
  const auto found = kEases.find(json.AsString());
  if (found == kEases.end()) throw JsonError("Not an ease: " + json.Dump());
  return found->second;
}

/// A key is its time, `width` values, and perhaps an ease.
template <class ReadValue>
auto ReadKeys(const Json& json, std::size_t width, ReadValue readValue) {
  // The reader's return type decides the type of the keys; the call inside `decltype` is not run.
  SkeletonKeys<decltype(readValue(json))> keys;
  for (const Json& key : json.Elements()) {
    // For a width of 2, time and values fill places 0 to 2, so an ease can stand only at place 3.
    const KeyEase ease = key.AsArray().size() > width + 1 ? ReadEase(key.At(width + 1)) : KeyEase::Linear;
    keys.push_back({key.At(0).AsFloat(), readValue(key), ease});
  }
  // Sampling searches by time, so the order matters. Keys at the same time stay in file order, and
  // the last of them wins there.
  std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.time; });
  return keys;
}

SkeletonKeys<Vec2> ReadVectorKeys(const Json& json) {
  return ReadKeys(json, 2, [](const Json& key) { return Vec2(key.At(1).AsFloat(), key.At(2).AsFloat()); });
}

}  // namespace

const Ref<Sprite>& Attachment::GetSprite() const {
  // The optional is filled even when no sprite is found, so a missing picture is not looked for
  // again on each call.
  if (!sprite) sprite = Sprite::Load("textures/" + image);
  return *sprite;
}

int SkeletonSkin::AttachmentCount() const {
  std::size_t count = 0;
  for (const auto& [slot, attachments] : slots) count += attachments.size();
  return int(count);
}

void SkeletonSkin::Add(int slot, std::string attachmentName, Ref<const Attachment> attachment) {
  slots[slot][std::move(attachmentName)] = std::move(attachment);
}

const Attachment* SkeletonSkin::Find(int slot, std::string_view attachmentName) const {
  const auto attachments = slots.find(slot);
  if (attachments == slots.end()) return nullptr;
  // The map's `std::less<>` lets it be searched by a view, without making a string each time.
  const auto found = attachments->second.find(attachmentName);
  // The pointer is borrowed: the skin's own reference keeps the attachment alive until it is
  // replaced or the skin goes.
  return found == attachments->second.end() ? nullptr : &*found->second;
}

Ref<SkeletonData> SkeletonData::Load(std::string_view path) {
  const std::optional<Json> json = assets::ReadJson(std::string(path) + ".json");
  return json ? New<SkeletonData>(assets::NameOf(path), *json) : nullptr;
}

SkeletonData::SkeletonData(std::string skeletonName, const Json& json)
    : name(std::move(skeletonName)), skins{New<SkeletonSkin>("default")} {
  for (const Json& bone : json["bones"].Elements()) {
    // Searches only the bones read so far, so a parent must stand before its children in the file.
    // Otherwise this throws.
    const int parent = bone["parent"].IsNull() ? -1 : BoneIndex(bone["parent"].AsString());
    bones.push_back({bone["name"].AsString(), parent, ReadPose(bone)});
  }
  for (const Json& slot : json["slots"].Elements()) {
    slots.push_back({slot["name"].AsString(), BoneIndex(slot["bone"].AsString()), slot["attachment"].StringOr(""),
                     ReadColor(slot["color"])});
  }
  for (const auto& [skinName, skin] : json["skins"].Members()) ReadSkin(skinName, skin);
  for (const auto& [animationName, animation] : json["animations"].Members()) ReadAnimation(animationName, animation);
}

void SkeletonData::ReadSkin(const std::string& skinName, const Json& json) {
  if (skinName != DefaultSkin().Name()) skins.push_back(New<SkeletonSkin>(skinName));
  // The default skin was made by the constructor and is filled in place, which keeps it at the
  // front. Another skin was just added, so it is the last.
  SkeletonSkin& skin = skinName == DefaultSkin().Name() ? *skins.front() : *skins.back();
  for (const auto& [slotName, attachments] : json.Members()) {
    for (const auto& [attachmentName, attachment] : attachments.Members()) {
      skin.Add(SlotIndex(slotName), attachmentName, ReadAttachment(attachmentName, attachment));
    }
  }
}

void SkeletonData::ReadAnimation(const std::string& animationName, const Json& json) {
  // The reference points into the vector, so nothing may be added to `animations` while this one
  // is being read.
  SkeletonAnimation& animation = animations.emplace_back();
  animation.name = animationName;
  animation.duration = json["duration"].AsFloat();
  for (const auto& [boneName, keys] : json["bones"].Members()) {
    animation.bones.push_back({BoneIndex(boneName), ReadVectorKeys(keys["position"]),
                               ReadKeys(keys["rotation"], 1, [](const Json& key) { return key.At(1).AsFloat(); }),
                               ReadVectorKeys(keys["scale"])});
  }
  for (const auto& [slotName, keys] : json["slots"].Members()) {
    animation.slots.push_back({SlotIndex(slotName),
                               ReadKeys(keys["attachment"], 1, [](const Json& key) { return key.At(1).StringOr(""); }),
                               ReadKeys(keys["color"], 1, [](const Json& key) { return ReadColor(key.At(1)); })});
  }
  // Each key lists slot names from back to front, stored as indices.
  animation.order = ReadKeys(json["order"], 1, [&](const Json& key) {
    std::vector<int> order;
    for (const Json& slotName : key.At(1).AsArray()) order.push_back(SlotIndex(slotName.AsString()));
    return order;
  });
  // One list for each bone, even one without keys, so that posing can index by bone. If the
  // entries key bones 2 and 0, list 2 holds 0 and list 0 holds 1.
  animation.keysOfBone.resize(bones.size());
  for (std::size_t i = 0; i < animation.bones.size(); ++i)
    animation.keysOfBone[animation.bones[i].bone].push_back(int(i));
  animation.keysOfSlot.resize(slots.size());
  for (std::size_t i = 0; i < animation.slots.size(); ++i)
    animation.keysOfSlot[animation.slots[i].slot].push_back(int(i));
}

int SkeletonData::BoneIndex(std::string_view boneName) const {
  // A linear search; of two bones with the same name the first is found.
  const auto found = std::ranges::find(bones, boneName, &BoneData::name);
  if (found == bones.end()) ThrowUnknown("bone", boneName, name);
  return int(found - bones.begin());
}

int SkeletonData::SlotIndex(std::string_view slotName) const {
  const auto found = std::ranges::find(slots, slotName, &SlotData::name);
  if (found == slots.end()) ThrowUnknown("slot", slotName, name);
  return int(found - slots.begin());
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
  const auto found = std::ranges::find(animations, animationName, &SkeletonAnimation::name);
  // Points into the vector, which does not grow after construction, so it holds for as long as
  // this data does.
  return found == animations.end() ? nullptr : &*found;
}

const SkeletonAnimation& SkeletonData::Animation(std::string_view animationName) const {
  const SkeletonAnimation* animation = FindAnimation(animationName);
  if (!animation) ThrowUnknown("animation", animationName, name);
  return *animation;
}

Ref<const SkeletonSkin> SkeletonData::Skin(std::string_view skinName) const {
  // The default skin is in this list too, and can be asked for by its name.
  const auto found = std::ranges::find_if(skins, [&](const auto& skin) { return skin->Name() == skinName; });
  if (found == skins.end()) ThrowUnknown("skin", skinName, name);
  return *found;
}

}  // namespace host
