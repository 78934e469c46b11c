#include "host/ui/layout.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/scene/node.h"

namespace host {
namespace {

std::vector<Handle<Node>> invalidNodes;
bool layingOut = false;

/// The node's first `T` that is in force, or null.
template <class T>
T* Running(const Node& node) {
  for (const Ref<Component>& component : node.Components()) {
    T* const found = dynamic_cast<T*>(&*component);
    if (found && found->IsActiveAndEnabled()) return found;
  }
  return nullptr;
}

bool IsPlacedByParent(const Node& node) {
  if (!node.Parent() || !Running<LayoutGroup>(*node.Parent())) return false;
  const auto* element = Running<LayoutElement>(node);
  return node.IsActive() && node.Get<RectTransform>() && !(element && element->IsIgnored());
}

void SetLength(RectTransform& rectangle, Axis axis, float length) {
  Vec2 size = rectangle.Size();
  size[Index(axis)] = length;
  rectangle.SetSize(size);
}

void Fit(const Node& node, Axis axis) {
  auto* rectangle = node.Get<RectTransform>();
  if (!rectangle || IsPlacedByParent(node)) return;
  const auto* fitter = Running<ParentFitter>(node);
  const auto* outer = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
  if (fitter && outer) fitter->Fit(*outer, *rectangle);
  if (axis == Axis::Vertical && Running<SizeFitter>(node)) SetLength(*rectangle, axis, NeededLengthOf(node, axis));
}

/// Goes down only as far as sizes depend on each other.
void LayOut(const Node& node, Axis axis) {
  Fit(node, axis);
  if (auto* group = Running<LayoutGroup>(node)) group->Arrange(axis);
  for (const Ref<Node>& child : node.Children()) {
    if (IsPlacedByParent(*child) || Running<ParentFitter>(*child)) LayOut(*child, axis);
  }
}

}  // namespace

void UpdateLayouts() {
  std::vector<Node*> roots;
  for (const Handle<Node>& invalid : std::exchange(invalidNodes, {})) {
    Node* root = invalid.Get();
    if (!root || !root->IsActiveInHierarchy()) continue;
    while (IsPlacedByParent(*root)) root = root->Parent();
    if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
  }

  layingOut = true;
  for (const Node* root : roots) {
    Guarded("Layout", [&] {
      LayOut(*root, Axis::Horizontal);
      LayOut(*root, Axis::Vertical);
    });
  }
  layingOut = false;
}

void InvalidateLayout(Node& node) {
  if (layingOut) return;
  // Most rectangles have nothing to do with any layout.
  const auto follows = [](const Ref<Node>& child) { return child->Get<ParentFitter>() != nullptr; };
  if (node.Get<LayoutComponent>() || std::ranges::any_of(node.Children(), follows)) invalidNodes.emplace_back(node);
  if (node.Parent() && node.Parent()->Get<LayoutGroup>()) invalidNodes.emplace_back(node.Parent());
}

float NeededLengthOf(const Node& node, Axis axis) {
  const auto* element = Running<LayoutElement>(node);
  const auto* group = Running<LayoutGroup>(node);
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
  for (const Ref<Node>& child : GetNode().Children()) {
    if (IsPlacedByParent(*child)) items.push_back(child->Get<RectTransform>());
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
