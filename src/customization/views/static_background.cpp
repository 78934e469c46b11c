/*
 * Shows one sprite, which ChangeImage supplies after rendering; the sprite must exist, as its name
 * is read.
 */
#include "customization/views/static_background.h"

#include "host/assets/sprite.h"

void PStaticBackground::RenderPipeline() {
  bgImage = MFactory::CreateMImage(root, nullptr, "background", 0, 0, 1);
  bgImage->SetStatic(true);
}

PStaticBackground& PStaticBackground::ChangeImage(const Ref<host::Sprite>& sprite) {
  bgImage->SetSprite(sprite).SetName(sprite->Name());
  return SetName(sprite->Name());
}
