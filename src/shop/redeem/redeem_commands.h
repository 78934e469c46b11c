// Checking a redeem code, sending it, and handing out what it gives.
#pragma once

#include <vector>

#include "framework/command_kit.h"
#include "net/calls/call_bases.h"

class Chest;
class PRedeem;
class PromoCode;
class Reward;
template <class T>
class ItemCollection;

/// Runs at every end of editing. Too short a code, or one tried before in this run, costs a try without a request.
class EVENT_REDEEM_VALIDATE final : public AMScriptableEvent {
 public:
  EVENT_REDEEM_VALIDATE(Ref<PRedeem> redeem, Ref<PromoCode> code);

 private:
  void ScriptedEvent() override;

  WeakRef<PRedeem> redeem;
  Ref<PromoCode> code;
  Ref<AMScriptableEvent> invalid_code;
};

/// An empty answer, or none at all, costs a try and is remembered as tried.
class SERVER_EVENT_REDEEM final : public AmServerDependantCall {
 public:
  SERVER_EVENT_REDEEM(Ref<PRedeem> redeem, Ref<PromoCode> code) : redeem(std::move(redeem)), code(std::move(code)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  /// Over the sockets an empty answer shows the server's message, and over REST its own.
  void Ask(const Ref<MRequest<ItemCollection<Reward>>>& request, bool showsServerMessage);
  Routine iOpenClaim(Ref<ItemCollection<Reward>> rewards, std::string message, float messageY);
  void Reject(const std::string& message, int size, float y);

  Ref<PRedeem> redeem;
  Ref<PromoCode> code;
};

/// A chest among the rewards is asked for and opened at once; the other rewards are credited here.
class EVENT_REDEEM_CLAIM final : public AMScriptablePipeline {
 public:
  EVENT_REDEEM_CLAIM(Ref<PRedeem> redeem, Ref<PromoCode> code, std::vector<Ref<Reward>> redeemedReward);

  /// The first chest of the rewards, which the server is asked for; empty when there is none.
  const Ref<Reward>& ChestReward() const { return chestReward; }
  /// What the screen shows while the server answers: of the chest's type up to its first "_".
  const Ref<Chest>& DisplayChest() const { return chest; }

 private:
  Routine iPipeline() override;
  void Credit(const std::vector<Ref<Reward>>& rewards);

  Ref<PRedeem> redeem;
  Ref<PromoCode> code;
  std::vector<Ref<Reward>> redeemedReward;
  Ref<Reward> chestReward;
  Ref<Chest> chest;
};
