// What the server is asked before the player's data is touched.
#pragma once

#include "net/calls/call_bases.h"

/// Whether the server is up. It leaves its verdict in the splash's tip.
class SERVER_EVENT_CHECK_STATUS final : public AmServerDependantCall {
 public:
  bool OK() const { return ok; }

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Ping(const Ref<MRequest<bool>>& request);
  Routine iCallServerOld();

  bool ok = false;
};

/// Despite its name, `Condition` is true when this version may go on, and false when it must be updated.
class SERVER_EVENT_NEEDS_UPDATE final : public AmServerCheckEvent {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};
