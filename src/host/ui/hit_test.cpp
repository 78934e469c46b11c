#include "host/ui/hit_test.h"

#include <algorithm>
#include <ranges>

#include "host/render/camera.h"
#include "host/render/layers.h"
#include "host/render/projection.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

const Canvas* OutermostCanvas(const Node& node) {
  const Canvas* const above = node.Parent() ? OutermostCanvas(*node.Parent()) : nullptr;
  return above ? above : node.Get<Canvas>();
}

glm::mat4 LocalToClip(const Node& node) {
  const Canvas* const canvas = OutermostCanvas(node);
  if (canvas && canvas->IsLaidOutOnScreen()) {
    glm::mat4 toCanvas(1);
    for (const Node* step = &node; step != &canvas->GetNode(); step = step->Parent()) {
      toCanvas = LocalMatrixOnScreen(*step, step->Get<EdgeAnchor>(), *canvas) * toCanvas;
    }
    return OverlayToClip(*canvas) * toCanvas;
  }
  // With no camera the node is nowhere on screen, and all of it counts as being at the middle.
  const glm::mat4 nowhere(glm::mat3(0));
  return Camera::Main() ? Camera::Main()->WorldToClip() * node.WorldMatrix() : nowhere;
}

/// Whether the item's rectangle, seen through its matrix, covers a point of clip space.
bool RectangleCovers(const Layer& layer, const LayerItem& item, const Graphic& graphic, Vec2 point) {
  const auto local = Unproject(WorldToClipOf(layer, item) * item.localToWorld, point);
  return local && graphic.Bounds().Contains(*local);
}

/// Whether the item is a graphic whose rectangle covers a point of clip space. The cheap tests go first, as most items
/// lie elsewhere: the clip, then the class, and only then the matrix's inverse.
bool Covers(const Layer& layer, const LayerItem& item, Vec2 point) {
  if (!item.clip.Contains(point)) return false;
  const auto* const graphic = dynamic_cast<const Graphic*>(item.drawable);
  return graphic && RectangleCovers(layer, item, *graphic, point);
}

/// Whether a touch at the point could stop at the item, were no mask to cut it off.
bool Catches(const Layer& layer, const LayerItem& item, Vec2 point) {
  if (!item.touchable || !item.clip.Contains(point)) return false;
  const auto* const graphic = dynamic_cast<const Graphic*>(item.drawable);
  return graphic && graphic->IsRaycastTarget() && RectangleCovers(layer, item, *graphic, point);
}

/// Whether anything of the layer can be touched at all: most layers of the world have nothing that can.
bool HasTouchable(const Layer& layer) {
  return std::ranges::any_of(
      layer.items, [](const LayerItem& item) { return item.turn == LayerItem::Turn::Draw && item.touchable; });
}

Node* HitInLayer(const Layer& layer, Vec2 point) {
  if (!HasTouchable(layer)) return nullptr;
  // Going backwards, a mask's end comes before what it masks.
  int masksMissed = 0;
  for (const LayerItem& item : std::views::reverse(layer.items)) {
    if (item.turn != LayerItem::Turn::Draw) {
      if (!Covers(layer, item, point)) masksMissed += item.turn == LayerItem::Turn::EndMask ? 1 : -1;
    } else if (masksMissed == 0 && Catches(layer, item, point)) {
      return &item.drawable->GetNode();
    }
  }
  return nullptr;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
  // Kept from one test to the next, as making its layers' lists anew each time was a good part of its cost.
  static std::vector<Layer> layers;
  CollectLayers(layers);
  const Vec2 point = screen::ToClip(screenPoint);
  for (const Layer& layer : std::views::reverse(layers)) {
    if (Node* const hit = HitInLayer(layer, point)) return hit;
  }
  return nullptr;
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  return screen::FromClip(Project(LocalToClip(node), Vec3(localPoint, 0)));
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return Unproject(LocalToClip(node), screen::ToClip(screenPoint));
}

Rect ScreenRect(const Node& node) {
  const auto* const rectangle = node.Get<RectTransform>();
  const Rect box = ProjectBox(LocalToClip(node), rectangle ? rectangle->Bounds() : Rect());
  return {screen::FromClip(box.min), screen::FromClip(box.max)};
}

bool IsShown(const Node& node) {
  const Canvas* const canvas = node.Get<Canvas>();
  if (!node.IsActiveInHierarchy() || (canvas && !canvas->IsEnabled())) return false;
  return !node.Parent() || IsShown(*node.Parent());
}

std::optional<int> CanvasOrder(const Node& node) {
  const Canvas* const canvas = node.Get<Canvas>();
  if (canvas && canvas->OverridesSorting()) return canvas->SortingOrder();
  const std::optional<int> inherited = node.Parent() ? CanvasOrder(*node.Parent()) : std::nullopt;
  if (canvas && !inherited) return canvas->SortingOrder();
  return inherited;
}

}  // namespace host
