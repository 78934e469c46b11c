// The shop, the right one of the three pages.
#pragma once

#include "framework/views/scene.h"

class PShopNew;

class SShop final : public AMScene<SShop> {
 public:
  using AMScene::AMScene;

  SShop& SetupRoot() override;
  /// The free chest draws attention again each time the page is shown.
  void AfterShow() override;
  /// Binds the whole page to the cache again.
  void Update();

  Ref<PShopNew> ShopNew;

 private:
  void Compose() override;
  /// The page in two steps of about half a millisecond each: the background, the list and the special offer; then the
  /// rest of the list and the cover.
  std::vector<std::function<void()>> ComposeSteps() override;
};
