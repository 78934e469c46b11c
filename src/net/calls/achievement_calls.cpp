#include "net/calls/achievement_calls.h"

#include "chests/model/reward.h"
#include "net/rest/api_rest.h"

void SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD::CallRest() {
  Send(ApiRest::claimAchievement(achievementId), [this](auto& request) {
    const Ref<Reward> paid = request.getParram();
    if (!paid || !reward || paid->getId() != reward->getId()) return Refused(request.getMessage());
    CallDone(paid, request.getMessage());
  });
}
