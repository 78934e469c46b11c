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

void AMServerCallBoolEvent::ScriptedEvent() {
  const NetworkManager& network = NetworkManager::Instance();
  if (network.CallServer && !network.REST()) {
    MCoroutine::Instance().Init(iInitCall());
  } else {
    AmServerCallEvent::ScriptedEvent();
  }
}

Routine AMServerCallBoolEvent::iInitCall() {
  CallServerOld();
  const bool answered = co_await Finished();
  if (answered) CheckCondition(response);
}

void AMServerCallBoolEvent::Confirm(const Ref<MRequest<bool>>& request) {
  Send(request, [this](MRequest<bool>& answered) { onSuccess(answered); });
}

void AMServerCallBoolEvent::CallDone(Ref<ApiResponse<bool>> answer) {
  response = std::move(answer);
  CallDone();
}

void AMServerCallBoolEvent::CheckCondition(const Ref<ApiResponse<bool>>& answer) {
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
  AmServerDependantCall::CallDone(nullptr, std::move(newMessage));
}

void AmServerDependantThreadCall::ExecuteOnThread() {
  if (!NetworkManager::Instance().REST()) {
    Fail();
    CallDone();
    // TODO(socket): load the bundles over the socket transports
    throw NotImplementedException("Loading a bundle over a socket");
  }
  PrepareRequest();
  AmScriptableThreadEvent::ExecuteOnThread();
}
