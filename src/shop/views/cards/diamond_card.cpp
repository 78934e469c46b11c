/*
 * Draws a pack of diamonds with its amount and its price in dollars. The price text is looked up
 * in the cached shop when the entry is bound, and Render and Update only print it. The remaining
 * methods change the card's look or stop its taps.
 */
#include "shop/views/cards/diamond_card.h"

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "framework/effects/particle.h"
#include "host/core/string_utils.h"
#include "shop/model/shop.h"

std::string PShopDiamondNew::PriceText(int diamonds) {
  if (!MDomainCache::shop) return "";
  // Packs are matched by their number of diamonds alone, so if two packs hold the same number, the
  // first in the list sets the price.
  for (const Ref<ShopReward>& pack : MDomainCache::shop->getDiamonds()->getRewards()) {
    if (pack->getReward()->getCount() == diamonds) return "$" + strings::FromNumber(pack->getPrice()->getCost());
  }
  return "";
}

PShopDiamondNew& PShopDiamondNew::SetSharedData(Ref<ShopReward> entry) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  valute = shopReward->getPrice();
  // Read once per binding: if the cache has no shop yet, the text stays empty until SetSharedData
  // is called again.
  priceStr = PriceText(reward->getCount());
  return *this;
}

void PShopDiamondNew::RenderPipeline() {
  background = MFactory::CreateMButton(root, MSpriteCache::Get(shopReward->getBorderIcon()),
                                       std::to_string(reward->getCount()), nullptr, 0, 0, 1);
  background->EnableBloopAndTrackHolding("cardOnSelect");
  title =
      MFactory::CreateMText(background, reward->getDiamondName(), "title", -6, 217, reward->getDiamondTitleFontSize());
  count = MFactory::CreateMText(background, "x" + std::to_string(reward->getCount()), "count", 0, 176, 40);
  count->SetFont(FontID::BLUE);
  const Vec3 place = reward->getDiamondTransform();
  icon =
      MFactory::CreateMImage(background, MSpriteCache::Get(reward->getIconShop()), "icon", place.x, place.y, place.z);
  price = MFactory::CreateMText(background, "", "price", 0, -160, 70);
  price->SetText(priceStr);
  const int length = strings::Length(priceStr);
  // Long prices shrink from the size of 70 set above. "$1234.99" has 8 characters and stays at 70,
  // "$12345.99" has 9 and gets 50, and "$123456.99" has 10 and gets 38.
  if (length == 9) price->SetFontSize(50);
  if (length >= 10) price->SetFontSize(38);
}

PShopDiamondNew& PShopDiamondNew::Update() { return After(price->SetText(priceStr)); }

PShopDiamondNew& PShopDiamondNew::GrayScaleOn() {
  background->MImage()->SetGrayscale();
  icon->SetGrayscale();
  // The count turns gray through its font, while the frame and icon use the grayscale effect.
  // GrayScaleOff has to undo both, and returns to the blue font that Render chose.
  return After(count->SetFont(FontID::GRAY));
}

PShopDiamondNew& PShopDiamondNew::GrayScaleOff() {
  background->MImage()->SetGrayscaleOff();
  icon->SetGrayscaleOff();
  return After(count->SetFont(FontID::BLUE));
}

PShopDiamondNew& PShopDiamondNew::Lock() { return After(background->Disable()); }
PShopDiamondNew& PShopDiamondNew::Unlock() { return After(background->Enable()); }

PShopDiamondNew& PShopDiamondNew::AfterBuy() {
  // The effect is made on first use and kept for later calls. Stopping it first lets a call during
  // a running halo start it afresh.
  if (!afterBuy) afterBuy = MParticle::Create(background, "shop/Icon_Halo_Particles", true, false, 0, 0);
  afterBuy->Stop();
  return After(afterBuy->Play(5));
}
