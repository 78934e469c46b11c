// Loads the player's whole state with one request.
#pragma once

#include "net/calls/call_bases.h"

class PlayerInit;

/// Needs the player in the cache. When it fails, it shows nothing and the cache is as it was.
class SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS final : public AmServerDependantThreadCall {
 public:
  void CallBack() override;

 private:
  void PrepareRequest() override;
  void CallRest() override { CallServerOptimized(); }
  void CallServerOptimized();
  void onSuccess(const Ref<PlayerInit>& bundle);
  /// Loads the same as the bundle, one record after the other.
  void CallSockets() override;
  Routine iCallServerOld();

  Ref<MRequest<PlayerInit>> request;
};
