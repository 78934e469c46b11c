#include "net/calls/particle_purchase_calls.h"

#include "framework/entities/button.h"
#include "net/rest/api_rest.h"

void SERVER_EVENT_BUY_PARTICLES::CallRest() { Confirm(ApiRest::buyValute(type, cost, isAd)); }

void SERVER_EVENT_BUY_PARTICLES::onSuccess(MRequest<bool>& request) {
  CheckCondition(request.getResponse());
  MButton::EnableEvents();
}

void SERVER_EVENT_BUY_VALUTES::CallRest() { Confirm(ApiRest::buyValutes(sparkAmount, dropAmount, leafAmount, isAd)); }
