// The bases of the server calls. A call is its constructor and a `CallRest` of a few lines.
#pragma once

#include "domain/model/base_object.h"
#include "framework/events/scriptable_thread_event.h"
#include "net/calls/server_call.h"

/// A call that only tells when it is over. While server calls are switched off, it is over at once.
class AmServerCallEvent : public AMScriptableEvent, public ServerCall {
 protected:
  void ScriptedEvent() override;

 private:
  AMScriptableEvent& AsCommand() final { return *this; }
};

/// Has the server confirm a change that the client has made already. Any other answer than `outcome` is a refusal.
///
///     void CallRest() override { Confirm(ApiRest::enchantBlock()); }
class AMServerCallBoolEvent : public AmServerCallEvent {
 public:
  explicit AMServerCallBoolEvent(bool outcome) : outcome(outcome) {}

 protected:
  void ScriptedEvent() override;

  /// Sends the request with `onSuccess` as its only action. A socket request is an `MRequest` too, so one `onSuccess`
  /// serves every transport.
  void Confirm(const Ref<MRequest<bool>>& request);
  virtual void onSuccess(MRequest<bool>& request) { CheckCondition(request.getResponse()); }

  using ServerCall::CallDone;
  void CallDone(Ref<ApiResponse<bool>> answer);
  void CheckCondition(const Ref<ApiResponse<bool>>& answer);

  const bool outcome;
  Ref<ApiResponse<bool>> response;
};

/// What a call hands to its caller.
class ServerCallWithResult : public ServerCall {
 public:
  const Ref<BaseObject>& ServerResponse() const { return serverResponse; }
  const std::string& Message() const { return message; }

 protected:
  using ServerCall::CallDone;
  void CallDone(Ref<BaseObject> response);
  void CallDone(Ref<BaseObject> response, std::string newMessage);

 private:
  Ref<BaseObject> serverResponse;
  std::string message;
};

/// A call whose caller needs the answer, so it is sent even while server calls are switched off.
///
///     void CallRest() override { Fetch(ApiRest::buyChest(type)); }
class AmServerDependantCall : public AMScriptableEvent, public ServerCallWithResult {
 protected:
  void ScriptedEvent() override { CallByTransport(); }

  /// Hands the answer's record and message to the caller. An answer without a record is a refusal.
  template <class T>
  void Fetch(const Ref<MRequest<T>>& request) {
    Send(request, [this](MRequest<T>& answered) {
      if (!answered.getParram()) return Refused(answered.getMessage());
      CallDone(answered.getParram(), answered.getMessage());
    });
  }

 private:
  AMScriptableEvent& AsCommand() final { return *this; }
};

/// A question that the server answers with yes or no. `Condition` means nothing when the call failed.
class AmServerCheckEvent : public AmServerDependantCall {
 public:
  bool Condition() const { return condition; }

 protected:
  void CallDone(bool value, std::string newMessage = "");

 private:
  bool condition = false;
};

/// A call that is sent from a background thread. Start it with `Run` or `ExecuteOnThread`. Its success action ends with
/// `ThreadDone`, and its `CallBack`, which also follows a failure, with `CallDone`.
class AmServerDependantThreadCall : public AmScriptableThreadEvent, public ServerCallWithResult {
 public:
  void ExecuteOnThread() override;

 protected:
  /// Builds the request on the main thread, where the cache may be read. `CallRest` then only sends it.
  virtual void PrepareRequest() = 0;
  void ScriptedEvent() override { CallRest(); }
  /// Over either socket transport the bundle comes record by record, on the main thread. It ends with `CallBack`,
  /// after a failure too.
  virtual void CallSockets() = 0;
  void CallServerOld() final { CallSockets(); }
  void CallServer() final { CallSockets(); }

 private:
  AMScriptableEvent& AsCommand() final { return *this; }
  void Start() final { ExecuteOnThread(); }
  void FinishAfterFailure() final { ThreadDone(); }
};
