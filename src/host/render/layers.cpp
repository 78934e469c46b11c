#include "host/render/layers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <glm/ext/matrix_transform.hpp>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "host/render/camera.h"
#include "host/render/projection.h"
#include "host/scene/scene.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/mask.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

enum class Role { None, Drawable, Canvas, Group, Raycaster, Mask, RectClip, Anchor };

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

/// What a class of component is for drawing.
struct Kind {
  const std::type_info* type = nullptr;
  Role role = Role::None;
  bool graphic = false;
};

/// Remembered for each class, because those casts for every component of every frame would take most of its time. A
/// small table indexed by the class's identity finds it at once, or a few places further on when classes share a
/// place: two classes that took turns in one place would cast each time.
Kind KindOfClass(const Component& component) {
  constexpr std::size_t kPlaces = 512;
  static std::array<Kind, kPlaces> kinds;
  const std::type_info* const type = &typeid(component);
  // The identities of classes lie close together, and a multiplication spreads them over the table.
  const std::size_t first = std::size_t((std::uint64_t(std::uintptr_t(type)) * 0x9E3779B97F4A7C15u) >> 55);
  for (std::size_t probe = 0; probe < kPlaces; ++probe) {
    Kind& kind = kinds[(first + probe) % kPlaces];
    if (kind.type == type) return kind;
    if (kind.type) continue;
    kind = {type, FindRole(component), dynamic_cast<const Graphic*>(&component) != nullptr};
    return kind;
  }
  return {type, FindRole(component), dynamic_cast<const Graphic*>(&component) != nullptr};
}

/// The kind is also marked on the component itself, which is quicker still to read: a set bit, the role, and whether
/// it is a graphic.
constexpr std::uint8_t kMarked = 0x80;
constexpr std::uint8_t kGraphicMark = 0x40;

[[gnu::noinline]] std::uint8_t MarkKind(const Component& component) {
  const Kind kind = KindOfClass(component);
  const auto mark = std::uint8_t(kMarked | (kind.graphic ? kGraphicMark : 0) | std::uint8_t(kind.role));
  component.SetClassMark(mark);
  return mark;
}

/// Asked several times for each component of each frame.
inline Kind KindOf(const Component& component) {
  std::uint8_t mark = component.ClassMark();
  if (!(mark & kMarked)) [[unlikely]]
    mark = MarkKind(component);
  return {nullptr, Role(mark & ~(kMarked | kGraphicMark)), (mark & kGraphicMark) != 0};
}

Role RoleOf(const Component& component) { return KindOf(component).role; }

/// What the components of one node mean for drawing.
struct Traits {
  const Canvas* canvas = nullptr;
  const Mask* mask = nullptr;
  const EdgeAnchor* anchor = nullptr;
  /// The node's first graphic, enabled or not, as `Node::Get` finds it but without its casts.
  const Graphic* graphic = nullptr;
  float alpha = 1;
  bool draws = false;
  bool raycasts = false;
  bool clips = false;
};

/// Worked out once while the node's components stay as they are, and kept on the node: the components lie all over
/// memory, and reading each of them for each node of each frame was most of what walking the tree took.
Traits TraitsOf(const Node& node) {
  static_assert(sizeof(Traits) <= sizeof(Node::ComponentNotes::bytes) && std::is_trivially_copyable_v<Traits>);
  Node::ComponentNotes& notes = node.Notes();
  Traits traits;
  if (notes.valid) {
    std::memcpy(&traits, notes.bytes.data(), sizeof traits);
    return traits;
  }
  for (const Ref<Component>& held : node.Components()) {
    const Component& component = *held;
    const Kind kind = KindOf(component);
    const Role role = kind.role;
    if (role == Role::Canvas) traits.canvas = &static_cast<const Canvas&>(component);
    if (kind.graphic && !traits.graphic) traits.graphic = &static_cast<const Graphic&>(component);
    if (!component.IsEnabled()) continue;
    if (role == Role::Mask) traits.mask = &static_cast<const Mask&>(component);
    if (role == Role::Anchor) traits.anchor = &static_cast<const EdgeAnchor&>(component);
    if (role == Role::Group) traits.alpha *= static_cast<const CanvasGroup&>(component).Alpha();
    traits.draws |= role == Role::Drawable;
    traits.raycasts |= role == Role::Raycaster;
    traits.clips |= role == Role::RectClip;
  }
  std::memcpy(notes.bytes.data(), &traits, sizeof traits);
  notes.valid = true;
  return traits;
}

/// What a node hands down to its children.
struct Context {
  /// The layer of the nearest canvas, if there is one.
  std::optional<std::size_t> layer;
  /// The outermost canvas, when that is laid out on the screen rather than in the world.
  const Canvas* overlay = nullptr;
  glm::mat4 localToWorld{1};
  Vec3 drawOffset{0};
  Rect clip;
  float alpha = 1;
  bool touchable = false;
};

class Collector {
 public:
  Collector(std::vector<Layer>& layers, bool forPicture) : layers(layers), forPicture(forPicture) {}

  void Collect() {
    if (camera) cameraToClip = camera->WorldToClip(TotalDrawOffset(camera->GetNode()));
    for (const Ref<Node>& node : Scene::Current().TopLevel()) Visit(*node, {});
    layers.resize(opened);
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
      return std::tuple(layer.overlay, layer.order, layer.onScreen, -layer.depth);
    });
  }

 private:
  static Vec3 TotalDrawOffset(const Node& node) {
    return node.DrawOffset() + (node.Parent() ? TotalDrawOffset(*node.Parent()) : Vec3(0));
  }

  void Visit(const Node& node, const Context& above) {
    if (!node.IsActive()) return;
    const Traits traits = TraitsOf(node);
    if (traits.canvas && !traits.canvas->IsEnabled()) return;

    Context context = above;
    context.alpha *= traits.alpha;
    Place(node, traits.anchor, context);
    if (traits.canvas) EnterCanvas(*traits.canvas, traits.raycasts, context);

    const Graphic* const shape = traits.mask && context.layer ? traits.graphic : nullptr;
    const bool masks = shape && shape->IsEnabled();
    if (traits.draws) AddDrawables(node, context, masks && !traits.mask->ShowsGraphic());
    if (masks || traits.clips) NarrowClip(node, context);

    if (masks) AddItem(LayerItem::Turn::BeginMask, *shape, context);
    for (const Ref<Node>& child : node.Children()) Visit(*child, context);
    if (masks) AddItem(LayerItem::Turn::EndMask, *shape, context);
  }

  static void Place(const Node& node, const EdgeAnchor* anchor, Context& context) {
    if (context.overlay) {
      context.localToWorld *= LocalMatrixOnScreen(node, anchor, *context.overlay);
      return;
    }
    context.drawOffset += node.DrawOffset();
    context.localToWorld = node.WorldMatrix();
    context.localToWorld[3] += glm::vec4(context.drawOffset, 0);
  }

  void EnterCanvas(const Canvas& canvas, bool raycasts, Context& context) {
    context.touchable = raycasts;
    const bool outermost = !context.layer;
    if (outermost && canvas.IsLaidOutOnScreen()) {
      context.overlay = &canvas;
      context.localToWorld = glm::mat4(1);
    }
    if (outermost || canvas.OverridesSorting()) OpenLayer(canvas.SortingOrder(), context);
  }

  void OpenLayer(int order, Context& context) {
    context.layer = opened;
    if (context.overlay) {
      const bool overCamera = context.overlay->Mode() == RenderMode::ScreenOverlay;
      context.clip = kAllOfClipSpace;
      Reopen({overCamera, !overCamera, order, 0, OverlayToClip(*context.overlay)});
    } else {
      context.clip = worldClip;
      Reopen({false, false, order, context.localToWorld[3].z, cameraToClip});
    }
  }

  /// The next layer, in a place of the last list when there is one, so that its items keep their memory.
  void Reopen(Layer layer) {
    if (opened == layers.size()) {
      layers.push_back(std::move(layer));
    } else {
      layer.items = std::move(layers[opened].items);
      layer.items.clear();
      layers[opened] = std::move(layer);
    }
    ++opened;
  }

  void NarrowClip(const Node& node, Context& context) const {
    const auto* const rectangle = node.Get<RectTransform>();
    if (!rectangle || !context.layer) return;
    const glm::mat4 toClip = layers[*context.layer].worldToClip * context.localToWorld;
    context.clip = Intersection(context.clip, ProjectBox(toClip, rectangle->Bounds()));
  }

  void AddDrawables(const Node& node, Context context, bool hidden) {
    if (hidden) context.alpha = 0;
    for (const Ref<Component>& component : node.Components()) {
      if (!component->IsEnabled() || RoleOf(*component) != Role::Drawable) continue;
      const auto& drawable = static_cast<const Drawable&>(*component);
      if (const auto order = drawable.SortingOrder()) {
        Context own = context;
        OpenLayer(*order, own);
        AddItem(LayerItem::Turn::Draw, drawable, own);
      } else if (context.layer) {
        AddItem(LayerItem::Turn::Draw, drawable, context);
      }
    }
  }

  void AddItem(LayerItem::Turn turn, const Drawable& drawable, const Context& context) {
    if (!context.overlay && !(camera && camera->IsInRange(drawable.GetNode().WorldPosition()))) return;
    Layer& layer = layers[*context.layer];
    const auto* const graphic = KindOf(drawable).graphic ? static_cast<const Graphic*>(&drawable) : nullptr;
    if (turn == LayerItem::Turn::Draw && graphic && graphic->IsBackdrop() &&
        IsSeen(layer, context, graphic->Bounds())) {
      layer.items.push_back({turn, &drawable, OntoScreen(graphic->Bounds()), kAllOfClipSpace, context.alpha,
                             context.touchable, /*backdrop=*/true});
      return;
    }
    if (turn == LayerItem::Turn::Draw && forPicture && IsOutside(layer, drawable, context)) return;
    layer.items.push_back({turn, &drawable, context.localToWorld, context.clip, context.alpha, context.touchable});
  }

  /// Whether all that a drawable can paint lies beyond one side of its clip, as the painter would find for each of its
  /// shapes, with a little to spare for the painter's own rounding. Only a drawable's own turn is left out: a mask's
  /// shape also counts the masks over what it masks.
  static bool IsOutside(const Layer& layer, const Drawable& drawable, const Context& context) {
    constexpr float kSpare = 1e-3f;
    const std::optional<Rect> bounds = drawable.PaintedBounds();
    if (!bounds) return false;
    const glm::mat4 toClip = layer.worldToClip * context.localToWorld;
    const Rect& clip = context.clip;
    bool left = true, right = true, below = true, above = true;
    for (const Vec3 corner : CornersOf(*bounds)) {
      const glm::vec4 at = toClip * glm::vec4(corner, 1);
      // Behind the eye the corners say nothing of where the shape shows.
      if (!(at.w > 0)) return false;
      left &= at.x < (clip.min.x - kSpare) * at.w;
      right &= at.x > (clip.max.x + kSpare) * at.w;
      below &= at.y < (clip.min.y - kSpare) * at.w;
      above &= at.y > (clip.max.y + kSpare) * at.w;
    }
    return left || right || below || above;
  }

  /// A backdrop that has been shrunk to nothing, as one is to hide it, stays so.
  static bool IsSeen(const Layer& layer, const Context& context, const Rect& bounds) {
    const Vec2 size = ProjectBox(layer.worldToClip * context.localToWorld, bounds).Size();
    return size.x > 0 && size.y > 0;
  }

  /// Stretches a rectangle over all of clip space.
  static glm::mat4 OntoScreen(const Rect& bounds) {
    const Vec2 size = glm::max(bounds.Size(), Vec2(1e-3f));
    return glm::scale(glm::translate(glm::mat4(1), Vec3(-1, -1, 0)), Vec3(2.f / size, 1)) *
           glm::translate(glm::mat4(1), Vec3(-bounds.min, 0));
  }

  const Camera* camera = Camera::Main();
  glm::mat4 cameraToClip{1};
  Rect worldClip = camera ? camera->WorldClip() : kAllOfClipSpace;
  std::vector<Layer>& layers;
  bool forPicture;
  std::size_t opened = 0;
};

}  // namespace

std::vector<Layer> CollectLayers() {
  std::vector<Layer> layers;
  CollectLayers(layers);
  return layers;
}

void CollectLayers(std::vector<Layer>& layers, bool forPicture) { Collector(layers, forPicture).Collect(); }

glm::mat4 WorldToClipOf(const Layer& layer, const LayerItem& item) {
  return item.backdrop ? glm::mat4(1) : layer.worldToClip;
}

glm::mat4 OverlayToClip(const Canvas& canvas) { return glm::scale(glm::mat4(1), Vec3(2.f / canvas.SizeOnScreen(), 0)); }

glm::mat4 LocalMatrixOnScreen(const Node& node, const EdgeAnchor* anchor, const Canvas& canvas) {
  if (!anchor || !anchor->IsEnabled()) return node.LocalMatrix();
  return glm::translate(glm::mat4(1), Vec3(anchor->Shift(canvas), 0)) * node.LocalMatrix();
}

}  // namespace host
