// The wrapper of a shape that clips a picture.
#pragma once

#include "framework/entities/image.h"
#include "host/ui/mask.h"

class MMask final : public MEntityOf<MMask> {
 public:
  explicit MMask(const Ref<MEntity>& parent);

  /// The shape, and the picture seen through it.
  MMask& SetMask(const Ref<host::Sprite>& sprite);
  MMask& SetMaskedImage(const Ref<host::Sprite>& sprite);

  const Ref<MImage>& MaskedImage() const { return maskedImage; }
  host::RectTransform& GetRectTransform() const { return maskShape->GetRectTransform(); }
  host::Mask& GetMask() const { return *mask; }

  /// For the owner's use: empty until it is set, and not the shape that clips.
  Ref<MImage> MaskShape;

 private:
  Ref<MImage> maskShape;
  Ref<MImage> maskedImage;
  host::Handle<host::Mask> mask;
};
