#include "net/calls/particle_purchase_calls.h"

#include "framework/entities/button.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_BUY_PARTICLES::CallRest() { Confirm(ApiRest::buyValute(type, cost, isAd)); }
// The currency line cannot say that an advert paid, and the server would take the diamonds: such a purchase goes
// over REST, as the daily track's claims do.
void SERVER_EVENT_BUY_PARTICLES::CallServerOld() { isAd ? CallRest() : Confirm(ApiServerOld::buyValute(type, cost)); }

void SERVER_EVENT_BUY_PARTICLES::CallServer() { isAd ? CallRest() : Confirm(ApiServer::buyValute(type, cost)); }

void SERVER_EVENT_BUY_PARTICLES::onSuccess(MRequest<bool>& request) {
  CheckCondition(request.getResponse());
  MButton::EnableEvents();
}

void SERVER_EVENT_BUY_VALUTES::CallRest() { Confirm(ApiRest::buyValutes(sparkAmount, dropAmount, leafAmount, isAd)); }
void SERVER_EVENT_BUY_VALUTES::CallServerOld() {
  Confirm(ApiServerOld::buyValutes(sparkAmount, dropAmount, leafAmount, isAd));
}

void SERVER_EVENT_BUY_VALUTES::CallServer() {
  Confirm(ApiServer::buyValutes(sparkAmount, dropAmount, leafAmount, isAd));
}
