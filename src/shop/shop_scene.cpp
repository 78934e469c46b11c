#include "shop/shop_scene.h"

#include "app/navigation/menu_pages.h"
#include "framework/view_kit.h"
#include "shop/views/page/shop_page.h"

SShop& SShop::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

void SShop::Compose() {
  ShopNew = New<PShopNew>(MFactory::NULL_WORLD(root))->Render().SetName("ShopNew").SetPosition(kShopPageX, 80);
}

void SShop::AfterShow() {
  if (ShopNew) ShopNew->ResolveShopChestAnimation();
}

void SShop::Update() {
  if (ShopNew) ShopNew->FullShopUpdate();
}
