// The popups that sell the particles an action lacks, for diamonds or for an advert.
#pragma once

#include <array>
#include <string>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "shop/views/price_offer.h"

class MImage;
class MText;
class PBlocker;
class PButtonBloop;

/// What the two forms share: a stone with a question, a price in diamonds and, for a small price, an advert.
template <class T>
class APMissingParticlesPopup : public AMPrefab<T>, public IMPriceOffer, public IMPopup {
 public:
  using AMPrefab<T>::AMPrefab;

  /// The glyphs of the lacking particles and the diamond price, with the advert offered only up to this price.
  static constexpr int kMostDiamondsForAnAdvert = 25;

  T& Update();
  T& Animate();
  IMPriceOffer& UpdatePrice() override;
  /// While a purchase or its advert runs, neither button nor the blocker takes a tap, and "Please wait..." shows.
  IMPriceOffer& Lock() override;
  IMPriceOffer& Unlock() override;
  IMPopup& Close() override {
    this->Hide();
    return *this;
  }

  int getDiamondCost() const { return diamondCost; }
  bool OffersAdvert() const { return adAvailable && diamondCost <= kMostDiamondsForAnAdvert; }

 protected:
  void RenderPipeline() override;
  virtual std::string Glyphs() const = 0;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> missingText;
  Ref<MText> pleaseWait;
  Ref<PButtonBloop> buy;
  Ref<PButtonBloop> watchAd;
  int diamondCost = 0;
  bool adAvailable = false;

 private:
  void DrawLayout();
};

/// For one particle, "spark", "drop" or "leaf", or its element's word.
class PMissingParticleOffer final : public APMissingParticlesPopup<PMissingParticleOffer> {
 public:
  using APMissingParticlesPopup::APMissingParticlesPopup;

  /// Whether the offer can sell this currency: only the three particles can.
  static bool Sells(std::string_view valute);

  /// Before `Render`. `cost` is the whole price of the action.
  PMissingParticleOffer& SetSharedData(int newCost, std::string newValute);
  /// Binds both buttons to a purchase that re-prices `offer` when it is over.
  PMissingParticleOffer& SetScriptedEvent(const Ref<IMPriceOffer>& offer);

  int getCost() const { return cost; }
  const std::string& getValute() const { return valute; }

 private:
  std::string Glyphs() const override;

  int cost = 0;
  std::string valute;
};

/// For a price that each of up to three particles must pay in full, as a card of several elements does.
class PMissingParticlesOffer final : public APMissingParticlesPopup<PMissingParticlesOffer> {
 public:
  using APMissingParticlesPopup::APMissingParticlesPopup;

  PMissingParticlesOffer& SetSharedData(int newCost, bool fire, bool water, bool wind);
  PMissingParticlesOffer& SetScriptedEvent(const Ref<IMPriceOffer>& offer);

  /// Spark, drop and leaf, as worked out at `SetSharedData`.
  const std::array<int, 3>& getMissingPrice() const { return missingPrice; }

 private:
  std::string Glyphs() const override;

  int cost = 0;
  bool isFire = false;
  bool isWater = false;
  bool isWind = false;
  std::array<int, 3> missingPrice{};
  /// The glyphs of the flagged particles, in the order spark, drop, leaf.
  std::string valuteIcon;
};

namespace missing_particles {

/// Where an opener puts its offer, under its own view.
struct Placement {
  Ref<MEntity> parent;
  int sortingOrder;
  Vec2 position;
};

/// Opens the offer that an opener keeps, building it the first time. Any word but the three particles and their
/// elements opens nothing, and the player is told that there is too little of it.
void Offer(Ref<PMissingParticleOffer>& kept, const Placement& placement, int cost, const std::string& valute,
           const Ref<IMPriceOffer>& priceOffer);
void Offer(Ref<PMissingParticlesOffer>& kept, const Placement& placement, int cost, bool fire, bool water, bool wind,
           const Ref<IMPriceOffer>& priceOffer);

}  // namespace missing_particles
