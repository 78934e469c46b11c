/*
 * Asks the server to pay an achievement over whichever transport is in use, then lets `Claim`
 * judge the answer the same way for all of them.
 */
#include "net/calls/achievement_calls.h"

#include "chests/model/reward.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD::CallRest() { Claim(ApiRest::claimAchievement(achievementId)); }

void SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD::CallServerOld() { Claim(ApiServerOld::claimAchievement(achievementId)); }

void SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD::CallServer() { Claim(ApiServer::claimAchievement(achievementId)); }

void SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD::Claim(const Ref<MRequest<Reward>>& request) {
  Send(request, [this](auto& request) {
    const Ref<Reward> paid = request.getParram();
    // Both records are tested for null before their ids are compared, so a missing one on either
    // side is a refusal.
    if (!paid || !reward || paid->getId() != reward->getId()) return Refused(request.getMessage());
    CallDone(paid, request.getMessage());
  });
}
