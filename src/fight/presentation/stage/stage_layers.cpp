#include "fight/presentation/stage/stage_layers.h"

#include "framework/view_kit.h"

namespace stage_layers {

Ref<MImage> HangBehind(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                       const Ref<host::Sprite>& sprite, Vec3 position, float scale) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage)->SetName(canvasName);
  return MFactory::CreateMImage(canvas, sprite, name, position.x, position.y, position.z, scale);
}

Ref<MImage> HangInFront(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                        const Ref<host::Sprite>& sprite, Vec3 position, float scale) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage)->SetName(canvasName).OverrideSorting(3);
  return MFactory::CreateMImage(canvas, sprite, name, position.x, position.y, position.z, scale);
}

}  // namespace stage_layers
