#include "host/render/draw_list.h"

#include "host/core/log.h"
#include "host/render/drawable.h"
#include "host/render/layers.h"
#include "host/render/painter.h"
#include "host/render/projection.h"

namespace host {
namespace {

void Paint(DrawList& list, const Layer& layer, const LayerItem& item, Pass pass) {
  const bool fadedOut = pass == Pass::Color && item.alpha == 0;
  if (fadedOut || !Overlap(item.clip, kAllOfClipSpace)) return;
  list.current.pass = pass;
  list.current.clip = item.clip;
  Painter painter(list, WorldToClipOf(layer, item), item.localToWorld, item.alpha);
  Guarded("Drawing", [&] { item.drawable->Draw(painter); });
}

}  // namespace

void DrawList::Build(Vec2 pixels) {
  pictureSize = pixels;
  vertices.clear();
  indices.clear();
  batches.clear();
  CollectLayers(layers);
  for (const Layer& layer : layers) {
    for (const LayerItem& item : layer.items) {
      switch (item.turn) {
        case LayerItem::Turn::Draw:
          Paint(*this, layer, item, Pass::Color);
          break;
        case LayerItem::Turn::BeginMask:
          Paint(*this, layer, item, Pass::BeginMask);
          ++current.maskDepth;
          break;
        case LayerItem::Turn::EndMask:
          Paint(*this, layer, item, Pass::EndMask);
          --current.maskDepth;
          break;
      }
    }
  }
}

}  // namespace host
