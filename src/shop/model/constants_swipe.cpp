/*
 * Picks the list position for each shop section from fixed offsets, depending on whether a special
 * offer takes room above it. The diamond position looks at the shop's current offer, while the
 * other two ask the player.
 */
#include "shop/model/constants_swipe.h"

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "shop/model/shop.h"

namespace {

constexpr float kDiamonds = 2224;
constexpr float kDiamondsBelowOffer = 3145;
constexpr float kParticles = 3937;
constexpr float kParticlesWithoutOffer = 3832;
constexpr float kRedeem = 2832;

bool HasOpenOffer() {
  const Ref<ShopSectionSpecialOffer> offer = MDomainCache::shop->getSpecialOffer();
  return offer && !offer->isLocked();
}

}  // namespace

float CONSTANTS_SWIPE::TO_DIAMOND() { return HasOpenOffer() ? kDiamondsBelowOffer : kDiamonds; }

// With an offer this gives 424 + 3937 = 4361, against 3832 without. The two bases differ, so the
// gap is 529 and not just the offer's height.
float CONSTANTS_SWIPE::TO_PARTICLE() {
  return MDomainCache::player->hasSpecialOffer() ? SPECIAL_OFFER_DIFFERENCE + kParticles : kParticlesWithoutOffer;
}

float CONSTANTS_SWIPE::TO_REDEEM() {
  return MDomainCache::player->hasSpecialOffer() ? SPECIAL_OFFER_DIFFERENCE + kRedeem : kRedeem;
}
