#include "net/calls/chest_calls.h"

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "net/rest/api_rest.h"

void SERVER_EVENT_CHEST_EARLY_OPEN::CallRest() {
  Confirm(keys ? ApiRest::unlockWithKeys(slotId) : ApiRest::unlockWithDiamonds(slotId));
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::ScriptedEvent() {
  if (!reward) return CallDone();
  AmServerCallEvent::ScriptedEvent();
}

void SERVER_EVENT_CHEST_ACCEPT_ITEM::CallRest() {
  // Free and medal chests are named by their id, slot chests by their queue.
  Ref<MRequest<Reward>> request;
  if (chest->isMedal()) {
    request = ApiRest::getItemMedalChest(chest->getId(), row);
  } else if (chest->isFree()) {
    request = ApiRest::getItemFreeChest(chest->getId(), row);
  } else {
    request = ApiRest::acceptItem(chest->getSlotId(), row);
  }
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

void SERVER_EVENT_DAILY_REWARD_USE::CallRest() { Fetch(ApiRest::claimDailyReward(itemId)); }
