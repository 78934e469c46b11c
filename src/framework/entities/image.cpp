/*
 * Keeps a host image and the inherited graphic settings behind setters that return the wrapper, so
 * that calls can be chained.
 */
#include "framework/entities/image.h"

#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

MImage::MImage(const Ref<MEntity>& parent)
    : MGraphicOf(MKey::mImage, parent), image(GetNode().Require<host::Image>()) {}

MImage::MImage(host::Node& existing) : MGraphicOf(existing), image(existing.Require<host::Image>()) {}

// The check comes before the size is read, since an empty Ref has none to give. A sprite of 64 by
// 32 ends in SetSize(64, 32).
MImage& MImage::SetSprite(const Ref<host::Sprite>& sprite) {
  return sprite ? SetSprite(sprite, sprite->Size().x, sprite->Size().y) : *this;
}

MImage& MImage::SetSprite(const Ref<host::Sprite>& sprite, float width, float height) {
  if (!sprite) return *this;
  image->SetSprite(sprite);
  return SetSize(width, height);
}

std::string MImage::GetSpriteName() const { return image->GetSprite()->Name(); }

std::string MImage::GetImageName() const { return image->GetSprite() ? GetSpriteName() : ""; }

MImage& MImage::BlockInput() {
  image->SetRaycastTarget(true);
  return *this;
}

MImage& MImage::AllowInput() {
  image->SetRaycastTarget(false);
  return *this;
}

MImage& MImage::DisableImage() {
  image->SetEnabled(false);
  return *this;
}

MImage& MImage::FillScreen() {
  image->SetBackdrop(true);
  return *this;
}

// Both handles must move together: the sprite calls here go through image, the inherited ones
// through graphic.
MImage& MImage::SetImage(host::Image& replacement) {
  image = replacement;
  graphic = replacement;
  return *this;
}
