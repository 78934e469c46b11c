// What the upgrades of characters and skins have in common.
#pragma once

#include "domain/items/item_card.h"

class PItemInfo;
class PMissingParticlesOffer;

namespace upgrade_payment {

/// Says why the card cannot be upgraded now, and makes the item info's cards bar blink for want of cards.
/// Otherwise, when the player can pay, takes the cost from him and from the currency bar and answers true.
/// Without the particles, the offer of the missing ones opens: the command's own, kept in `missingParticle`.
bool TryToPay(const ItemCard& card, const Ref<PItemInfo>& itemInfo, Ref<PMissingParticlesOffer>& missingParticle);

}  // namespace upgrade_payment
