/*
 * Sends the shop's purchases and the redeeming of chests, with one override for each transport in
 * each call. The two calls that bring a chest hand their request to `Fetch`; the others expect a
 * bool and go through `Confirm`. The two purchases of a reward first turn its kind into a request
 * with the helpers in `shop_calls`, and a kind without a request ends in a refusal.
 */
#include "net/calls/shop_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "domain/constants/valute.h"
#include "framework/entities/button.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"
#include "shop/model/shop_reward.h"

namespace shop_calls {

// Tests the kinds in turn and takes the first that matches; both forms of ability share one
// request. The REST builders get the diamond flag beside the currency's name, so the name goes out
// just as `price` gives it.
Ref<MRequest<bool>> BuyRequest(const Reward& reward, const Valute& price) {
  const std::string& id = reward.getId();
  const std::string& valute = price.getValute();
  const bool isDiamond = price.isDiamond();
  if (reward.isCharacter()) return ApiRest::buyCharacter(id, valute, isDiamond);
  if (reward.isElixir()) return ApiRest::buyElixir(id, valute, isDiamond);
  if (reward.isSkin()) return ApiRest::buySkin(id, valute, isDiamond);
  if (reward.isAbilityBase() || reward.isAbilityCard()) return ApiRest::buyAbility(id, valute, isDiamond);
  return nullptr;
}

// The kinds are tested in the order of `BuyRequest`, and null again means that none matched. These
// builders take no diamond flag, so the name alone must carry the currency.
template <class Api>
Ref<MRequest<bool>> SocketBuyRequest(const Reward& reward, const Valute& price) {
  const std::string& id = reward.getId();
  // The socket transports name the currency itself, diamonds included.
  const std::string valute = price.isDiamond() ? "diamond" : price.getValute();
  if (reward.isCharacter()) return Api::buyCharacter(id, valute);
  if (reward.isElixir()) return Api::buyElixir(id, valute);
  if (reward.isSkin()) return Api::buySkin(id, valute);
  if (reward.isAbilityBase() || reward.isAbilityCard()) return Api::buyAbility(id, valute);
  return nullptr;
}

// The template's body stands in this source file, so each socket API needs its instantiation here;
// a use with another `Api` elsewhere would not link.
template Ref<MRequest<bool>> SocketBuyRequest<ApiServerOld>(const Reward&, const Valute&);
template Ref<MRequest<bool>> SocketBuyRequest<ApiServer>(const Reward&, const Valute&);

}  // namespace shop_calls

namespace {

constexpr const char* kNotForSale = "This cannot be bought";

}  // namespace

void SERVER_EVENT_BUY_CHEST::CallRest() { Fetch(ApiRest::buyChest(chest->getType())); }

void SERVER_EVENT_BUY_CHEST::CallServerOld() { Fetch(ApiServerOld::buyChest(chest->getType())); }

void SERVER_EVENT_BUY_CHEST::CallServer() { Fetch(ApiServer::buyChest(chest->getType())); }

// Takes the reward and the price out of the shop's entry at once and does not keep the entry,
// which must not be null.
SERVER_EVENT_SHOP_BUY_ITEM::SERVER_EVENT_SHOP_BUY_ITEM(const Ref<ShopReward>& shopReward, bool outcome)
    : AMServerCallBoolEvent(outcome), reward(shopReward->getReward()), price(shopReward->getPrice()) {}

void SERVER_EVENT_SHOP_BUY_ITEM::CallRest() { Buy(shop_calls::BuyRequest(*reward, *price)); }

void SERVER_EVENT_SHOP_BUY_ITEM::CallServerOld() { Buy(shop_calls::SocketBuyRequest<ApiServerOld>(*reward, *price)); }

void SERVER_EVENT_SHOP_BUY_ITEM::CallServer() { Buy(shop_calls::SocketBuyRequest<ApiServer>(*reward, *price)); }

void SERVER_EVENT_SHOP_BUY_ITEM::Buy(const Ref<MRequest<bool>>& request) {
  // A kind with no request would leave its purchase waiting for good; it is refused instead.
  if (request) return Confirm(request);
  Refused(kNotForSale);
}

void SERVER_EVENT_BUY_PARTICLE_BUNDLE::CallRest() { Confirm(ApiRest::buyParticleBundle(belt, index)); }

void SERVER_EVENT_BUY_PARTICLE_BUNDLE::CallServerOld() { Confirm(ApiServerOld::buyParticleBundle(belt, index)); }

void SERVER_EVENT_BUY_PARTICLE_BUNDLE::CallServer() { Confirm(ApiServer::buyParticleBundle(belt, index)); }

// Unlike `SERVER_EVENT_SHOP_BUY_ITEM`, this call keeps the whole entry and reads its reward and
// price only when the request is built.
void SERVER_EVENT_SHOP_BUY::CallRest() {
  Buy(shop_calls::BuyRequest(*shopReward->getReward(), *shopReward->getPrice()));
}

void SERVER_EVENT_SHOP_BUY::CallServerOld() {
  Buy(shop_calls::SocketBuyRequest<ApiServerOld>(*shopReward->getReward(), *shopReward->getPrice()));
}

void SERVER_EVENT_SHOP_BUY::CallServer() {
  Buy(shop_calls::SocketBuyRequest<ApiServer>(*shopReward->getReward(), *shopReward->getPrice()));
}

// A refusal does not pass through `onSuccess`, so the taps have to be given back on this path as
// well.
void SERVER_EVENT_SHOP_BUY::Buy(const Ref<MRequest<bool>>& request) {
  if (request) return Confirm(request);
  // Currencies in particles, keys or medals have a form only over the socket transport.
  MButton::EnableEvents();
  Refused(kNotForSale);
}

// As an override it must hand the answer to `CheckCondition` itself before it gives the taps back.
void SERVER_EVENT_SHOP_BUY::onSuccess(MRequest<bool>& request) {
  CheckCondition(request.getResponse());
  MButton::EnableEvents();
}

void SERVER_EVENT_REDEEM_CLAIM_CHEST::CallRest() { Fetch(ApiRest::redeemChest(chestType)); }

void SERVER_EVENT_REDEEM_CLAIM_CHEST::CallServerOld() { Fetch(ApiServerOld::redeemChest(chestType)); }

void SERVER_EVENT_REDEEM_CLAIM_CHEST::CallServer() { Fetch(ApiServer::redeemChest(chestType)); }
