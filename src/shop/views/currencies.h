// The bar above the menu pages that shows the particles and the diamonds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/view_kit.h"

class PCurrency;
class Player;

/// Whoever changes a balance tells the bar the same amount. A particle goes by its own word or its element's, and a
/// word that names no counter does nothing.
class PCurrencies final : public AMPrefab<PCurrencies> {
 public:
  using AMPrefab::AMPrefab;

  PCurrencies& SetSharedData(Ref<Player> newPlayer);
  /// Sets every counter from the bound player, at once.
  PCurrencies& Update();
  Ref<PCurrency> GetCurrency(std::string_view type) const;

  PCurrencies& Take(std::string_view type, int count, bool playAnimation);
  PCurrencies& Take(bool isSpark, bool isDrop, bool isLeaf, int count, bool playAnimation);
  PCurrencies& Add(std::string_view type, int count, bool playAnimation);
  /// The counts are spark, drop and leaf.
  PCurrencies& Add(const std::array<int, 3>& count, bool isFire, bool isWater, bool isWind, bool playAnimation);

  /// These hide and show the figures.
  PCurrencies& DisableCurrencies();
  PCurrencies& EnableCurrencies();

  /// Blinks those of the chosen counters that the player has too little of.
  PCurrencies& CheckIfHasMoney(int cost, bool isSpark, bool isDrop, bool isLeaf);
  /// Not for the diamonds.
  PCurrencies& BlinkParticles(std::string_view type);

 private:
  void RenderPipeline() override;

  Ref<MButton> diamondBG;
  Ref<MButton> particlesBG;
  Ref<PCurrency> spark;
  Ref<PCurrency> drop;
  Ref<PCurrency> leaf;
  Ref<PCurrency> rock;
  Ref<PCurrency> diamond;
  Ref<Player> player;
};
