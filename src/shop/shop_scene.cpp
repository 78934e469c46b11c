/*
 * Builds the shop page in two steps that can be run apart, or back to back through Compose. The
 * first step sets ShopNew with part of its content held back, and the second adds that rest, so
 * the order is fixed.
 */
#include "shop/shop_scene.h"

#include "app/navigation/menu_pages.h"
#include "framework/view_kit.h"
#include "host/core/scope_exit.h"
#include "shop/views/page/shop_page.h"

SShop& SShop::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

void SShop::Compose() {
  for (const std::function<void()>& step : ComposeSteps()) step();
}

std::vector<std::function<void()>> SShop::ComposeSteps() {
  return {
      [this] {
        PShopNew::restLater = true;
        // The flag is static, so it is put back on leaving the step, even by an exception.
        // Otherwise pages built later would hold back their rest too.
        const ScopeExit restAtOnce([] { PShopNew::restLater = false; });
        ShopNew = New<PShopNew>(MFactory::NULL_WORLD(root))->Render().SetName("ShopNew").SetPosition(kShopPageX, 80);
      },
      [this] { ShopNew->RenderRest(); },
  };
}

void SShop::AfterShow() {
  if (ShopNew) ShopNew->ResolveShopChestAnimation();
}

void SShop::Update() {
  if (ShopNew) ShopNew->FullShopUpdate();
}
