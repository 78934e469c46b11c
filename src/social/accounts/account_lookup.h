// Server calls that ask about the account of the stored player id.
#pragma once

#include <functional>

#include "net/calls/call_bases.h"

class Player;

/// `Condition` tells whether the account exists, and `Message` names the server that holds it.
class SERVER_EVENT_PLAYER_EXISTS final : public AmServerCheckEvent {
 public:
  SERVER_EVENT_PLAYER_EXISTS() = default;
  /// `givingUp` runs before a failure is shown and reloads, as a reload fetches the stored identity.
  explicit SERVER_EVENT_PLAYER_EXISTS(std::function<void()> givingUp) : givingUp(std::move(givingUp)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void AskSocket(const Ref<MRequest<bool>>& request);

  std::function<void()> givingUp;
};

/// Hands the account's `Player` to the caller, to be looked at. The cache stays as it is.
class SERVER_EVENT_RETURN_PLAYER final : public AmServerDependantCall {
 public:
  SERVER_EVENT_RETURN_PLAYER() = default;
  /// As for the look-up.
  explicit SERVER_EVENT_RETURN_PLAYER(std::function<void()> givingUp) : givingUp(std::move(givingUp)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Ask(const Ref<MRequest<Player>>& request);

  std::function<void()> givingUp;
};
