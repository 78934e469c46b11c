/*
 * Hangs a stage's pictures, each on a named world canvas of its own and sized from its sprite,
 * either behind the fighters or over them.
 */
#include "fight/presentation/stage/stage_layers.h"

#include "framework/view_kit.h"
#include "host/assets/sprite.h"

namespace stage_layers {

MImage& PutOn(MImage& layer, const Ref<host::Sprite>& sprite) {
  if (!sprite) return layer;
  // At 0.72 pixels to the unit, a picture 720 pixels wide is laid out 1000 units wide.
  const Vec2 size = sprite->Size() / kPixelsPerUnit;
  return layer.SetSprite(sprite, size.x, size.y);
}

Ref<MImage> HangBehind(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                       const Ref<host::Sprite>& sprite, Vec3 position, float scale) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage)->SetName(canvasName);
  const Ref<MImage> layer = MFactory::CreateMImage(canvas, nullptr, name, position.x, position.y, position.z, scale);
  // The layer is returned even without a sprite, so a caller can hand it one later through PutOn.
  PutOn(*layer, sprite);
  return layer;
}

Ref<MImage> HangInFront(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                        const Ref<host::Sprite>& sprite, Vec3 position, float scale) {
  // This sorting override is all that sets the canvas apart from one made by HangBehind.
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage)->SetName(canvasName).OverrideSorting(3);
  const Ref<MImage> layer = MFactory::CreateMImage(canvas, nullptr, name, position.x, position.y, position.z, scale);
  PutOn(*layer, sprite);
  return layer;
}

}  // namespace stage_layers
