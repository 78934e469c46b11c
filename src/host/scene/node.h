// The objects of the scene tree.
#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/core/math.h"
#include "host/core/pool.h"
#include "host/scene/component.h"

namespace host {

/// A name, a transform, components and children. The tree owns its nodes: keep a `Handle`, never a pointer.
class Node final : public SceneObject {
 public:
  /// A new active node, last under its parent or at the top level.
  static Node& Create(std::string name, Node* parent = nullptr);
  /// A copy with all components and descendants. It keeps this node's local values and its own active flag.
  Node& Copy(Node* newParent) const;
  /// Has `count` more copies of this node made ahead, standing apart from the tree and unheard of by their components,
  /// for `Copy` to take while nothing of this node or under it has changed since; once something has,
  /// they are let go of and `Copy` copies afresh. For frames with time to spare ahead of frames that copy much. Only a
  /// tree whose components all tell of every change that a copy takes (`kTellsOfEveryChange`) can be known unchanged;
  /// for any other this throws.
  void CopyAhead(int count) const;
  /// How many copies made ahead of this node are waiting, and still hold.
  int CopiesAhead() const;
  /// Lets go of every copy made ahead.
  static void DropCopiesAhead();
  /// Removes the node and all under it at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) {
    name = std::move(value);
    MarkEdited();
  }
  /// The names from the top level down, joined by "/".
  std::string Path() const;

  /// Null at the top level.
  Node* Parent() const;
  /// Keeps the local values. Throws for a parent that lies under this node.
  void SetParent(Node* newParent);
  /// Back to front. Changing the tree invalidates the span.
  std::span<const Ref<Node>> Children() const { return children; }
  int ChildCount() const { return int(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// The descendant at a path of names, this node for an empty path, or null.
  Node* Find(std::string_view path);
  int SiblingIndex() const;
  /// An index out of range means last.
  void SetSiblingIndex(int index);

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  /// Local values. Rotation is in degrees, applied about z, then x, then y.
  Vec3 Position() const { return position; }
  Vec3 Scale() const { return scale; }
  Vec3 Rotation() const { return rotation; }
  void SetPosition(Vec3 value);
  void SetScale(Vec3 value);
  void SetRotation(Vec3 degrees);

  /// Under parents that are neither scaled nor rotated, world positions are exact sums.
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(Vec3 value);
  /// Sets the local rotation that gives this one in the world, under turned or mirrored parents too.
  void SetWorldRotation(Vec3 degrees);
  glm::mat4 LocalMatrix() const;
  const glm::mat4& WorldMatrix() const;

  /// Drawing adds this world offset to the node and all under it; the game never sees it. See `SmoothFixedMotion`.
  Vec3 DrawOffset() const;
  /// Has what moves this node in physics steps drawn smoothly between them. A move outside a step is a jump.
  void SmoothFixedMotion();

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    // Components are made by the thousand as a screen is built, and mostly with their node.
    const Ref<T> component = NewWith<T>(pool::Allocator<T>{}, std::forward<Arguments>(arguments)...);
    component->Component::tellsOfEveryChange = kTellsOfEveryChange<T>;
    if constexpr (std::is_copy_constructible_v<T>) {
      component->Component::copy = [](const Component& source) -> Ref<Component> {
        return NewWith<T>(pool::Allocator<T>{}, static_cast<const T&>(source));
      };
    }
    Attach(component);
    Announce(*component);
    return *component;
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const Ref<Component>& component : components) {
      if constexpr (std::is_final_v<T>) {
        // A final class is found by its exact type, which costs far less than a cast that climbs the classes.
        if (typeid(*component) == typeid(T)) return static_cast<T*>(&*component);
      } else if (T* found = dynamic_cast<T*>(&*component)) {
        return found;
      }
    }
    return nullptr;
  }

  /// The same, but throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingComponent();
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// The nearest such component on this node or an ancestor, or null.
  template <class T>
  T* GetUpwards() const {
    T* found = Get<T>();
    return found || !Parent() ? found : Parent()->GetUpwards<T>();
  }

  /// Adding a component invalidates the span.
  std::span<const Ref<Component>> Components() const { return components; }

  /// Holds an object, once however often it is given, until the node is destroyed. A copy of the node holds none.
  void Keep(Ref<const Shared> object);

  /// Room for what the host's parts work out from the node's components, kept until one of them is added, removed,
  /// enabled or disabled, or tells of a change of its own (`Component::Changed`).
  struct ComponentNotes {
    alignas(8) std::array<std::byte, 48> bytes{};
    bool valid = false;
  };
  ComponentNotes& Notes() const { return notes; }
  void ComponentsChanged() const {
    notes.valid = false;
    MarkChanged();
  }

  /// The stamp (`NewStamp`) of the last change of this node or of anything under it: its place, its activity, its
  /// children or its components. What was worked out from a subtree under the stamp that it was taken in still holds
  /// while this is at most that stamp, for all that reaches the subtree from above itself.
  std::uint64_t ChangedAt() const { return changedAt; }
  /// The same for a change of this node itself, not of what lies under it nor of which children it has and in what
  /// order: what its own components paint is worked out from the node alone.
  std::uint64_t OwnChangedAt() const { return ownChangedAt; }
  /// Marks the node and those above it changed under the current stamp.
  void MarkChanged() const;
  /// The same for all under it too, for a change that reaches them by way of what lies above them.
  void MarkSubtreeChanged() const;
  /// Marks a change of the node's name, or of a component's state that nothing drawn reads but a copy takes. Only
  /// copies made ahead look at it, so unlike `MarkChanged` it tells nobody above.
  void MarkEdited() const { editedAt = stamp; }
  /// Whether the node or anything under it was marked edited after the stamp `since`.
  bool EditedAfter(std::uint64_t since) const;
  /// Ends the current stamp and returns it: all changes from here on are later.
  static std::uint64_t NewStamp() { return stamp++; }

 private:
  friend class Scene;

  Ref<Node> CopyUnannounced() const;
  bool TellsOfEveryChange() const;
  void AnnounceTree();
  void Attach(const Ref<Component>& component);
  static void Announce(Component& component);
  void Remove(Component& component);
  /// `self` is this node, as its maker holds it already.
  void LinkUnder(Node* newParent, Ref<Node> self);
  void Unlink();
  void Dismantle();
  void ChildrenChanged();
  /// Marks something under the node changed, and so the node and those above it, but not the node itself.
  void MarkChangedUnder() const;
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Ref<Component>>& affected);
  void TransformChanged();
  [[noreturn]] void ThrowMissingComponent() const;

  std::string name;
  /// For a node at the top level this is the scene's hidden root, the only living node without a parent.
  Node* parent = nullptr;
  // What a walk of the tree reads of every node lies together, ahead of the rest.
  bool active = true;
  bool activeInHierarchy = false;
  bool smoothed = false;
  bool doomed = false;
  inline static std::uint64_t stamp = 1;
  /// A new node counts as changed.
  mutable std::uint64_t changedAt = stamp;
  mutable std::uint64_t ownChangedAt = stamp;
  mutable std::uint64_t editedAt = stamp;
  std::vector<Ref<Node>> children;
  std::vector<Ref<Component>> components;
  /// What `Keep` holds: a wrapper, and often a view on it, in place, as nearly every node made has them; more are rare.
  std::array<Ref<const Shared>, 2> kept;
  std::vector<Ref<const Shared>> keptMore;

  Vec3 position{0};
  Vec3 scale{1};
  Vec3 rotation{0};
  Vec3 lastFixedMove{0};
  mutable ComponentNotes notes;
  mutable glm::mat4 worldMatrix{1};
  mutable bool worldIsStale = true;
};

}  // namespace host
