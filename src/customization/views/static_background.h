// One picture as a view.
#pragma once

#include "framework/view_kit.h"

class PStaticBackground final : public AMPrefab<PStaticBackground> {
 public:
  using AMPrefab::AMPrefab;

  /// Also names the picture and the root after the sprite.
  PStaticBackground& ChangeImage(const Ref<host::Sprite>& sprite);

 private:
  void RenderPipeline() override;

  Ref<MImage> bgImage;
};
