// What a purchase of missing particles asks of the view that led to it.
#pragma once

/// A view that shows a price. An override may return its own view in place of the interface.
class IMPriceOffer {
 public:
  virtual ~IMPriceOffer() = default;

  /// Redraws the price against the player's present balances.
  virtual IMPriceOffer& UpdatePrice() = 0;
  /// While it is locked it can be neither bought nor closed.
  virtual IMPriceOffer& Lock() = 0;
  virtual IMPriceOffer& Unlock() = 0;
};
