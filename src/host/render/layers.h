// The one order in which things are drawn, and in whose reverse they are touched.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "host/core/math.h"

namespace host {

class Canvas;
class Drawable;
class EdgeAnchor;
class Node;

/// One turn of a drawable. The shape of a mask has a turn before and a turn after what it masks.
struct LayerItem {
  enum class Turn { Draw, BeginMask, EndMask };

  Turn turn;
  const Drawable* drawable;
  /// Under an overlay, the world is the overlay's own space. For a backdrop, this world is clip space itself.
  glm::mat4 localToWorld;
  /// The part of clip space that it may show in.
  Rect clip;
  float alpha;
  /// Whether its nearest canvas has an enabled raycaster.
  bool touchable;
  bool backdrop = false;
  /// As the walk found them, so that a list need not read the drawable and its node again: whether the drawable paints
  /// alike while unchanged, and the last change of its node itself (`Node::OwnChangedAt`: a change under the node does
  /// not change what the node's own drawables paint), which holds while its walk is kept.
  bool paintsAlike = false;
  std::uint64_t changedAt = 0;
};

/// What is sorted as one: a canvas with all that it draws, or a drawable that has an order of its own.
struct Layer {
  /// Drawn over all that the camera draws.
  bool overlay;
  /// Laid out on the screen but drawn by the camera, after the world's layers of its order.
  bool onScreen;
  int order;
  float depth;
  glm::mat4 worldToClip;
  std::vector<LayerItem> items;
};

/// All that the current scene shows, back to front. It is good until the scene changes.
std::vector<Layer> CollectLayers();
/// The same in place of what the list held, whose memory it keeps. For a picture it may leave out drawables that
/// surely paint nothing that shows, which must still be there to be touched. It returns the stamp of the walk
/// (`Node::NewStamp`), or of the last one where a touch found nothing changed since and did not walk: what changes
/// after it is marked later.
std::uint64_t CollectLayers(std::vector<Layer>& layers, bool forPicture = false);

/// Collecting keeps what it found of each subtree, and finds it again while nothing under the subtree has changed
/// (`Node::ChangedAt`) and the same reaches it from above. This forgets it all, so that the next collects all afresh.
void ForgetKeptLayers();

/// What the layer's world is, seen from the item: its own clip space, for a backdrop.
glm::mat4 WorldToClipOf(const Layer& layer, const LayerItem& item);

/// From an overlay canvas's space to clip space.
glm::mat4 OverlayToClip(const Canvas& canvas);
/// A node's local matrix under a canvas that is laid out on the screen, moved by its anchor if it has one.
glm::mat4 LocalMatrixOnScreen(const Node& node, const EdgeAnchor* anchor, const Canvas& canvas);

}  // namespace host
