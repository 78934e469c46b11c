// The offers of an elixir that the player does not own. A white belt gets none.
#pragma once

#include "shop/model/elixir.h"

namespace host {
enum class AdvertResult;
}

/// Offers for watching an advert, and the game's one way to the advert service.
class ElixirAdFactory {
 public:
  /// The `count` of an advert offer.
  static constexpr int kAdvertCount = -11;

  static ElixirAdFactory& getInstance();

  /// Empty when there is no such offer just now. Either way it forgets the last advert.
  Ref<Elixir> makeElixirOffer(ElixirType elixirType);

  bool IsAdAvailable() const;
  void playAdd();
  /// From `playAdd` until the advert is finished, skipped or has failed.
  bool IsAdPlaying() const { return adPlaying; }
  /// Whether the last advert was watched to its end.
  bool adShown() const { return adResult; }

 private:
  ElixirAdFactory();

  void ShowRewardedVideo();
  void HandleShowResult(host::AdvertResult result);

  Ref<Elixir> elixirChosen;
  bool adPlaying = false;
  bool adResult = false;
  int adsShown = 0;
};

/// Offers for diamonds.
class ElixirDiamondFactory {
 public:
  static ElixirDiamondFactory& getInstance();

  /// Empty when a player with so many diamonds cannot pay it, except for a tournament's unlocking.
  Ref<Elixir> makeElixirOffer(int diamond, ElixirType elixirType);

 private:
  ElixirDiamondFactory() = default;

  Ref<Elixir> elixirChosen;
};
