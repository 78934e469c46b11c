// The dojo, the left one of the three pages, where the fighter is equipped.
#pragma once

#include "framework/views/scene.h"

class SCustomization final : public AMScene<SCustomization> {
 public:
  using AMScene::AMScene;

  // TODO(customization): its views, Update, BeforeHide and AfterShow

 private:
  void Compose() override;
};
