// The calls that confirm the shop's purchases in particles and diamonds, and those of redeem codes.
#pragma once

#include <string>
#include <vector>

#include "net/calls/call_bases.h"

class Chest;
class Reward;
class ShopReward;
class Valute;

/// Its result is the bought chest with its contents. The free and the advert chest are bought the same way.
class SERVER_EVENT_BUY_CHEST final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_BUY_CHEST(Ref<Chest> chest) : chest(std::move(chest)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Chest> chest;
};

/// A move, a fighter, a skin or an elixir of the daily items, in particles or diamonds.
class SERVER_EVENT_SHOP_BUY_ITEM final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_SHOP_BUY_ITEM(const Ref<ShopReward>& shopReward, bool outcome);

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Buy(const Ref<MRequest<bool>>& request);

  Ref<Reward> reward;
  Ref<Valute> price;
};

/// `index` is the bundle's place in the shop's particle section.
class SERVER_EVENT_BUY_PARTICLE_BUNDLE final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_BUY_PARTICLE_BUNDLE(std::string belt, int index)
      : AMServerCallBoolEvent(true), belt(std::move(belt)), index(index) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string belt;
  int index;
};

/// The same purchase as `SERVER_EVENT_SHOP_BUY_ITEM`, which also gives the screens their taps back.
class SERVER_EVENT_SHOP_BUY final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_SHOP_BUY(Ref<ShopReward> shopReward, bool outcome)
      : AMServerCallBoolEvent(outcome), shopReward(std::move(shopReward)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Buy(const Ref<MRequest<bool>>& request);
  void onSuccess(MRequest<bool>& request) override;

  Ref<ShopReward> shopReward;
};

/// Its result is the chest that a redeemed code or a daily reward has given.
class SERVER_EVENT_REDEEM_CLAIM_CHEST final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_REDEEM_CLAIM_CHEST(std::string chestType) : chestType(std::move(chestType)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string chestType;
};

namespace shop_calls {

/// The request that buys a reward of the daily items at that price; none for a kind that the shop does not sell.
Ref<MRequest<bool>> BuyRequest(const Reward& reward, const Valute& price);
/// The same over a socket transport, with the builders of `Api`.
template <class Api>
Ref<MRequest<bool>> SocketBuyRequest(const Reward& reward, const Valute& price);

}  // namespace shop_calls
