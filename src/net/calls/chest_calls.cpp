#include "net/calls/chest_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_CHEST_EARLY_OPEN::CallRest() {
  Confirm(keys ? ApiRest::unlockWithKeys(slotId) : ApiRest::unlockWithDiamonds(slotId));
}

void SERVER_EVENT_CHEST_EARLY_OPEN::CallServerOld() {
  Confirm(keys ? ApiServerOld::unlockWithKeys(slotId) : ApiServerOld::unlockWithDiamonds(slotId));
}

void SERVER_EVENT_CHEST_EARLY_OPEN::CallServer() {
  Confirm(keys ? ApiServer::unlockWithKeys(slotId) : ApiServer::unlockWithDiamonds(slotId));
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::ScriptedEvent() {
  if (!reward) return CallDone();
  AmServerCallEvent::ScriptedEvent();
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::CallRest() { Accept(Request<ApiRest>()); }

void SERVER_EVENT_CHEST_ACCEPT_ITEM::CallServerOld() { Accept(Request<ApiServerOld>()); }

void SERVER_EVENT_CHEST_ACCEPT_ITEM::CallServer() { Accept(Request<ApiServer>()); }

template <class Api>
Ref<MRequest<Reward>> SERVER_EVENT_CHEST_ACCEPT_ITEM::Request() const {
  // Free and medal chests are named by their id, slot chests by their queue.
  if (chest->isMedal()) return Api::getItemMedalChest(chest->getId(), row);
  if (chest->isFree()) return Api::getItemFreeChest(chest->getId(), row);
  return Api::acceptItem(chest->getSlotId(), row);
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::Accept(const Ref<MRequest<Reward>>& request) {
  Send(request, [this](MRequest<Reward>& answered) { onSuccess(answered); });
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::onSuccess(MRequest<Reward>& request) {
  const Ref<Reward> given = request.getParram();
  if (given && given->getId() == reward->getId()) return CallDone();
  Refused(request.getMessage());
}

void SERVER_EVENT_START_CHEST_OPENING::CallRest() {
  // Over REST there is nothing to send, so the call is refused rather than left waiting for ever; the reload that
  // follows gives the chest back the server's state.
  Refused("Timed opening is not available.");
}

void SERVER_EVENT_START_CHEST_OPENING::CallServerOld() { Confirm(ApiServerOld::startChestChanneling(slotId)); }

void SERVER_EVENT_START_CHEST_OPENING::CallServer() { Confirm(ApiServer::startChestChanneling(slotId)); }

void SERVER_EVENT_DAILY_REWARD_USE::CallRest() { Fetch(ApiRest::claimDailyReward(itemId)); }

// The socket transports have no claim of a day, so it goes to "dailyreward/use" in every mode.
void SERVER_EVENT_DAILY_REWARD_USE::CallServerOld() { CallRest(); }

void SERVER_EVENT_DAILY_REWARD_USE::CallServer() { CallRest(); }
