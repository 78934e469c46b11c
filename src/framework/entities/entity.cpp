/*
 * Implements a chainable wrapper over a scene node: setters write straight to the host node and
 * return the entity, so position, scale and rotation are not stored here. An entity starts either
 * by wrapping a given node or by copying a template looked up in `MEntityCache`. Beside the node
 * it keeps only its key, a manual active flag and an animations object made on demand.
 */
#include "framework/entities/entity.h"

#include <algorithm>

#include "framework/effects/animations.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

namespace {

// Negative, so it lies outside the table and a lookup by it throws.
constexpr int kWrappedKey = -1;

}  // namespace

MEntity::MEntity(host::Node& existing) : node(existing), mKey(kWrappedKey) {}

// Only the node is copied; `mKey` is not set here and keeps its default 0.
MEntity::MEntity(int mKeyFromPool, const Ref<MEntity>& parent)
    : node(GetCached(mKeyFromPool)->GetNode().Copy(ParentNode(parent))) {}

// A `mKey` of 0 receives the number of the slot taken, while another valid key overwrites what its
// slot held.
Ref<MEntity> MEntity::CopyAndCache(int mKeyFromPool, int& mKey, const Ref<MEntity>& parent) {
  const auto copy = New<MEntity>(mKeyFromPool, parent);
  MEntityCache::Add(mKey, copy);
  return copy;
}

Ref<MEntity> MEntity::GetCached(int mKey) { return MEntityCache::Get(mKey); }

// A `Ref` to a destroyed parent also tests as false, so testing that instead of `IsEmpty` would
// quietly put the child at the top level.
host::Node* MEntity::ParentNode(const Ref<MEntity>& parent) { return parent.IsEmpty() ? nullptr : &parent->GetNode(); }

MEntity& MEntity::SetNode(host::Node* replacement) {
  if (!replacement) throw std::invalid_argument("An entity needs a node");
  node = replacement;
  return *this;
}

void MEntity::KeepAlive(Ref<const Shared> object) { node->Keep(std::move(object)); }

MEntity& MEntity::SetPosition(float x, float y) { return SetPosition(x, y, 0); }

MEntity& MEntity::SetPosition(float x, float y, float z) {
  node->SetPosition({x, y, z});
  return *this;
}

MEntity& MEntity::SetPosition(Vec2 position, float z) { return SetPosition(position.x, position.y, z); }

// From x 10 towards 20 with `time` 0.25 gives 12.5, and the same call again gives 14.375, because
// each call starts from the current position.
MEntity& MEntity::LerpPosition(float end, float time) {
  const Vec3 from = node->Position();
  return SetPosition(Lerp(from.x, end, time), from.y, from.z);
}

MEntity& MEntity::LerpPositionY(float end, float time) {
  const Vec3 from = node->Position();
  return SetPosition(from.x, Lerp(from.y, end, time), from.z);
}

Vec2 MEntity::GetPosition() const { return Vec2(node->Position()); }

MEntity& MEntity::SetScale(float scaleCoef) { return SetScale(scaleCoef, scaleCoef); }

MEntity& MEntity::SetScale(float scaleCoefX, float scaleCoefY) {
  node->SetScale({scaleCoefX, scaleCoefY, 1});
  return *this;
}

Vec2 MEntity::GetScale() const { return Vec2(node->Scale()); }

MEntity& MEntity::FlipX() { return SetScale(-GetScale().x, GetScale().y); }

MEntity& MEntity::FlipY() { return SetScale(GetScale().x, -GetScale().y); }

// Has no range check of its own, unlike the overload for three angles, which throws for -90.
MEntity& MEntity::SetRotation(float angle) {
  node->SetWorldRotation({0, 0, angle});
  return *this;
}

MEntity& MEntity::SetRotation(Vec3 rotation) {
  for (const float angle : {rotation.x, rotation.y, rotation.z}) {
    if (angle < 0 || angle > 360) throw std::invalid_argument("Wrong angle");
  }
  node->SetWorldRotation(rotation);
  return *this;
}

MEntity& MEntity::SetName(std::string name) {
  node->SetName(std::move(name));
  return *this;
}

const std::string& MEntity::GetName() const { return node->Name(); }

MEntity& MEntity::SetParent(const Ref<MEntity>& parent) { return SetParent(parent->GetNode()); }

MEntity& MEntity::SetParent(host::Node& parent) {
  node->SetParent(&parent);
  return *this;
}

// The host moves and draws every node alike, so a node marked as not moving is treated as any other.
MEntity& MEntity::SetStatic(bool /*isStatic*/) { return *this; }

MEntity& MEntity::SetHierarchyPosition(int index) {
  node->SetSiblingIndex(index);
  return *this;
}

// The node goes first: if it is gone the call throws and the flag keeps its value.
void MEntity::Enable() {
  node->SetActive(true);
  isActive = true;
}

void MEntity::Disable() {
  node->SetActive(false);
  isActive = false;
}

bool MEntity::IsActive() const { return node->IsActive(); }

bool MEntity::IsActiveHierarchy() const { return node->IsActiveInHierarchy(); }

MEntity& MEntity::EnableAnimations() {
  if (!animations) animations = New<MAnimations>(*this);
  return *this;
}

// The object is kept, so `HasAnimation` stays true afterwards.
MEntity& MEntity::DisableAnimations() {
  if (animations) animations->Disable();
  return *this;
}

MAnimations& MEntity::Animations() const {
  if (!animations) throw std::logic_error("Enable Animations First!");
  return *animations;
}

// The result is a plain `MEntity` with key -1, and it is not entered in the table.
Ref<MEntity> MEntity::Clone() const { return New<MEntity>(node->Copy(nullptr)); }

void MEntity::Destroy() {
  if (node) node->Destroy();
}

void MEntity::Destroy(const Ref<MEntity>& mEntity) { mEntity->Destroy(); }
