/*
 * Pairs two images, the clipping shape on the node itself and the picture on its first child;
 * setting either sprite also resizes that image to the sprite.
 */
#include "framework/entities/mask.h"

#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

MMask::MMask(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mMaskedShape, parent),
      maskShape(New<MImage>(GetNode())),
      maskedImage(New<MImage>(GetNode().Child(0))),
      mask(GetNode().Require<host::Mask>()) {}

MMask& MMask::SetMask(const Ref<host::Sprite>& sprite) {
  maskShape->SetSprite(sprite);
  return *this;
}

MMask& MMask::SetMaskedImage(const Ref<host::Sprite>& sprite) {
  maskedImage->SetSprite(sprite);
  return *this;
}
