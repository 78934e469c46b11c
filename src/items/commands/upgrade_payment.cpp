/*
 * Decides whether a card can be upgraded, and takes the payment. The tests run from maximum level
 * to cards to particles and the first that fails ends it, so particles are taken only after all
 * three have passed.
 */
#include "items/commands/upgrade_payment.h"

#include "app/scenes/main_overlay.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/commands/item_messages.h"
#include "items/views/item_info.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "shop/views/currencies.h"

bool upgrade_payment::TryToPay(const ItemCard& card, const Ref<PItemInfo>& itemInfo,
                               Ref<PMissingParticlesOffer>& missingParticle) {
  using namespace item_messages;
  if (card.isMaximumLevel()) {
    Say(kMaxLevel, 50, kUpgradeX, kUpgradeY);
    return false;
  }
  if (!card.hasCards()) {
    Say(kNotEnoughCards, 50, kUpgradeX, kUpgradeY);
    if (itemInfo) itemInfo->BlinkCardsBar();
    return false;
  }
  // In full in each element: a card of two elements pays twice.
  const int cost = card.getEnchantCost();
  const Ref<Player> player = MDomainCache::player;
  if (!player->hasParticles(cost, card.isFire(), card.isWater(), card.isWind())) {
    constexpr int kOfferOrder = 6;
    // The offer is placed under the popup's root, so without a popup the answer is just false.
    if (!itemInfo) return false;
    missing_particles::Offer(missingParticle, {itemInfo->Root(), kOfferOrder, {0, -154}}, cost, card.isFire(),
                             card.isWater(), card.isWind(), itemInfo);
    return false;
  }
  // At a cost of 40, a fire and wind card takes 40 of each, from the player and then from the bar.
  player->takeMoney(cost, card.isFire(), card.isWater(), card.isWind());
  if (SMainOverlay::IsBuilt()) {
    SMainOverlay::Instance().Currencies->Take(card.isFire(), card.isWater(), card.isWind(), cost, true);
  }
  return true;
}
