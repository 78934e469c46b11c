#include "net/calls/shop_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "domain/constants/valute.h"
#include "framework/entities/button.h"
#include "net/rest/api_rest.h"
#include "shop/model/shop_reward.h"

namespace shop_calls {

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

}  // namespace shop_calls

namespace {

constexpr const char* kNotForSale = "This cannot be bought";

}  // namespace

void SERVER_EVENT_BUY_CHEST::CallRest() { Fetch(ApiRest::buyChest(chest->getType())); }

SERVER_EVENT_SHOP_BUY_ITEM::SERVER_EVENT_SHOP_BUY_ITEM(const Ref<ShopReward>& shopReward, bool outcome)
    : AMServerCallBoolEvent(outcome), reward(shopReward->getReward()), price(shopReward->getPrice()) {}

void SERVER_EVENT_SHOP_BUY_ITEM::CallRest() {
  // A kind with no request would leave its purchase waiting for good; it is refused instead.
  if (const auto request = shop_calls::BuyRequest(*reward, *price)) return Confirm(request);
  Refused(kNotForSale);
}

void SERVER_EVENT_BUY_PARTICLE_BUNDLE::CallRest() { Confirm(ApiRest::buyParticleBundle(belt, index)); }

void SERVER_EVENT_SHOP_BUY::CallRest() {
  if (const auto request = shop_calls::BuyRequest(*shopReward->getReward(), *shopReward->getPrice())) {
    return Confirm(request);
  }
  // Currencies in particles, keys or medals have a form only over the socket transport.
  MButton::EnableEvents();
  Refused(kNotForSale);
}

void SERVER_EVENT_SHOP_BUY::onSuccess(MRequest<bool>& request) {
  CheckCondition(request.getResponse());
  MButton::EnableEvents();
}

void SERVER_EVENT_REDEEM_CLAIM_CHEST::CallRest() { Fetch(ApiRest::redeemChest(chestType)); }
