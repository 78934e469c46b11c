// What a node's components mean for drawing and touching, as the walk of the tree reads them for every frame.
#pragma once

#include <cstdint>

#include "host/scene/component.h"

namespace host {

class Canvas;
class Drawable;
class EdgeAnchor;
class Graphic;
class Mask;
class Node;

namespace drawing {

enum class Role { None, Drawable, Canvas, Group, Raycaster, Mask, RectClip, Anchor };

/// What a class of component is for drawing.
struct Kind {
  Role role = Role::None;
  bool graphic = false;
};

/// The kind is marked on the component itself, which is quicker to read than any cast: a set bit, the role, and whether
/// it is a graphic.
constexpr std::uint8_t kMarked = 0x80;
constexpr std::uint8_t kGraphicMark = 0x40;

/// Works out a component's kind, once for its class, and marks it.
std::uint8_t MarkKind(const Component& component);

/// Asked several times for each component of each frame.
inline Kind KindOf(const Component& component) {
  std::uint8_t mark = component.ClassMark();
  if (!(mark & kMarked)) [[unlikely]]
    mark = MarkKind(component);
  return {Role(mark & ~(kMarked | kGraphicMark)), (mark & kGraphicMark) != 0};
}

inline Role RoleOf(const Component& component) { return KindOf(component).role; }

/// What the components of one node mean for drawing.
struct Traits {
  const Canvas* canvas = nullptr;
  const Mask* mask = nullptr;
  const EdgeAnchor* anchor = nullptr;
  /// The node's first graphic, enabled or not, as `Node::Get` finds it but without its casts.
  const Graphic* graphic = nullptr;
  /// Its enabled drawable where it has only one, which is then found without reading the other components.
  const Drawable* drawable = nullptr;
  float alpha = 1;
  bool draws = false;
  bool raycasts = false;
  bool clips = false;
};

/// Worked out once while the node's components stay as they are, and kept on the node (`Node::Notes`): the components
/// lie all over memory, and reading each of them for each node of each frame was most of what walking the tree took.
Traits TraitsOf(const Node& node);

}  // namespace drawing
}  // namespace host
