// What the special offer's view shows when it is given no offer.
#pragma once

#include "host/core/ref.h"

class ShopSectionSpecialOffer;

/// The same object every time.
Ref<ShopSectionSpecialOffer> DUMMY_SPECIAL_OFFER();
