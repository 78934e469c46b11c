// The calls about the player's saved loadouts.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

/// Switches the active preset.
class SERVER_EVENT_CHANGE_PRESET final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_CHANGE_PRESET(std::string id, bool outcome) : AMServerCallBoolEvent(outcome), id(std::move(id)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string id;
};

/// No screen unlocks a preset yet; the call is ready for one.
class SERVER_EVENT_UNLOCK_PRESET final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_UNLOCK_PRESET(int id, bool outcome) : AMServerCallBoolEvent(outcome), id(id) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  /// The preset's number.
  int id;
};
