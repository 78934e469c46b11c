/*
 * Decides whether a server call is sent, over which transport, and when it counts as done.
 * Confirmations pass from `Confirm` through `CheckCondition` to either `CallDone` or `Refused`.
 * Calls with a result store it first and finish afterwards, so that a caller finds it in place.
 */
#include "net/calls/call_bases.h"

#include "framework/events/coroutine.h"
#include "net/network_manager.h"

void AmServerCallEvent::ScriptedEvent() {
  if (NetworkManager::Instance().CallServer) {
    CallByTransport();
  } else {
    CallDone();
  }
}

// In both socket modes a confirmation travels over the line protocol; its answer runs the outcome check like REST's.
void AMServerCallBoolEvent::ScriptedEvent() {
  const NetworkManager& network = NetworkManager::Instance();
  if (network.CallServer && !network.REST()) {
    // An exception thrown while the request is being built fails the call here.
    FailIfThrows([this] { CallServerOld(); });
  } else {
    AmServerCallEvent::ScriptedEvent();
  }
}

void AMServerCallBoolEvent::Confirm(const Ref<MRequest<bool>>& request) {
  Send(request, [this](MRequest<bool>& answered) { onSuccess(answered); });
}

void AMServerCallBoolEvent::CallDone(Ref<ApiResponse<bool>> answer) {
  response = std::move(answer);
  CallDone();
}

void AMServerCallBoolEvent::CheckCondition(const Ref<ApiResponse<bool>>& answer) {
  // No answer is never taken for a false one: even when `outcome` is false, a null answer is
  // refused.
  if (answer && answer->getParram() == outcome) {
    CallDone();
  } else {
    Refused(answer ? answer->getMessage() : "");
  }
}

void ServerCallWithResult::CallDone(Ref<BaseObject> response) {
  serverResponse = std::move(response);
  CallDone();
}

void ServerCallWithResult::CallDone(Ref<BaseObject> response, std::string newMessage) {
  message = std::move(newMessage);
  CallDone(std::move(response));
}

void AmServerCheckEvent::CallDone(bool value, std::string newMessage) {
  condition = value;
  // The qualified name is needed because this class's own `CallDone` hides the inherited ones. The
  // record stays null; the answer is in `condition`.
  AmServerDependantCall::CallDone(nullptr, std::move(newMessage));
}

void AmServerDependantThreadCall::ExecuteOnThread() {
  // The socket transports load a bundle record by record, on the main thread.
  if (!NetworkManager::Instance().REST()) return CallSockets();
  PrepareRequest();
  AmScriptableThreadEvent::ExecuteOnThread();
}
