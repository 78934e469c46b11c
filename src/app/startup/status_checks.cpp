/*
 * Asks a server whether it is up and whether this version may go on, with one override per
 * transport. The REST and newer server status checks share one ping, while the older one opens a
 * connection instead. Whichever way it goes, the status check sets or clears the splash's tip and
 * then finishes the call, so its verdict is read from OK().
 */
#include "app/startup/status_checks.h"

#include "app/startup/splash_screen.h"
#include "domain/constants/constants.h"
#include "framework/events/coroutine.h"
#include "net/call_kit.h"
#include "net/network_manager.h"
#include "net/socket/socket_api.h"

void SERVER_EVENT_CHECK_STATUS::CallRest() { Ping(ApiRest::ping()); }

void SERVER_EVENT_CHECK_STATUS::Ping(const Ref<MRequest<bool>>& request) {
  // Any answer shows that the server is up, whatever it says.
  const auto answered = [this](auto&) {
    Splash().ClearTip();
    // Set before CallDone, so that whatever runs on completion already reads the final verdict.
    ok = true;
    CallDone();
  };
  const auto unanswered = [this](auto&) {
    Splash().SetServerDownTip();
    CallDone();
  };
  // The verdict stays false here, and the tip is the server's own message.
  const auto inMaintenance = [this](auto& request) {
    Splash().SetTip(request.getMessage());
    CallDone();
  };
  Send(request, answered, unanswered, inMaintenance);
}

// The line protocol has no ping: the status check opens the link to the chosen server instead.
void SERVER_EVENT_CHECK_STATUS::CallServerOld() { MCoroutine::Instance().Init(iCallServerOld()); }

Routine SERVER_EVENT_CHECK_STATUS::iCallServerOld() {
  ok = NetworkManager::Instance().Connect(false);
  if (ok) {
    Splash().ClearTip();
  } else {
    Splash().SetServerDownTip();
    MDebug::Log("FAILED TO CONNECT");
  }
  CallDone();
  co_await NextFrame();
}

void SERVER_EVENT_CHECK_STATUS::CallServer() { Ping(ApiServer::ping()); }

void SERVER_EVENT_NEEDS_UPDATE::CallRest() {
  Send(ApiRest::needsUpdate(CONSTANTS::VERSION), [this](auto& request) {
    // An answer without a value fails the call instead of passing for a yes or a no.
    if (!request.hasParram()) return Fail();
    CallDone(request.getParram());
  });
}

void SERVER_EVENT_NEEDS_UPDATE::CallServerOld() {
  Send(ApiServerOld::needsUpdate(CONSTANTS::VERSION), [this](auto& request) {
    if (!request.hasParram()) return Fail();
    CallDone(request.getParram());
  });
}

void SERVER_EVENT_NEEDS_UPDATE::CallServer() {
  Send(ApiServer::needsUpdate(CONSTANTS::VERSION), [this](auto& request) {
    if (!request.hasParram()) return Fail();
    CallDone(request.getParram());
  });
}
