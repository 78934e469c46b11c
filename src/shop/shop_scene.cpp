#include "shop/shop_scene.h"

#include "app/navigation/menu_pages.h"
#include "framework/view_kit.h"

SShop& SShop::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

void SShop::Compose() {
  // TODO(shop): build PShopNew here, and move the background into it
  const Ref<MCanvas> page = MFactory::NULL_WORLD(root)->SetPosition(kShopPageX, 80);
  MFactory::CreateMImage(page, MSpriteCache::Get("Main_BG"), "shopBG", 0, 0, 3.2f);
}

void SShop::Update() {
  // TODO(shop): FullShopUpdate of the page
}
