/*
 * Draws one particle bundle as a button with its count and price on it; SetSharedData has to come
 * before Render, because drawing reads the bundle at once.
 */
#include "shop/views/cards/particle_card.h"

#include "host/core/string_utils.h"
#include "shop/commands/offer_show_commands.h"
#include "shop/model/shop_reward.h"

PShopParticleNew& PShopParticleNew::SetSharedData(Ref<ShopRewards> bundle, int place) {
  shopRewards = std::move(bundle);
  index = place;
  return *this;
}

void PShopParticleNew::RenderPipeline() {
  // The cost also picks the picture: one written as 5 asks for Shop_Particle_5, the name under
  // which the shop page reads it ahead.
  const std::string cost = strings::FromNumber(shopRewards->getPrice()->getCost());
  background = MFactory::CreateMButton(root, MSpriteCache::Get("Shop_Particle_" + cost), cost,
                                       New<EVENT_SHOP_PARTICLE_OFFER_SHOW>(Ref(*this), shopRewards, index), 0, 0, 1);
  background->EnableBloopAndTrackHolding("cardOnSelect");
  count = MFactory::CreateMText(background, "x" + std::to_string(shopRewards->getCount()), "count", 0, 220,
                                shopRewards->getFontSize());
  price = MFactory::CreateMText(background, shopRewards->getPrice()->getCostFull(), "price", 0, -160, 70);
}
