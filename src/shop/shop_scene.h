// The shop, the right one of the three pages.
#pragma once

#include "framework/views/scene.h"

class SShop final : public AMScene<SShop> {
 public:
  using AMScene::AMScene;

  SShop& SetupRoot() override;
  /// Binds the whole page to the cache again.
  void Update();

  // TODO(shop): the page ShopNew, and AfterShow

 private:
  void Compose() override;
};
