// Server calls that ask about the account of the stored player id.
#pragma once

#include "net/calls/call_bases.h"

class Player;

/// `Condition` tells whether the account exists, and `Message` names the server that holds it.
class SERVER_EVENT_PLAYER_EXISTS final : public AmServerCheckEvent {
 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void AskSocket(const Ref<MRequest<bool>>& request);
};

/// Hands the account's `Player` to the caller, to be looked at. The cache stays as it is.
class SERVER_EVENT_RETURN_PLAYER final : public AmServerDependantCall {
 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Ask(const Ref<MRequest<Player>>& request);
};
