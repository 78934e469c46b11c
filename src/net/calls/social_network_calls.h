// What the server is told about the player's account on the social network.
#pragma once

#include "net/calls/call_bases.h"
#include "social/model/facebook_user.h"

/// Links the user to the player. The server answers true.
class SERVER_EVENT_FB_CONNECT final : public AMServerCallBoolEvent {
 public:
  explicit SERVER_EVENT_FB_CONNECT(FacebookUser fbUser) : AMServerCallBoolEvent(true), fbUser(std::move(fbUser)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  FacebookUser fbUser;
};
