// The wrapper of a picture.
#pragma once

#include <string>

#include "framework/entities/graphic.h"
#include "host/ui/image.h"

/// Colour, size, material and layout come from `MGraphicOf`.
class MImage final : public MGraphicOf<MImage> {
 public:
  explicit MImage(const Ref<MEntity>& parent);
  /// Wraps a node that has an image, such as a button's.
  explicit MImage(host::Node& existing);

  /// Shows the sprite at its own size, or at the one given. An empty sprite changes nothing.
  MImage& SetSprite(const Ref<host::Sprite>& sprite);
  MImage& SetSprite(const Ref<host::Sprite>& sprite, float width, float height);
  /// Throws when no sprite is shown.
  std::string GetSpriteName() const;
  /// Empty when no sprite is shown.
  std::string GetImageName() const;

  /// Whether it catches touches, or lets them through as it does at first.
  MImage& BlockInput();
  MImage& AllowInput();
  /// Draws nothing, while the node stays active.
  MImage& DisableImage();
  /// Is drawn and touched on all of the screen whatever its size, as the dark backdrop of a popup is.
  MImage& FillScreen();

  host::Image& GetImage() const { return *image; }
  MImage& SetImage(host::Image& replacement);

 private:
  host::Handle<host::Image> image;
};
