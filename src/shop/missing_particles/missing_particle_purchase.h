// The purchases of missing particles, for diamonds or for an advert.
#pragma once

#include <array>
#include <string>

#include "framework/events/scriptable_pipeline.h"

class IMPriceOffer;
class PMissingParticleOffer;
class PMissingParticlesOffer;

/// Credits the shortfall of one particle at the moment of the tap, has the server confirm, closes the popup and
/// re-prices the opener's offer, which the player then taps again. The popup takes no taps until the purchase is over.
class PIPELINE_BUY_MISSING_PARTICLE final : public AMScriptablePipeline {
 public:
  PIPELINE_BUY_MISSING_PARTICLE(int cost, int diamondCost, std::string valute, bool isAd,
                                Ref<PMissingParticleOffer> missingParticleOffer, Ref<IMPriceOffer> offer)
      : cost(cost),
        diamondCost(diamondCost),
        valute(std::move(valute)),
        isAd(isAd),
        missingParticleOffer(std::move(missingParticleOffer)),
        offer(std::move(offer)) {}

 private:
  Routine iPipeline() override;

  int cost;
  /// As priced when the offer was set up.
  int diamondCost;
  std::string valute;
  bool isAd;
  Ref<PMissingParticleOffer> missingParticleOffer;
  Ref<IMPriceOffer> offer;
};

/// The same for up to three particles, crediting the amounts worked out when the offer was set up.
class PIPELINE_BUY_MISSING_PARTICLES final : public AMScriptablePipeline {
 public:
  PIPELINE_BUY_MISSING_PARTICLES(int cost, int diamondCost, std::array<int, 3> missingPrice, bool isFire, bool isWater,
                                 bool isWind, bool isAd, Ref<PMissingParticlesOffer> missingParticlesOffer,
                                 Ref<IMPriceOffer> offer)
      : cost(cost),
        diamondCost(diamondCost),
        missingPrice(missingPrice),
        isFire(isFire),
        isWater(isWater),
        isWind(isWind),
        isAd(isAd),
        missingParticlesOffer(std::move(missingParticlesOffer)),
        offer(std::move(offer)) {}

 private:
  Routine iPipeline() override;

  int cost;
  int diamondCost;
  std::array<int, 3> missingPrice;
  bool isFire;
  bool isWater;
  bool isWind;
  bool isAd;
  Ref<PMissingParticlesOffer> missingParticlesOffer;
  Ref<IMPriceOffer> offer;
};
