/*
 * Keeps a process-wide table of keyframe clips under lower-case names and plays them through the
 * clip player on an entity's node. Clips enter the table from files under "animations/" or from a
 * caller that built them, usually with the builder below, which turns start and end values into
 * three curves. Forward and backward play share one routine that looks the name up and passes a
 * signed speed to the player. A clip therefore has to be registered before it is played, and the
 * player has to be attached before it can be stopped, enabled or disabled.
 */
#include "framework/effects/animation.h"

#include <unordered_map>

#include "framework/entities/entity.h"
#include "host/core/string_utils.h"
#include "host/scene/node.h"

namespace {

using host::Curve;
using host::Property;

/// By lower-case name.
std::unordered_map<std::string, Ref<host::Clip>> animations;

struct Axes {
  Property x;
  Property y;
  Property z;
};

constexpr Axes kPosition{Property::PositionX, Property::PositionY, Property::PositionZ};
constexpr Axes kScale{Property::ScaleX, Property::ScaleY, Property::ScaleZ};
constexpr Axes kRotation{Property::RotationX, Property::RotationY, Property::RotationZ};

// Both ends are passed for all three axes, so an axis that must stay still gets the same value
// twice. With from {0, 5, 0} and to {10, 5, 0}, x runs from 0 to 10 while y keeps 5 and z keeps 0.
Ref<host::Clip> Build(Axes axes, float seconds, Vec3 from, Vec3 to) {
  const auto clip = New<host::Clip>();
  clip->AddCurve(axes.x, Curve::Even(seconds, from.x, to.x));
  clip->AddCurve(axes.y, Curve::Eased(seconds, from.y, to.y));
  clip->AddCurve(axes.z, Curve::Eased(seconds, from.z, to.z));
  return clip;
}

}  // namespace

MAnimation::MAnimation(const Ref<MEntity>& mEntity) : node(mEntity->GetNode()) {}

MAnimation::MAnimation(const Ref<MEntity>& mEntity, host::ClipPlayer& animation)
    : node(mEntity->GetNode()), animation(animation) {}

MAnimation& MAnimation::AddAnimationComponent() {
  // A player handed to the constructor or found earlier is kept, and GetOrAdd reuses one already
  // on the node, so repeated calls do not stack players.
  if (!animation) animation = node->GetOrAdd<host::ClipPlayer>();
  return *this;
}

MAnimation& MAnimation::BuildAnimationClip(Ref<host::Clip> animationClip, const std::string& clipName) {
  animations[strings::ToLower(clipName)] = std::move(animationClip);
  return *this;
}

MAnimation& MAnimation::LoadClip(const std::string& path) {
  // The part after the slash is the name to look up: "clock/clockTick" is known as "clockTick".
  return LoadUnlessKnown(strings::Piece(path, '/', 1), path);
}

MAnimation& MAnimation::LoadClip(const std::string& rootFolder, const std::string& name) {
  return LoadUnlessKnown(name, rootFolder + name);
}

// The check uses the caller's name, while the table entry takes the clip's own name. A later call
// skips the load only if the two agree apart from case.
MAnimation& MAnimation::LoadUnlessKnown(const std::string& name, const std::string& path) {
  if (Contains(name)) return *this;
  const Ref<host::Clip> clip = host::Clip::Load("animations/" + path);
  if (!clip) throw std::runtime_error("There is no clip at animations/" + path);
  return BuildAnimationClip(clip, clip->Name());
}

bool MAnimation::LoadAhead(const std::string& path) {
  const std::string name = strings::Piece(path, '/', 1);
  if (Contains(name)) return true;
  const Ref<host::Clip> clip = host::Clip::Load("animations/" + path);
  // Nothing is stored for a missing clip, so a later LoadClip tries the file again and throws.
  if (!clip) return false;
  animations[strings::ToLower(clip->Name())] = clip;
  return true;
}

bool MAnimation::Contains(const std::string& name) { return animations.contains(strings::ToLower(name)); }

MAnimation& MAnimation::Play(const std::string& clipName, WrapMode mode) { return Start(clipName, speed, mode); }

// Only the sign differs from Play: with a speed of 2 the player gets -2.
MAnimation& MAnimation::Reverse(const std::string& clipName, WrapMode mode) { return Start(clipName, -speed, mode); }

MAnimation& MAnimation::Start(const std::string& clipName, float signedSpeed, WrapMode mode) {
  const auto entry = animations.find(strings::ToLower(clipName));
  // The name is checked before the player, so an unknown clip throws even on an entity that has no
  // player.
  if (entry == animations.end()) throw std::logic_error("No clip has been loaded or built as " + clipName);
  if (!animation) return *this;
  // BuildAnimationClip accepts an empty reference, which makes the name known without a clip
  // behind it.
  if (!entry->second) throw std::logic_error("Clip " + clipName + "doesn't exist!");
  animation->Play(entry->second, signedSpeed);
  animation->SetWrapMode(mode);
  return *this;
}

MAnimation& MAnimation::Stop() {
  animation->Stop();
  // Drops the wrap mode that the last Start had set.
  animation->SetWrapMode(WrapMode::Default);
  return *this;
}

MAnimation& MAnimation::SetSpeed(float value) {
  speed = value;
  return *this;
}

MAnimation& MAnimation::PlayAutomaticly(bool value) {
  animation->SetPlayAutomatically(value);
  return *this;
}

MAnimation& MAnimation::Enable() {
  animation->SetEnabled(true);
  return *this;
}

MAnimation& MAnimation::Disable() {
  animation->SetEnabled(false);
  return *this;
}

Ref<host::Clip> MAnimationBuilder::TranslationX(const Ref<MEntity>& mEntity, float speed, float start, float end) {
  // The entity's present y serves as both start and end, which holds it still for the whole clip.
  // It is read once here, so moving the entity later does not change the clip.
  const float y = mEntity->GetPosition().y;
  return TranslationXY(mEntity, speed, start, end, y, y);
}

Ref<host::Clip> MAnimationBuilder::TranslationY(const Ref<MEntity>& mEntity, float speed, float start, float end) {
  const float x = mEntity->GetPosition().x;
  return TranslationXY(mEntity, speed, x, x, start, end);
}

Ref<host::Clip> MAnimationBuilder::TranslationXY(const Ref<MEntity>& mEntity, float speed, float startX, float endX,
                                                 float startY, float endY) {
  const float z = mEntity->GetNode().Position().z;
  return Build(kPosition, speed, {startX, startY, z}, {endX, endY, z});
}

// x and y share one factor and z stays at 1, whatever scale the entity has now.
Ref<host::Clip> MAnimationBuilder::Scale(const Ref<MEntity>& /*mEntity*/, float speed, float start, float end) {
  return Build(kScale, speed, {start, start, 1}, {end, end, 1});
}

Ref<host::Clip> MAnimationBuilder::RotationZ(const Ref<MEntity>& mEntity, float speed, float start, float end) {
  // Takes x and y of the present rotation, so only z turns. A node at (0, 0, 30) with start 0 and
  // end 90 runs from (0, 0, 0) to (0, 0, 90).
  const Vec2 held(mEntity->GetNode().Rotation());
  return Build(kRotation, speed, {held, start}, {held, end});
}
