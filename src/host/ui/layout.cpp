#include "host/ui/layout.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "host/core/log.h"
#include "host/scene/class_table.h"
#include "host/scene/node.h"

namespace host {
namespace {

std::vector<Handle<Node>> invalidNodes;
bool layingOut = false;

/// Whether a component is a `T`, kept for each class: a layout asks it of every component of every node that it passes,
/// several times.
template <class T>
bool IsA(const Component& component) {
  static ClassTable<bool> known;
  return known.Of(component, [](const Component& each) { return dynamic_cast<const T*>(&each) != nullptr; });
}

/// The node's first `T` that is in force, or null.
template <class T>
T* Running(const Node& node) {
  for (const Ref<Component>& component : node.Components()) {
    if (!IsA<T>(*component)) continue;
    T* const found = static_cast<T*>(&*component);
    if (found->IsActiveAndEnabled()) return found;
  }
  return nullptr;
}

/// The node's first `T`, in force or not, as `Node::Get` finds it.
template <class T>
T* First(const Node& node) {
  for (const Ref<Component>& component : node.Components()) {
    if (IsA<T>(*component)) return static_cast<T*>(&*component);
  }
  return nullptr;
}

/// What a layout reads of a node's components, found in one pass over them: the first of each kind, and of those
/// that may be switched off, the first in force, as `First` and `Running` find them.
struct Parts {
  RectTransform* rectangle = nullptr;
  const LayoutElement* element = nullptr;
  LayoutGroup* group = nullptr;
  const ParentFitter* parentFitter = nullptr;
  bool sizeFitter = false;
};

/// The kinds of component that a layout reads.
enum class Kind : std::uint8_t { Other, Rectangle, Element, ParentFitter, SizeFitter, Group };

Kind Classify(const Component& component) {
  if (dynamic_cast<const RectTransform*>(&component)) return Kind::Rectangle;
  if (dynamic_cast<const LayoutElement*>(&component)) return Kind::Element;
  if (dynamic_cast<const ParentFitter*>(&component)) return Kind::ParentFitter;
  if (dynamic_cast<const SizeFitter*>(&component)) return Kind::SizeFitter;
  if (dynamic_cast<const LayoutGroup*>(&component)) return Kind::Group;
  return Kind::Other;
}

/// A component's kind, kept for each class as `IsA` keeps its answers.
Kind KindOf(const Component& component) {
  static ClassTable<Kind> kinds;
  return kinds.Of(component, Classify);
}

Parts PartsOf(const Node& node) {
  Parts parts;
  for (const Ref<Component>& component : node.Components()) {
    Component* const each = &*component;
    switch (KindOf(*each)) {
      case Kind::Rectangle:
        if (!parts.rectangle) parts.rectangle = static_cast<RectTransform*>(each);
        break;
      case Kind::Element:
        if (!parts.element && each->IsActiveAndEnabled()) parts.element = static_cast<const LayoutElement*>(each);
        break;
      case Kind::ParentFitter:
        if (!parts.parentFitter && each->IsActiveAndEnabled()) {
          parts.parentFitter = static_cast<const ParentFitter*>(each);
        }
        break;
      case Kind::SizeFitter:
        parts.sizeFitter = parts.sizeFitter || each->IsActiveAndEnabled();
        break;
      case Kind::Group:
        if (!parts.group && each->IsActiveAndEnabled()) parts.group = static_cast<LayoutGroup*>(each);
        break;
      case Kind::Other:
        break;
    }
  }
  return parts;
}

/// Whether a child with these parts, of a node whose layout group is in force, is placed by that group.
bool IsPlacedInGroup(const Node& child, const Parts& parts) {
  return child.IsActive() && parts.rectangle && !(parts.element && parts.element->IsIgnored());
}

bool IsPlacedInGroup(const Node& child) { return IsPlacedInGroup(child, PartsOf(child)); }

bool IsPlacedByParent(const Node& node) {
  return node.Parent() && Running<LayoutGroup>(*node.Parent()) && IsPlacedInGroup(node);
}

void SetLength(RectTransform& rectangle, Axis axis, float length) {
  Vec2 size = rectangle.Size();
  size[Index(axis)] = length;
  rectangle.SetSize(size);
}

/// `placedByParent` is what `IsPlacedByParent` gives for the node, which its parent's layout has just found.
void Fit(const Node& node, const Parts& parts, Axis axis, bool placedByParent) {
  RectTransform* const rectangle = parts.rectangle;
  if (!rectangle || placedByParent) return;
  const auto* outer = node.Parent() ? First<RectTransform>(*node.Parent()) : nullptr;
  if (parts.parentFitter && outer) parts.parentFitter->Fit(*outer, *rectangle);
  if (axis == Axis::Vertical && parts.sizeFitter) SetLength(*rectangle, axis, NeededLengthOf(node, axis));
}

/// Goes down only as far as sizes depend on each other. `parts` are the node's.
void LayOut(const Node& node, const Parts& parts, Axis axis, bool placedByParent) {
  Fit(node, parts, axis, placedByParent);
  LayoutGroup* const group = parts.group;
  if (group) group->Arrange(axis);
  for (const Ref<Node>& child : node.Children()) {
    const Parts childParts = PartsOf(*child);
    const bool placed = group && IsPlacedInGroup(*child, childParts);
    if (placed || childParts.parentFitter) LayOut(*child, childParts, axis, placed);
  }
}

/// Nodes met in one pass, in a table of their addresses, as a pass may meet hundreds and allocating one entry each
/// cost more than the rest of the pass.
class NodeSet {
 public:
  explicit NodeSet(std::size_t expected) : places(std::bit_ceil(2 * expected + 2), nullptr) {}

  /// Gives whether it was not there yet.
  bool Insert(const Node* node) {
    if (2 * (count + 1) > places.size()) Grow();
    if (!Place(places, node)) return false;
    ++count;
    return true;
  }

 private:
  static bool Place(std::vector<const Node*>& table, const Node* node) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = (std::uintptr_t(node) >> 4) * 0x9E3779B97F4A7C15u >> 32 & mask;; at = (at + 1) & mask) {
      if (table[at] == node) return false;
      if (!table[at]) {
        table[at] = node;
        return true;
      }
    }
  }

  void Grow() {
    std::vector<const Node*> larger(2 * places.size(), nullptr);
    for (const Node* node : places) {
      if (node) Place(larger, node);
    }
    places = std::move(larger);
  }

  std::vector<const Node*> places;
  std::size_t count = 0;
};

/// Once is enough for a node that several of its changes, or several of its children's, marked in a row.
void MarkInvalid(Node& node) {
  if (invalidNodes.empty() || invalidNodes.back().Get() != &node) invalidNodes.emplace_back(node);
}

}  // namespace

void UpdateLayouts() {
  std::vector<Node*> roots;
  // A screen that is being built marks hundreds of nodes, mostly siblings and their parents, one after the other: a
  // node whose way up was followed already leads to a root already found, and siblings share their parent's answer.
  NodeSet followed(invalidNodes.size());
  const Node* lastParent = nullptr;
  bool lastParentArranges = false;
  const auto placedByParent = [&](const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return false;
    if (parent != lastParent) {
      lastParent = parent;
      lastParentArranges = Running<LayoutGroup>(*parent) != nullptr;
    }
    return lastParentArranges && IsPlacedInGroup(node);
  };
  for (const Handle<Node>& invalid : std::exchange(invalidNodes, {})) {
    Node* root = invalid.Get();
    if (!root || !root->IsActiveInHierarchy()) continue;
    bool known = false;
    while (!(known = !followed.Insert(root)) && placedByParent(*root)) root = root->Parent();
    if (!known) roots.push_back(root);
  }

  layingOut = true;
  for (const Node* root : roots) {
    Guarded("Layout", [&] {
      LayOut(*root, PartsOf(*root), Axis::Horizontal, IsPlacedByParent(*root));
      LayOut(*root, PartsOf(*root), Axis::Vertical, IsPlacedByParent(*root));
    });
  }
  layingOut = false;
}

void InvalidateLayout(Node& node) {
  if (layingOut) return;
  // Most rectangles have nothing to do with any layout.
  const auto follows = [](const Ref<Node>& child) { return First<ParentFitter>(*child) != nullptr; };
  if (First<LayoutComponent>(node) || std::ranges::any_of(node.Children(), follows)) MarkInvalid(node);
  if (node.Parent() && First<LayoutGroup>(*node.Parent())) MarkInvalid(*node.Parent());
}

float NeededLengthOf(const Node& node, Axis axis) {
  const Parts parts = PartsOf(node);
  const LayoutElement* const element = parts.element;
  const LayoutGroup* const group = parts.group;
  return std::max({0.f, element ? element->MinSize()[Index(axis)] : 0, group ? group->NeededLength(axis) : 0});
}

void LayoutComponent::Invalidate() { InvalidateLayout(GetNode()); }

void ParentFitter::Fit(const RectTransform& parent, RectTransform& own) const {
  if (mode == Mode::Width) return SetLength(own, Axis::Horizontal, parent.Size().x);
  own.SetSize(parent.Size());
  GetNode().SetPosition(Vec3(parent.Bounds().min - own.Bounds().min, GetNode().Position().z));
}

void LayoutGroup::OnCreate() { GetNode().GetOrAdd<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  // Children are placed only while a group of this node is in force, as this one mostly is.
  if (!IsActiveAndEnabled() && !Running<LayoutGroup>(GetNode())) return items;
  for (const Ref<Node>& child : GetNode().Children()) {
    const Parts parts = PartsOf(*child);
    if (IsPlacedInGroup(*child, parts)) items.push_back(parts.rectangle);
  }
  return items;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
  return GetNode().Require<RectTransform>().Size()[Index(axis)] - PaddingAlong(axis);
}

float LayoutGroup::AlignedOffset(Axis axis, float freeLength) const {
  const Vec2 point = AnchorPoint(alignment);
  return freeLength * (axis == Axis::Horizontal ? point.x : 1 - point.y);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float offset, float length) const {
  SetLength(item, axis, length);
  const Rect bounds = GetNode().Require<RectTransform>().Bounds();
  Vec3 position = item.GetNode().Position();
  if (axis == Axis::Horizontal) {
    position.x = bounds.min.x + padding.left + offset + length * item.Pivot().x;
  } else {
    position.y = bounds.max.y - padding.top - offset - length * (1 - item.Pivot().y);
  }
  item.GetNode().SetPosition(position);
}

}  // namespace host
