/*
 * Settles what components mean for drawing in three cached steps. The casts' result goes into a
 * table by class, then onto each component as a one-byte mark, and a node's combined traits go
 * into its notes as raw bytes. While those notes are valid, no component is read at all.
 */
#include "host/render/drawing_traits.h"

#include <cstring>
#include <type_traits>

#include "host/scene/class_table.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/mask.h"
#include "host/ui/rect_transform.h"

namespace host::drawing {
namespace {

// The first match wins, so the order matters: a class that is both a Drawable and a Raycaster
// counts only as a Drawable.
Role FindRole(const Component& component) {
  if (dynamic_cast<const Drawable*>(&component)) return Role::Drawable;
  if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
  if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
  if (dynamic_cast<const Raycaster*>(&component)) return Role::Raycaster;
  if (dynamic_cast<const Mask*>(&component)) return Role::Mask;
  if (dynamic_cast<const RectClip*>(&component)) return Role::RectClip;
  if (dynamic_cast<const EdgeAnchor*>(&component)) return Role::Anchor;
  return Role::None;
}

/// Remembered for each class, because those casts for every component of every frame would take most of its time.
Kind KindOfClass(const Component& component) {
  static ClassTable<Kind, 512> kinds;
  return kinds.Of(component, [](const Component& each) {
    return Kind{FindRole(each), dynamic_cast<const Graphic*>(&each) != nullptr};
  });
}

}  // namespace

// The set bit tells a component without a role (0x80) from one not yet marked. A graphic with the
// role Drawable gets 0x80 | 0x40 | 1 = 0xC1. Roles must stay below 0x40 to leave both flags alone.
[[gnu::noinline]] std::uint8_t MarkKind(const Component& component) {
  const Kind kind = KindOfClass(component);
  const auto mark = std::uint8_t(kMarked | (kind.graphic ? kGraphicMark : 0) | std::uint8_t(kind.role));
  component.SetClassMark(mark);
  return mark;
}

Traits TraitsOf(const Node& node) {
  static_assert(sizeof(Traits) <= sizeof(Node::ComponentNotes::bytes) && std::is_trivially_copyable_v<Traits>);
  Node::ComponentNotes& notes = node.Notes();
  Traits traits;
  if (notes.valid) {
    std::memcpy(&traits, notes.bytes.data(), sizeof traits);
    return traits;
  }
  int drawables = 0;
  for (const Ref<Component>& held : node.Components()) {
    const Component& component = *held;
    const Kind kind = KindOf(component);
    const Role role = kind.role;
    // Canvas and graphic are taken before the enabled check, so disabled ones count; the last
    // canvas wins, but the first graphic.
    if (role == Role::Canvas) traits.canvas = &static_cast<const Canvas&>(component);
    if (kind.graphic && !traits.graphic) traits.graphic = &static_cast<const Graphic&>(component);
    if (!component.IsEnabled()) continue;
    if (role == Role::Mask) traits.mask = &static_cast<const Mask&>(component);
    if (role == Role::Anchor) traits.anchor = &static_cast<const EdgeAnchor&>(component);
    // Several groups multiply: two of 0.5 give 0.25.
    if (role == Role::Group) traits.alpha *= static_cast<const CanvasGroup&>(component).Alpha();
    if (role == Role::Drawable && ++drawables == 1) traits.drawable = &static_cast<const Drawable&>(component);
    traits.draws |= role == Role::Drawable;
    traits.raycasts |= role == Role::Raycaster;
    traits.clips |= role == Role::RectClip;
  }
  // `draws` stays true here, so a null drawable beside it means several, not none.
  if (drawables > 1) traits.drawable = nullptr;
  std::memcpy(notes.bytes.data(), &traits, sizeof traits);
  notes.valid = true;
  return traits;
}

}  // namespace host::drawing
