// The calls that confirm a chest's unlocking and each prize taken out of it, and the daily track's claims.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class ChestBase;
class Reward;

/// Books the keys or the diamonds that opened a slot chest at once.
class SERVER_EVENT_CHEST_EARLY_OPEN final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_CHEST_EARLY_OPEN(std::string slotId, bool outcome, bool keys)
      : AMServerCallBoolEvent(outcome), slotId(std::move(slotId)), keys(keys) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  /// The queue, "0" to "3", not the chest's id.
  std::string slotId;
  bool keys;
};

/// Has the server hand over one row of a chest. The answer must name the prize that the client already credited.
class SERVER_EVENT_CHEST_ACCEPT_ITEM final : public AmServerCallEvent {
 public:
  SERVER_EVENT_CHEST_ACCEPT_ITEM(Ref<ChestBase> chest, int row, Ref<Reward> reward)
      : chest(std::move(chest)), row(row), reward(std::move(reward)) {}

 private:
  void ScriptedEvent() override;
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  template <class Api>
  Ref<MRequest<Reward>> Request() const;
  void Accept(const Ref<MRequest<Reward>>& request);
  void onSuccess(MRequest<Reward>& request);

  Ref<ChestBase> chest;
  int row;
  /// An emptied row sends nothing.
  Ref<Reward> reward;
};

/// The start of a timed opening. Only the socket transports know this operation.
class SERVER_EVENT_START_CHEST_OPENING final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_START_CHEST_OPENING(std::string slotId, bool outcome)
      : AMServerCallBoolEvent(outcome), slotId(std::move(slotId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string slotId;
};

/// Claims one day of the daily track; the answer is the prize given.
class SERVER_EVENT_DAILY_REWARD_USE final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_DAILY_REWARD_USE(std::string itemId) : itemId(std::move(itemId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string itemId;
};
