// The one order in which things are drawn, and in whose reverse they are touched.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "host/core/math.h"

namespace host {

class Canvas;
class Drawable;

/// One turn of a drawable. The shape of a mask has a turn before and a turn after what it masks.
struct LayerItem {
  enum class Turn { Draw, BeginMask, EndMask };

  Turn turn;
  const Drawable* drawable;
  /// Under an overlay, the world is the overlay's own space.
  glm::mat4 localToWorld;
  /// The part of clip space that it may show in.
  Rect clip;
  float alpha;
  /// Whether its nearest canvas has an enabled raycaster.
  bool touchable;
};

/// What is sorted as one: a canvas with all that it draws, or a drawable that has an order of its own.
struct Layer {
  bool overlay;
  int order;
  float depth;
  glm::mat4 worldToClip;
  std::vector<LayerItem> items;
};

/// All that the current scene shows, back to front. It is good until the scene changes.
std::vector<Layer> CollectLayers();

/// From an overlay canvas's space to clip space.
glm::mat4 OverlayToClip(const Canvas& canvas);

}  // namespace host
