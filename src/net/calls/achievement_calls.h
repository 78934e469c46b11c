// The call that has the server pay an achievement's reward, which the client has paid already.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class Reward;

/// Succeeds when the server answers with the reward expected; any other answer is a refusal, which reloads.
class SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD final : public AmServerDependantCall {
 public:
  SERVER_EVENT_CLAIM_ACHIEVEMENT_REWARD(std::string achievementId, Ref<Reward> reward)
      : achievementId(std::move(achievementId)), reward(std::move(reward)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Claim(const Ref<MRequest<Reward>>& request);

  std::string achievementId;
  Ref<Reward> reward;
};
