/*
 * Takes a call from its start to its finished state: `CallByTransport` picks the request for the
 * transport in use, the failure paths mark the call as failed, and a routine that awaits the
 * outcome goes on once `finished` is true.
 */
#include "net/calls/server_call.h"

#include "framework/events/coroutine.h"
#include "net/hooks.h"
#include "net/network_manager.h"

void ServerCall::Outcome::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
  const auto isFinished = [](const void* awaited) { return static_cast<const ServerCall*>(awaited)->finished; };
  host::Wait{.test = isFinished, .condition = call}.await_suspend(routine);
}

ServerCall::Outcome ServerCall::Run() {
  Start();
  return Finished();
}

void ServerCall::Fail() {
  // Set before the call finishes, since a waiting routine reads this flag as its result when it
  // resumes.
  failed = true;
  FinishAfterFailure();
}

void ServerCall::Refused(const std::string& message) {
  ReportRefusal(message);
  Fail();
}

void ServerCall::RequestFailed(int fontSize) {
  const bool reloading = ReportFailedRequest(fontSize);
  if (!reloading) Fail();
}

void ServerCall::FailIfThrows(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Fail();
    throw;
  }
}

void ServerCall::CallByTransport() {
  const NetworkManager& network = NetworkManager::Instance();
  if (network.REST()) {
    FailIfThrows([this] { CallRest(); });
  } else if (network.SOCKET()) {
    FailIfThrows([this] { CallServer(); });
  } else {
    FailIfThrows([this] { CallServerOld(); });
  }
}
