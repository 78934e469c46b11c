#include "host/render/layers.h"

#include <algorithm>
#include <cstdint>
#include <glm/ext/matrix_transform.hpp>
#include <optional>
#include <tuple>

#include "host/render/camera.h"
#include "host/render/drawing_traits.h"
#include "host/render/projection.h"
#include "host/render/screen.h"
#include "host/scene/scene.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/mask.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

using drawing::KindOf;
using drawing::Role;
using drawing::RoleOf;
using drawing::Traits;
using drawing::TraitsOf;

/// What a node hands down to its children.
struct Context {
  /// The layer of the nearest canvas, if there is one, counted in the order in which the walk opened layers.
  std::optional<std::uint32_t> layer;
  /// The outermost canvas, when that is laid out on the screen rather than in the world.
  const Canvas* overlay = nullptr;
  glm::mat4 localToWorld{1};
  Vec3 drawOffset{0};
  Rect clip;
  float alpha = 1;
  bool touchable = false;
};

/// All of the camera that the items of the world are made from.
struct CameraState {
  const Camera* camera = nullptr;
  glm::mat4 worldToClip{1};
  Rect worldClip;
  float depth = 0;
  float farClip = 0;
  bool orthographic = false;

  bool operator==(const CameraState&) const = default;
  /// The same but for where it looks.
  bool SameButPlace(const CameraState& other) const {
    return camera == other.camera && worldClip == other.worldClip && depth == other.depth && farClip == other.farClip &&
           orthographic == other.orthographic;
  }
};

/// An item as a subtree added it, with what a picture needs to know of it.
struct KeptItem {
  /// Its layer, counted in the order in which layers were opened.
  std::uint32_t layer;
  /// Whether a picture leaves it out, as nothing of it can show.
  bool outside;
  LayerItem item;
  /// What the drawable tells of where it paints, as it stays while the walk is kept: a move of the walk tests that
  /// against the clip again without asking the drawable.
  std::optional<Rect> paintedBounds;
  /// Whether that may change while the walk is kept (`Drawable::PaintedBoundsChangeUntold`), so that each picture asks
  /// the drawable again.
  bool asksAgain = false;
};

/// A list whose room and contents outlast its emptying, so that a stretch known still to hold what it should is taken
/// as it is rather than written again: copying what the last walk kept was most of the memory that a walk waited for.
template <typename T>
class KeptList {
 public:
  std::size_t size() const { return count; }
  void clear() { count = 0; }
  T& operator[](std::size_t at) { return held[at]; }
  const T& operator[](std::size_t at) const { return held[at]; }
  auto begin() { return held.begin(); }
  auto end() { return held.begin() + std::ptrdiff_t(count); }
  auto begin() const { return held.begin(); }
  auto end() const { return held.begin() + std::ptrdiff_t(count); }

  T& push_back(const T& value) {
    if (count < held.size()) {
      held[count] = value;
    } else {
      held.push_back(value);
    }
    return held[count++];
  }
  template <typename Iterator>
  void append(Iterator first, Iterator last) {
    const auto adding = std::size_t(last - first);
    if (count + adding > held.size()) held.resize(count + adding);
    std::copy(first, last, held.begin() + std::ptrdiff_t(count));
    count += adding;
  }

  /// What it held from before at `at`, beyond its end, or null.
  const T* Before(std::size_t at) const { return at < held.size() ? &held[at] : nullptr; }
  /// Takes as they are the next so many that it held from before.
  void TakeAsBefore(std::size_t taking) { count += taking; }

 private:
  std::vector<T> held;
  std::size_t count = 0;
};

/// What the walk of a subtree added, and what it was walked with: while nothing under its node changes and the same
/// comes to it from above, walking it again would add the same.
struct KeptWalk {
  /// Alive while the walk may be added again, as taking a node away changes the one above it.
  const Node* node = nullptr;
  /// The walks of the subtrees under it, which are noted before it: read beside the node as the walks of a node's
  /// children are found.
  std::uint32_t firstWalk = 0;
  /// Its layer is that of its tree where `above` tells, which lays its items out as it did when the walk was made, as a
  /// layer is never changed once opened: so a walk need not hold the layer's matrix of its own.
  Context above;
  /// Whether a clip is narrowed anywhere under it.
  bool narrows = false;
  /// Whether it narrows no clip, opens no layer and holds no backdrop: then what a move of it in clip space changes of
  /// its items is their place alone.
  bool movable = false;
  std::uint32_t firstItem = 0, endItem = 0;
  std::uint32_t firstLayer = 0, endLayer = 0;
  /// Whether an item of it asks a picture again where it paints (`KeptItem::asksAgain`).
  bool asks = false;
  /// The stamp of the walk that last wrote it and the walks and items under it otherwise than as they were: the same
  /// one in the same place of both trees' lists tells that they hold the same there, but for where the drawables that a
  /// picture asks again paint, which each picture asks anew however it adds them.
  std::uint64_t madeAt = 0;
};

/// What a walk of the whole tree added, in the order of the walk, and what each subtree added of it.
struct KeptTree {
  /// The stamp that it was walked under (`Node::NewStamp`); none yet at 0.
  std::uint64_t stamp = 0;
  Vec2 screenSize{0};
  CameraState camera;
  /// Each without items.
  std::vector<Layer> layers;
  KeptList<KeptItem> items;
  KeptList<KeptWalk> walks;

  void Clear() {
    stamp = 0;
    layers.clear();
    items.clear();
    walks.clear();
  }
};

/// Where a child's last walk is.
struct HeardWalk {
  const Node* node;
  std::uint32_t walk;
};

/// The last walk and the one before, whose memory the next one takes. One for the tree of the current scene, drawn and
/// touched alike.
struct KeptTrees {
  KeptTree last;
  KeptTree next;
  std::vector<HeardWalk> heard;
};

KeptTrees& Kept() {
  static KeptTrees trees;
  return trees;
}

/// The same but for the place and the clip.
bool SameButPlaceAndClip(const Context& a, const Context& b) {
  return a.layer.has_value() == b.layer.has_value() && a.overlay == b.overlay && a.alpha == b.alpha &&
         a.touchable == b.touchable;
}

/// The same but for the place.
bool SameButPlace(const Context& a, const Context& b) { return SameButPlaceAndClip(a, b) && a.clip == b.clip; }

bool SameContext(const Context& a, const Context& b) {
  return SameButPlace(a, b) && a.localToWorld == b.localToWorld && a.drawOffset == b.drawOffset;
}

bool IsAffine(const glm::mat4& m) { return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1; }

/// Whether two matrices differ only by where they take the origin, which moves every point alike, in a perspective too.
bool DifferByAMove(const glm::mat4& a, const glm::mat4& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

class Collector {
 public:
  Collector(std::vector<Layer>& layers, bool forPicture)
      : layers(layers), forPicture(forPicture), last(Kept().last), next(Kept().next) {}

  std::uint64_t Collect() {
    if (camera) cameraToClip = camera->WorldToClip(TotalDrawOffset(camera->GetNode()));
    Scene::Current().MarkSmoothMoves();
    CameraState cameraNow;
    if (camera) {
      cameraNow = {camera,
                   cameraToClip,
                   worldClip,
                   camera->GetNode().WorldPosition().z,
                   camera->FarClip(),
                   camera->IsOrthographic()};
    }
    // A touch that finds nothing changed since the last walk, as after a picture, takes that walk's items as they are,
    // which a walk would only copy: so the lists are left as they are, and the next picture keeps from that walk. A
    // picture walks, as it asks some drawables again where they paint.
    if (!forPicture && last.stamp != 0 && last.screenSize == screen::Size() && last.camera == cameraNow &&
        Scene::Current().ChangedAt() <= last.stamp) {
      Lay(last);
      return last.stamp;
    }
    next.Clear();
    next.stamp = Node::NewStamp();
    next.screenSize = screen::Size();
    next.camera = cameraNow;
    keepsAny = last.stamp != 0 && last.screenSize == next.screenSize;
    keepsWorld = keepsAny && last.camera == next.camera;
    movesWorld = keepsAny && last.camera.SameButPlace(next.camera);
    heard.clear();
    VisitAll(Scene::Current().TopLevel(), {}, LastWalksUnder(last.walks.size(), 0));
    Lay(next);
    std::swap(last, next);
    return last.stamp;
  }

 private:
  static Vec3 TotalDrawOffset(const Node& node) {
    return node.DrawOffset() + (node.Parent() ? TotalDrawOffset(*node.Parent()) : Vec3(0));
  }

  /// The layers of a walk, with their items.
  void Lay(const KeptTree& tree) {
    layers.resize(tree.layers.size());
    for (std::size_t at = 0; at < layers.size(); ++at) {
      std::vector<LayerItem> items = std::move(layers[at].items);
      items.clear();
      layers[at] = tree.layers[at];
      layers[at].items = std::move(items);
    }
    for (const KeptItem& kept : tree.items) {
      if (!(forPicture && kept.outside)) layers[kept.layer].items.push_back(kept.item);
    }
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
      return std::tuple(layer.overlay, layer.order, layer.onScreen, -layer.depth);
    });
  }

  static constexpr std::uint32_t kNoWalk = ~std::uint32_t(0);

  /// Notes in `heard` the last walks of the children of a node, whose walks lie in [first, end) of the last walk, in
  /// the order of the walk, and returns where they begin there. Each walk holds those of the subtrees under it, so the
  /// one before a child's is that of the child before it. The nodes under a subtree added again are never touched.
  std::size_t LastWalksUnder(std::size_t end, std::size_t first) {
    const std::size_t base = heard.size();
    for (std::size_t at = end; at > first;) {
      const KeptWalk& walk = last.walks[at - 1];
      heard.push_back({walk.node, std::uint32_t(at - 1)});
      at = walk.firstWalk;
    }
    std::reverse(heard.begin() + std::ptrdiff_t(base), heard.end());
    seek = base;
    return base;
  }

  /// The last walk of a child among those noted from `base` on, usually the next one.
  std::uint32_t LastWalkOf(const Node& node, std::size_t base) {
    for (std::size_t tries = 0, count = heard.size() - base; tries < count; ++tries, ++seek) {
      if (seek >= heard.size()) seek = base;
      if (heard[seek].node == &node) return heard[seek++].walk;
    }
    return kNoWalk;
  }

  /// The same for a node without children, whose walk is kept only where it added something: so it is looked for only
  /// where it is due, as looking further for each of those that added nothing would cost more than walking them.
  std::uint32_t LastLeafWalkOf(const Node& node) {
    if (seek < heard.size() && heard[seek].node == &node) return heard[seek++].walk;
    return kNoWalk;
  }

  /// Adds again what the last walk of the subtree added, where that still holds. A node at the place of one taken away
  /// counts as changed, so a walk of another node is never taken for its own.
  bool AddKept(const Node& node, const Context& above, std::uint32_t lastWalk) {
    if (lastWalk == kNoWalk || !keepsAny || node.ChangedAt() > last.stamp) return false;
    if (!above.overlay && !movesWorld) return false;
    const KeptWalk& walk = last.walks[lastWalk];
    // Where it narrows no clip and opens no layer, each of its items has the clip that reaches it, so it takes a new
    // one as it is, as a page's rows do under a clip that the screen's edge cuts while the camera glides: only where
    // it has not moved within its layer's world, so that its items are just what walking it would find.
    const bool sameClip = walk.above.clip == above.clip;
    if (!SameButPlaceAndClip(walk.above, above)) return false;
    if (!sameClip &&
        !(walk.movable && above.localToWorld == walk.above.localToWorld && above.drawOffset == walk.above.drawOffset)) {
      return false;
    }
    const Layer* layer = above.layer ? &next.layers[*above.layer] : nullptr;
    const Layer* const layerBefore = walk.above.layer ? &last.layers[*walk.above.layer] : nullptr;
    if (layer && (layer->overlay != layerBefore->overlay || layer->onScreen != layerBefore->onScreen)) return false;
    const bool same = SameContext(walk.above, above) && (above.overlay || keepsWorld) &&
                      (!layer || layer->worldToClip == layerBefore->worldToClip);
    // Moved as a whole within its layer's world, or with its layer, it adds its items moved.
    const glm::vec4 move = above.localToWorld[3] - walk.above.localToWorld[3];
    // A node's own matrix is affine, so that a move of it moves what it holds alike whatever its layer's projection.
    if (!same && !(walk.movable && move.z == 0 && IsAffine(walk.above.localToWorld) && IsAffine(above.localToWorld) &&
                   DifferByAMove(walk.above.localToWorld, above.localToWorld) &&
                   (!layer || DifferByAMove(layerBefore->worldToClip, layer->worldToClip)))) {
      return false;
    }
    // Kept where it was and as it was (`same` holds its clip too), it adds just what it held, and holds its stamp; a
    // picture asks again where the drawables of it that tell that anew paint.
    const bool inPlace = same && next.layers.size() == walk.firstLayer && next.items.size() == walk.firstItem &&
                         next.walks.size() == walk.firstWalk && above.layer == walk.above.layer;
    const bool taken = inPlace && HeldAsBefore(walk, lastWalk);
    const auto firstLayer = std::uint32_t(next.layers.size());
    const auto firstItem = std::uint32_t(next.items.size());
    for (std::uint32_t at = walk.firstLayer; at < walk.endLayer; ++at) next.layers.push_back(last.layers[at]);
    if (walk.narrows) ++narrowings;
    if (taken) {
      next.items.TakeAsBefore(walk.endItem - walk.firstItem);
      next.walks.TakeAsBefore(lastWalk + 1 - walk.firstWalk);
      // Of what it holds, a picture asks again where it paints only what may have changed that untold, in place.
      if (walk.asks && forPicture) {
        for (auto item = next.items.begin() + firstItem; item != next.items.end(); ++item) {
          if (item->asksAgain) AskAgain(*item);
        }
      }
      return true;
    }
    const std::uint64_t madeAt = inPlace ? walk.madeAt : next.stamp;
    // The layers added may have moved the one above in memory.
    if (above.layer) layer = &next.layers[*above.layer];
    // Copied at once and then mended in place, as these copies are most of what a frame's walk costs.
    next.items.append(last.items.begin() + walk.firstItem, last.items.begin() + walk.endItem);
    // Its own layers come in the same order; any other is the one that it was given.
    const auto layerNow = [&](std::uint32_t was) {
      return was >= walk.firstLayer ? was - walk.firstLayer + firstLayer : *above.layer;
    };
    for (auto item = next.items.begin() + firstItem; item != next.items.end(); ++item) {
      item->layer = layerNow(item->layer);
      if (!same) item->item.localToWorld[3] += move;
      if (!sameClip) item->item.clip = above.clip;
      // Only a picture reads whether it is left out, and each picture asks again where that may have changed.
      if (item->asksAgain && forPicture) {
        AskAgain(*item);
      } else if (!same) {
        NoteLeftOut(*item);
      }
    }
    // The walks under it are kept too, so that a change under it later walks only what changed.
    const auto firstWalk = std::uint32_t(next.walks.size());
    next.walks.append(last.walks.begin() + walk.firstWalk, last.walks.begin() + lastWalk);
    for (auto at = next.walks.begin() + firstWalk; at != next.walks.end(); ++at) {
      KeptWalk& inner = *at;
      if (!inPlace) inner.madeAt = madeAt;
      inner.firstItem = inner.firstItem - walk.firstItem + firstItem;
      inner.endItem = inner.endItem - walk.firstItem + firstItem;
      inner.firstLayer = inner.firstLayer - walk.firstLayer + firstLayer;
      inner.endLayer = inner.endLayer - walk.firstLayer + firstLayer;
      inner.firstWalk = inner.firstWalk - walk.firstWalk + firstWalk;
      if (inner.above.layer) inner.above.layer = layerNow(*inner.above.layer);
      if (!sameClip) inner.above.clip = above.clip;
      if (!same) {
        // What reached it moved as its items did; a walk found with it in the last bits of a float adds much the same.
        inner.above.localToWorld[3] += move;
        inner.above.drawOffset += above.drawOffset - walk.above.drawOffset;
      }
    }
    KeptWalk again = walk;
    again.above = above;
    again.firstWalk = firstWalk;
    again.firstItem = firstItem;
    again.endItem = std::uint32_t(next.items.size());
    again.firstLayer = firstLayer;
    again.endLayer = std::uint32_t(next.layers.size());
    again.madeAt = madeAt;
    next.walks.push_back(again);
    return true;
  }

  /// Asks a kept item of this walk where its drawable paints now, and so whether a picture leaves it out.
  void AskAgain(KeptItem& kept) const {
    kept.paintedBounds = kept.item.drawable->PaintedBounds();
    NoteLeftOut(kept);
  }

  /// Notes whether a picture leaves out an item of this walk, a drawable's own turn, as it is now.
  void NoteLeftOut(KeptItem& kept) const {
    kept.outside = kept.item.turn == LayerItem::Turn::Draw && IsLeftOut(next.layers[kept.layer], kept);
  }

  /// Whether, for a subtree kept as it was that goes where it was in the last walk, the lists of the next one still
  /// hold it there from the walk before, by the same stamp: a subtree keeps its stamp only while each walk adds it so,
  /// so its walks and items there are the same, but for where a picture's asking drawables paint, and can be taken as
  /// they are.
  bool HeldAsBefore(const KeptWalk& walk, std::uint32_t lastWalk) const {
    const KeptWalk* const held = next.walks.Before(lastWalk);
    return held && held->madeAt == walk.madeAt && held->node == walk.node && held->firstWalk == walk.firstWalk &&
           held->firstItem == walk.firstItem && held->endItem == walk.endItem && held->firstLayer == walk.firstLayer &&
           held->endLayer == walk.endLayer;
  }

  /// Visits nodes of one parent whose last walks are noted in `heard` from `base` on, and forgets those then.
  void VisitAll(std::span<const Ref<Node>> nodes, const Context& above, std::size_t base) {
    for (const Ref<Node>& node : nodes) {
      const std::uint32_t lastWalk = !node->IsActive()        ? kNoWalk
                                     : node->ChildCount() > 0 ? LastWalkOf(*node, base)
                                                              : LastLeafWalkOf(*node);
      const std::size_t seeking = seek;
      Visit(*node, above, lastWalk);
      seek = seeking;
    }
    heard.resize(base);
  }

  void Visit(const Node& node, const Context& above, std::uint32_t lastWalk) {
    if (!node.IsActive()) return;
    if (AddKept(node, above, lastWalk)) return;
    KeptWalk walk{&node, 0, above};
    walk.firstItem = std::uint32_t(next.items.size());
    walk.firstLayer = std::uint32_t(next.layers.size());
    walk.firstWalk = std::uint32_t(next.walks.size());
    const std::uint32_t narrowingsBefore = narrowings;
    Walk(node, above, lastWalk);
    walk.endItem = std::uint32_t(next.items.size());
    walk.endLayer = std::uint32_t(next.layers.size());
    // A node without children that added nothing is walked again as quickly as its walk would be added; one that added
    // something is kept, as walking it reads its components, which lie all over memory.
    if (node.ChildCount() == 0 && walk.endItem == walk.firstItem && walk.endLayer == walk.firstLayer) return;
    walk.narrows = narrowings != narrowingsBefore;
    walk.madeAt = next.stamp;
    walk.asks = std::any_of(next.items.begin() + walk.firstItem, next.items.end(),
                            [](const KeptItem& kept) { return kept.asksAgain; });
    // A clip narrowed under it could cut off more once moved, even one that cut nothing off before.
    walk.movable = walk.endLayer == walk.firstLayer && !walk.narrows &&
                   std::none_of(next.items.begin() + walk.firstItem, next.items.end(),
                                [](const KeptItem& kept) { return kept.item.backdrop; });
    next.walks.push_back(walk);
  }

  void Walk(const Node& node, const Context& above, std::uint32_t lastWalk) {
    const Traits traits = TraitsOf(node);
    if (traits.canvas && !traits.canvas->IsEnabled()) return;

    Context context = above;
    context.alpha *= traits.alpha;
    Place(node, traits.anchor, context);
    if (traits.canvas) EnterCanvas(*traits.canvas, traits.raycasts, context);

    const Graphic* const shape = traits.mask && context.layer ? traits.graphic : nullptr;
    const bool masks = shape && shape->IsEnabled();
    if (traits.draws) AddDrawables(node, traits.drawable, context, masks && !traits.mask->ShowsGraphic());
    if (masks || traits.clips) NarrowClip(node, context);

    if (masks) AddItem(LayerItem::Turn::BeginMask, *shape, context);
    VisitAll(node.Children(), context,
             lastWalk == kNoWalk ? heard.size() : LastWalksUnder(lastWalk, last.walks[lastWalk].firstWalk));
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
    context.layer = std::uint32_t(next.layers.size());
    if (context.overlay) {
      const bool overCamera = context.overlay->Mode() == RenderMode::ScreenOverlay;
      context.clip = kAllOfClipSpace;
      Reopen({overCamera, !overCamera, order, 0, OverlayToClip(*context.overlay)});
    } else {
      context.clip = worldClip;
      Reopen({false, false, order, context.localToWorld[3].z, cameraToClip});
    }
  }

  void Reopen(const Layer& layer) { next.layers.push_back(layer); }

  void NarrowClip(const Node& node, Context& context) {
    const auto* const rectangle = node.Get<RectTransform>();
    if (!rectangle || !context.layer) return;
    ++narrowings;
    const glm::mat4 toClip = next.layers[*context.layer].worldToClip * context.localToWorld;
    context.clip = Intersection(context.clip, ProjectBox(toClip, rectangle->Bounds()));
  }

  /// With the node's only enabled drawable where it has one alone.
  void AddDrawables(const Node& node, const Drawable* only, Context context, bool hidden) {
    if (hidden) context.alpha = 0;
    if (only) return AddDrawable(*only, context);
    for (const Ref<Component>& component : node.Components()) {
      if (!component->IsEnabled() || RoleOf(*component) != Role::Drawable) continue;
      AddDrawable(static_cast<const Drawable&>(*component), context);
    }
  }

  void AddDrawable(const Drawable& drawable, const Context& context) {
    if (const auto order = drawable.SortingOrder()) {
      Context own = context;
      OpenLayer(*order, own);
      AddItem(LayerItem::Turn::Draw, drawable, own);
    } else if (context.layer) {
      AddItem(LayerItem::Turn::Draw, drawable, context);
    }
  }

  void AddItem(LayerItem::Turn turn, const Drawable& drawable, const Context& context) {
    if (!context.overlay && !(camera && camera->IsInRange(drawable.GetNode().WorldPosition()))) return;
    const std::uint32_t at = *context.layer;
    const Layer& layer = next.layers[at];
    const auto* const graphic = KindOf(drawable).graphic ? static_cast<const Graphic*>(&drawable) : nullptr;
    if (turn == LayerItem::Turn::Draw && graphic && graphic->IsBackdrop() &&
        IsSeen(layer, context, graphic->Bounds())) {
      next.items.push_back(
          {at,
           false,
           {turn, &drawable, OntoScreen(graphic->Bounds()), kAllOfClipSpace, context.alpha, context.touchable,
            /*backdrop=*/true, drawable.PaintsAlikeWhileUnchanged(), drawable.GetNode().OwnChangedAt()}});
      return;
    }
    const bool draws = turn == LayerItem::Turn::Draw;
    const bool untold = draws && drawable.PaintedBoundsChangeUntold();
    // Only a picture reads where a drawable paints, and one that tells it anew is asked by each picture: a touch does
    // not ask it, as working it out may pose a skeleton that nothing else reads then.
    KeptItem& kept = next.items.push_back(
        KeptItem{at,
                 false,
                 {turn, &drawable, context.localToWorld, context.clip, context.alpha, context.touchable,
                  /*backdrop=*/false, drawable.PaintsAlikeWhileUnchanged(), drawable.GetNode().OwnChangedAt()},
                 draws && (forPicture || !untold) ? drawable.PaintedBounds() : std::nullopt,
                 untold});
    NoteLeftOut(kept);
  }

  /// Whether a picture leaves out a drawable's turn, as it surely paints nothing that shows: one that is faded out, or
  /// whose clip shows nothing of the screen (as one cut down to nothing beyond its edge), is not painted at all.
  static bool IsLeftOut(const Layer& layer, const KeptItem& kept) {
    const LayerItem& item = kept.item;
    return item.alpha == 0 || !Overlap(item.clip, kAllOfClipSpace) ||
           IsOutside(layer, kept.paintedBounds, item.localToWorld, item.clip);
  }

  /// Whether all that a drawable can paint lies beyond one side of its clip, as the painter would find for each of its
  /// shapes, with a little to spare for the painter's own rounding. Only a drawable's own turn is left out: a mask's
  /// shape also counts the masks over what it masks.
  static bool IsOutside(const Layer& layer, const std::optional<Rect>& bounds, const glm::mat4& localToWorld,
                        const Rect& clip) {
    constexpr float kSpare = 1e-3f;
    if (!bounds) return false;
    const glm::mat4 toClip = layer.worldToClip * localToWorld;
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
  KeptTree& last;
  KeptTree& next;
  /// Whether the last walk may be added again where nothing changed, and that of the world too.
  bool keepsAny = false;
  bool keepsWorld = false;
  /// Whether the camera differs at most by where it looks, so that the world's kept walks hold moved.
  bool movesWorld = false;
  /// How many clips the walk has narrowed so far.
  std::uint32_t narrowings = 0;
  /// The last walks of the children of each node being walked, outermost first, and where the next is sought.
  std::vector<HeardWalk>& heard = Kept().heard;
  std::size_t seek = 0;
};

}  // namespace

std::vector<Layer> CollectLayers() {
  std::vector<Layer> layers;
  CollectLayers(layers);
  return layers;
}

std::uint64_t CollectLayers(std::vector<Layer>& layers, bool forPicture) {
  return Collector(layers, forPicture).Collect();
}

void ForgetKeptLayers() {
  Kept().last.Clear();
  Kept().next.Clear();
}

glm::mat4 WorldToClipOf(const Layer& layer, const LayerItem& item) {
  return item.backdrop ? glm::mat4(1) : layer.worldToClip;
}

glm::mat4 OverlayToClip(const Canvas& canvas) { return glm::scale(glm::mat4(1), Vec3(2.f / canvas.SizeOnScreen(), 0)); }

glm::mat4 LocalMatrixOnScreen(const Node& node, const EdgeAnchor* anchor, const Canvas& canvas) {
  if (!anchor || !anchor->IsEnabled()) return node.LocalMatrix();
  return glm::translate(glm::mat4(1), Vec3(anchor->Shift(canvas), 0)) * node.LocalMatrix();
}

}  // namespace host
