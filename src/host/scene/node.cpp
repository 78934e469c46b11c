#include "host/scene/node.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "host/core/log.h"
#include "host/scene/frame_time.h"
#include "host/scene/scene.h"

namespace host {
namespace {

glm::mat4 Rotated(glm::mat4 matrix, Vec3 degrees) {
  if (degrees.y != 0) matrix = glm::rotate(matrix, glm::radians(degrees.y), Vec3(0, 1, 0));
  if (degrees.x != 0) matrix = glm::rotate(matrix, glm::radians(degrees.x), Vec3(1, 0, 0));
  if (degrees.z != 0) matrix = glm::rotate(matrix, glm::radians(degrees.z), Vec3(0, 0, 1));
  return matrix;
}

/// The degrees that `Rotated` turns into this rotation.
Vec3 AnglesOf(const glm::mat4& turn) {
  const float aboutX = std::asin(std::clamp(-turn[2][1], -1.f, 1.f));
  return glm::degrees(Vec3(aboutX, std::atan2(turn[2][0], turn[2][2]), std::atan2(turn[0][1], turn[1][1])));
}

/// What a list held when it was taken, as its members may add to it or leave it meanwhile. Most lists of a node are
/// short, so those are held in place rather than in an allocation of their own.
template <class T>
class Snapshot {
 public:
  explicit Snapshot(const std::vector<T>& from) {
    if (from.size() <= kInPlace) {
      std::copy(from.begin(), from.end(), inPlace.begin());
      count = from.size();
    } else {
      spilled = from;
    }
  }
  const T* begin() const { return spilled.empty() ? inPlace.data() : spilled.data(); }
  const T* end() const { return spilled.empty() ? inPlace.data() + count : spilled.data() + spilled.size(); }

 private:
  static constexpr std::size_t kInPlace = 6;
  std::array<T, kInPlace> inPlace;
  std::size_t count = 0;
  std::vector<T> spilled;
};

/// A list of components of its own for each refresh of activity, taken from those that earlier ones gave back, as
/// nearly every node made is refreshed and most would otherwise allocate one.
class SpareList {
 public:
  SpareList() {
    if (spare.empty()) return;
    list = std::move(spare.back());
    spare.pop_back();
  }
  SpareList(const SpareList&) = delete;
  ~SpareList() {
    list.clear();
    spare.push_back(std::move(list));
  }

  mutable std::vector<Ref<Component>> list;

 private:
  static inline std::vector<std::vector<Ref<Component>>> spare;
};

/// Copies made ahead of a node's, and the stamp after which a change of that node or under it makes them stale.
struct CopiesAheadOf {
  const Node* source = nullptr;
  Slot slot;
  std::uint64_t heldUntil = 0;
  std::vector<Ref<Node>> copies;
};

/// Never destroyed, as its copies would outlive the table of living objects at the exit.
std::vector<CopiesAheadOf>& CopiesAheadTable() {
  static auto* const table = new std::vector<CopiesAheadOf>;
  return *table;
}

/// Those made ahead of `source` that still hold, or null. Stale ones are let go of.
CopiesAheadOf* HoldingCopiesAhead(const Node& source) {
  std::vector<CopiesAheadOf>& table = CopiesAheadTable();
  const auto entry = std::ranges::find_if(
      table, [&](const CopiesAheadOf& ahead) { return ahead.source == &source && ahead.slot == source.GetSlot(); });
  if (entry == table.end()) return nullptr;
  if (source.ChangedAt() <= entry->heldUntil && !source.EditedAfter(entry->heldUntil)) return &*entry;
  table.erase(entry);
  return nullptr;
}

/// A destroyed node that someone still holds has no parent, and throws on whatever needs one.
Node& Living(Node* parent) {
  if (!parent || parent->IsAbsent()) ThrowDestroyed();
  return *parent;
}

/// A rotation in the world, as seen from within a node.
glm::mat4 SeenFrom(const Node* node, const glm::mat4& turn) {
  if (!node) return turn;
  const glm::mat4 mirror = glm::scale(glm::mat4(1), Vec3(1) - 2.f * Vec3(glm::lessThan(node->Scale(), Vec3(0))));
  return mirror * glm::transpose(Rotated(glm::mat4(1), node->Rotation())) * SeenFrom(node->Parent(), turn) * mirror;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  const auto node = NewWith<Node>(pool::Allocator<Node>{});
  node->name = std::move(name);
  node->LinkUnder(parent, node);
  node->RefreshActivity();
  return *node;
}

Node& Node::Copy(Node* newParent) const {
  // The whole copy stands before any of its components hears of it, so that they can find their parts.
  Ref<Node> copy;
  if (CopiesAheadOf* ahead = CopiesAheadTable().empty() ? nullptr : HoldingCopiesAhead(*this)) {
    copy = std::move(ahead->copies.back());
    ahead->copies.pop_back();
    if (ahead->copies.empty())
      std::erase_if(CopiesAheadTable(), [](const auto& entry) { return entry.copies.empty(); });
    // New, as one copied now is.
    copy->MarkSubtreeChanged();
  } else {
    copy = CopyUnannounced();
  }
  copy->LinkUnder(newParent, copy);
  copy->AnnounceTree();
  copy->RefreshActivity();
  return *copy;
}

Ref<Node> Node::CopyUnannounced() const {
  const auto copy = NewWith<Node>(pool::Allocator<Node>{});
  copy->name = name;
  copy->position = position;
  copy->scale = scale;
  copy->rotation = rotation;
  copy->active = active;
  copy->components.reserve(components.size());
  copy->children.reserve(children.size());
  for (const Ref<Component>& component : components) {
    if (component->doomed || !component->copy) continue;
    copy->Attach(component->copy(*component));
    copy->components.back()->copy = component->copy;
    copy->components.back()->tellsOfEveryChange = component->tellsOfEveryChange;
  }
  for (const Ref<Node>& child : children) {
    if (!child->doomed) copy->children.emplace_back(child->CopyUnannounced())->parent = &*copy;
  }
  return copy;
}

bool Node::EditedAfter(std::uint64_t since) const {
  return editedAt > since ||
         std::ranges::any_of(children, [&](const Ref<Node>& child) { return child->EditedAfter(since); });
}

bool Node::TellsOfEveryChange() const {
  // What a copy leaves out does not count.
  return std::ranges::all_of(
             components,
             [](const Ref<Component>& part) { return part->doomed || !part->copy || part->tellsOfEveryChange; }) &&
         std::ranges::all_of(children,
                             [](const Ref<Node>& child) { return child->doomed || child->TellsOfEveryChange(); });
}

void Node::CopyAhead(int count) const {
  if (IsAbsent()) ThrowDestroyed();
  if (!TellsOfEveryChange())
    throw std::logic_error(name + " holds a part that may change untold, so it is copied only when asked");
  CopiesAheadOf* ahead = HoldingCopiesAhead(*this);
  if (!ahead) ahead = &CopiesAheadTable().emplace_back(CopiesAheadOf{.source = this, .slot = GetSlot()});
  // Any change from here on is later than this.
  ahead->heldUntil = NewStamp();
  for (int i = 0; i < count; ++i) ahead->copies.push_back(CopyUnannounced());
}

int Node::CopiesAhead() const {
  const CopiesAheadOf* ahead = HoldingCopiesAhead(*this);
  return ahead ? int(ahead->copies.size()) : 0;
}

void Node::DropCopiesAhead() { std::exchange(CopiesAheadTable(), {}).clear(); }

void Node::AnnounceTree() {
  // Components come to a node only as they are added, which announces them, and leave it only at the end of a frame,
  // so the copied ones are its first; its children may move meanwhile.
  const Snapshot<Ref<Node>> copiedChildren(children);
  const std::size_t copiedComponents = components.size();
  for (std::size_t i = 0; i < copiedComponents; ++i) Announce(*components[i]);
  for (const Ref<Node>& child : copiedChildren) child->AnnounceTree();
}

void Node::Attach(const Ref<Component>& component) {
  component->node = *this;
  // Most nodes come to hold a few, so room for them is made once.
  constexpr std::size_t kUsualComponents = 4;
  if (components.capacity() == 0) components.reserve(kUsualComponents);
  components.push_back(component);
  ComponentsChanged();
}

void Node::Announce(Component& component) {
  component.Attached();
  Guarded("Creation", [&] { component.OnCreate(); });
  component.RefreshRunning();
}

void Node::Remove(Component& component) {
  const Ref<Component> held = component;
  component.SetEnabled(false);
  Guarded("Destruction", [&] { component.OnDestroy(); });
  component.NodeDeactivated();
  component.node = nullptr;
  component.Retire();
  // Scope guards may just have started new routines on it, which nothing would ever stop.
  component.NodeDeactivated();
  std::erase(components, held);
  ComponentsChanged();
}

void Node::Destroy() {
  if (IsAbsent() || doomed) return;
  doomed = true;
  // A copy of its parent from now on leaves it out.
  MarkChanged();
  Scene::Current().doomedNodes.emplace_back(*this);
}

void Node::Keep(Ref<const Shared> object) {
  for (Ref<const Shared>& place : kept) {
    if (place == object) return;
    if (place.IsEmpty()) {
      place = std::move(object);
      return;
    }
  }
  if (std::ranges::find(keptMore, object) == keptMore.end()) keptMore.push_back(std::move(object));
}

void Node::Dismantle() {
  const Ref<Node> held = *this;
  SetActive(false);
  bool keptReleased = false;
  while (!children.empty() || !components.empty() || !keptReleased) {
    if (!children.empty()) {
      children.back()->Dismantle();
    } else if (!keptReleased) {
      // Let go of once the children are gone and before the components, in the order they came.
      keptReleased = true;
      for (Ref<const Shared>& place : kept) place = nullptr;
      std::exchange(keptMore, {}).clear();
    } else {
      Remove(*components.back());
    }
  }
  // Copies made ahead of it are of no more use.
  if (!CopiesAheadTable().empty()) {
    std::erase_if(CopiesAheadTable(), [this](const CopiesAheadOf& ahead) { return ahead.source == this; });
  }
  Unlink();
  Retire();
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Node* Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(Node* newParent) {
  for (const Node* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
    if (ancestor == this) throw std::logic_error("A node cannot be put under itself: " + Path());
  }
  if (IsAbsent() || (newParent && newParent->IsAbsent())) ThrowDestroyed();
  if (newParent == Parent()) return;
  const Ref<Node> held = *this;
  Unlink();
  LinkUnder(newParent, held);
  RefreshActivity();
}

void Node::LinkUnder(Node* newParent, Ref<Node> self) {
  parent = newParent ? &Living(newParent) : &*Scene::Current().root;
  // Children mostly come one at a time, so room for a few is made at the first.
  constexpr std::size_t kFirstChildren = 4;
  if (parent->children.capacity() == 0) parent->children.reserve(kFirstChildren);
  parent->children.push_back(std::move(self));
  TransformChanged();
  parent->ChildrenChanged();
}

void Node::Unlink() {
  parent->children.erase(parent->children.begin() + SiblingIndex());
  std::exchange(parent, nullptr)->ChildrenChanged();
}

void Node::ChildrenChanged() {
  // Its own components paint nothing of its children, and a layout that fits it to them tells of its own change.
  MarkChangedUnder();
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnChildrenChanged();
}

Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  for (const Ref<Node>& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (Node* found = child->Find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  int index = Living(parent).ChildCount() - 1;
  while (&parent->Child(index) != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  std::vector<Ref<Node>>& siblings = Living(parent).children;
  const Ref<Node> held = *this;
  siblings.erase(siblings.begin() + SiblingIndex());
  siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), held);
  parent->ChildrenChanged();
}

void Node::SetActive(bool value) {
  if (value == active) return;
  Node& holder = Living(parent);
  active = value;
  MarkChanged();
  holder.ChildrenChanged();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // All flags change before the first callback, which may well change the tree again, and so refresh activity within
  // this one.
  const SpareList held;
  std::vector<Ref<Component>>& affected = held.list;
  CollectActivityChanges(affected);
  const bool deactivated = !activeInHierarchy;
  for (const Ref<Component>& component : affected) {
    if (deactivated) component->NodeDeactivated();
    component->RefreshRunning();
  }
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& affected) {
  const bool shouldBeActive = active && parent->activeInHierarchy;
  if (shouldBeActive == activeInHierarchy) return;
  activeInHierarchy = shouldBeActive;
  affected.insert(affected.end(), components.begin(), components.end());
  for (const Ref<Node>& child : children) child->CollectActivityChanges(affected);
}

void Node::SetPosition(Vec3 value) {
  if (value == position) return;
  if (smoothed) lastFixedMove = time::InFixedStep() ? lastFixedMove + (value - position) : Vec3(0);
  position = value;
  MarkChanged();
  TransformChanged();
}

void Node::SetScale(Vec3 value) {
  if (value == scale) return;
  scale = value;
  MarkChanged();
  TransformChanged();
}

void Node::SetRotation(Vec3 degrees) {
  if (degrees == rotation) return;
  rotation = degrees;
  MarkChanged();
  TransformChanged();
}

void Node::SetWorldPosition(Vec3 value) {
  const glm::mat3 axes(Living(parent).WorldMatrix());
  if (glm::determinant(axes) != 0) SetPosition(glm::inverse(axes) * (value - parent->WorldPosition()));
}

void Node::SetWorldRotation(Vec3 degrees) {
  const glm::mat4 inWorld = Rotated(glm::mat4(1), degrees);
  const glm::mat4 local = SeenFrom(Parent(), inWorld);
  SetRotation(local == inWorld ? degrees : AnglesOf(local));
}

void Node::MarkChanged() const {
  ownChangedAt = stamp;
  MarkChangedUnder();
}

void Node::MarkChangedUnder() const {
  // Those above a node marked under this stamp are marked too.
  for (const Node* node = this; node && node->changedAt != stamp; node = node->parent) node->changedAt = stamp;
}

void Node::MarkSubtreeChanged() const {
  MarkChanged();
  for (const Ref<Node>& child : children) child->MarkSubtreeChanged();
}

void Node::TransformChanged() {
  if (std::exchange(worldIsStale, true)) return;
  for (const Ref<Node>& child : children) child->TransformChanged();
}

glm::mat4 Node::LocalMatrix() const {
  glm::mat4 matrix(1);
  matrix[3] = glm::vec4(position, 1);
  return glm::scale(Rotated(matrix, rotation), scale);
}

const glm::mat4& Node::WorldMatrix() const {
  if (worldIsStale) worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  worldIsStale = false;
  return worldMatrix;
}

void Node::SmoothFixedMotion() {
  if (!std::exchange(smoothed, true)) Scene::Current().smoothedNodes.Add(*this);
}

Vec3 Node::DrawOffset() const {
  if (lastFixedMove == Vec3(0)) return Vec3(0);
  return glm::mat3(Living(parent).WorldMatrix()) * lastFixedMove * (time::FixedStepFraction() - 1);
}

void Node::ThrowMissingComponent() const { throw AbsentObjectError("A component is missing on " + Path()); }

}  // namespace host
