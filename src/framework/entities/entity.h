// The wrapper of one scene node, and the base of all wrappers.
#pragma once

#include <string>

#include "host/core/math.h"
#include "host/scene/handle.h"

namespace host {
class Node;
}
class MAnimations;

/// Once its node is destroyed a `Ref` to it tests as false, `Destroy` does nothing, and the node's operations throw.
/// Positions and scales are local; rotations are absolute, in degrees.
class MEntity : public Shared {
 public:
  MEntity() = default;
  /// Wraps a node that exists already.
  explicit MEntity(host::Node& existing);
  /// Copies a template under the parent, or at the top level for none.
  MEntity(int mKeyFromPool, const Ref<MEntity>& parent);
  MEntity(const MEntity&) = delete;
  MEntity& operator=(const MEntity&) = delete;

  /// Copies a template and enters the copy in the table, as `MEntityCache::Add` does.
  static Ref<MEntity> CopyAndCache(int mKeyFromPool, int& mKey, const Ref<MEntity>& parent);
  /// The entity registered under a key: for a template's key the template itself.
  static Ref<MEntity> GetCached(int mKey);
  /// The node to build under: null for no parent. Throws for a parent that has been destroyed.
  static host::Node* ParentNode(const Ref<MEntity>& parent);

  bool IsAbsent() const override { return !node; }
  host::Node& GetNode() const { return *node; }
  MEntity& SetNode(host::Node* replacement);
  int Key() const { return mKey; }
  /// Has the node hold an object until the node is destroyed.
  void KeepAlive(Ref<const Shared> object);

  /// Resets the depth to 0.
  MEntity& SetPosition(float x, float y);
  MEntity& SetPosition(float x, float y, float z);
  MEntity& SetPosition(Vec2 position, float z);
  /// Moves x, or y, the fraction `time` of the way to `end`.
  MEntity& LerpPosition(float end, float time);
  MEntity& LerpPositionY(float end, float time);
  Vec2 GetPosition() const;

  MEntity& SetScale(float scaleCoef);
  MEntity& SetScale(float scaleCoefX, float scaleCoefY);
  Vec2 GetScale() const;
  MEntity& FlipX();
  MEntity& FlipY();

  MEntity& SetRotation(float angle);
  /// Throws for an angle outside 0..360.
  MEntity& SetRotation(Vec3 rotation);

  MEntity& SetName(std::string name);
  const std::string& GetName() const;
  /// Keeps the local position, scale and rotation. The parent must be given.
  MEntity& SetParent(const Ref<MEntity>& parent);
  MEntity& SetParent(host::Node& parent);
  MEntity& SetStatic(bool isStatic);
  MEntity& SetHierarchyPosition(int index);

  /// These switch the node and the manual flag together.
  void Enable();
  void Disable();
  bool IsActive() const;
  bool IsActiveHierarchy() const;

  /// The manual flag tells where an entity is heading while it still animates in or out.
  bool IsActiveManual() const { return isActive; }
  void WillBeShown() { isActive = true; }
  void WillBeHidden() { isActive = false; }

  MEntity& EnableAnimations();
  MEntity& DisableAnimations();
  bool HasAnimation() const { return bool(animations); }
  /// Throws before `EnableAnimations`.
  MAnimations& Animations() const;

  /// A copy of the node at the top level.
  virtual Ref<MEntity> Clone() const;
  /// The node and all under it go at the end of the frame.
  void Destroy();
  static void Destroy(const Ref<MEntity>& mEntity);

 private:
  host::Handle<host::Node> node;
  int mKey = 0;
  Ref<MAnimations> animations;
  bool isActive = false;
};

/// The base of a concrete wrapper. It makes the common setters return that wrapper, so that a chain keeps its type.
template <class Wrapper>
class MEntityOf : public MEntity {
 public:
  using MEntity::MEntity;

  /// Throws when the registered entity is of another type.
  static Ref<Wrapper> GetCached(int mKey) { return MEntity::GetCached(mKey).To<Wrapper>(); }

  Wrapper& SetPosition(float x, float y) { return Own(MEntity::SetPosition(x, y)); }
  Wrapper& SetPosition(float x, float y, float z) { return Own(MEntity::SetPosition(x, y, z)); }
  Wrapper& SetPosition(Vec2 position, float z) { return Own(MEntity::SetPosition(position, z)); }
  Wrapper& SetScale(float scaleCoef) { return Own(MEntity::SetScale(scaleCoef)); }
  Wrapper& SetScale(float scaleCoefX, float scaleCoefY) { return Own(MEntity::SetScale(scaleCoefX, scaleCoefY)); }
  Wrapper& FlipX() { return Own(MEntity::FlipX()); }
  Wrapper& FlipY() { return Own(MEntity::FlipY()); }
  Wrapper& SetRotation(float angle) { return Own(MEntity::SetRotation(angle)); }
  Wrapper& SetRotation(Vec3 rotation) { return Own(MEntity::SetRotation(rotation)); }
  Wrapper& SetName(std::string name) { return Own(MEntity::SetName(std::move(name))); }
  Wrapper& SetParent(const Ref<MEntity>& parent) { return Own(MEntity::SetParent(parent)); }
  Wrapper& SetParent(host::Node& parent) { return Own(MEntity::SetParent(parent)); }
  Wrapper& SetHierarchyPosition(int index) { return Own(MEntity::SetHierarchyPosition(index)); }
  Wrapper& EnableAnimations() { return Own(MEntity::EnableAnimations()); }

 private:
  static Wrapper& Own(MEntity& self) { return static_cast<Wrapper&>(self); }
};
