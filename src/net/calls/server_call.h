// What every server call has, whichever base it is built on.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"
#include "net/hooks.h"
#include "net/rest/request.h"

class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& what) : logic_error(what + " is not implemented") {}
};

/// A call is made for one use. From a routine:
///
///     const auto call = New<SERVER_EVENT_BUY_CHEST>(chest);
///     if (!co_await call->Run()) co_return;
///     Open(call->ServerResponse().To<Chest>());
///
/// Keep the local variable: g++ 12 miscompiles a routine that has `co_await` in a condition and no local at all.
///
/// It finishes as failed when the server refuses, when the answer is of no use, and when there is no answer before the
/// menus exist. It never finishes when maintenance covers the screen, or when the lack of an answer starts a reload,
/// which stops the waiting routine.
class ServerCall {
 public:
  /// Awaiting it gives whether the call succeeded. Like every wait, it lasts at least until the next frame.
  struct [[nodiscard]] Outcome {
    const ServerCall* call;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
    bool await_resume() const { return !call->CallFailed(); }
  };

  virtual ~ServerCall() = default;

  /// Starts the call in the way that its kind needs. Keep a reference to it while you wait.
  Outcome Run();
  /// For a call that was started earlier.
  Outcome Finished() const { return {this}; }

  bool CallFinished() const { return finished; }
  bool CallFailed() const { return failed; }

 protected:
  template <class T>
  using Action = std::type_identity_t<typename MRequest<T>::Action>;

  /// Builds the request and hands it to `Send`.
  virtual void CallRest() = 0;
  /// The same over the line protocol, with a request of `ApiServerOld`: the success action is the REST one.
  ///
  ///     void CallServerOld() override { Fetch(ApiServerOld::buyChest(type)); }
  virtual void CallServerOld() = 0;
  /// The same over the length-prefixed exchange, with a request of `ApiServer`.
  virtual void CallServer() = 0;

  /// The call is held until one of the actions has run, so they may capture `this`. Each must finish the call; if
  /// `onSuccess` throws instead, the call fails. Without `onFailure`, a failure ends in `RequestFailed`.
  template <class T>
  void Send(const Ref<MRequest<T>>& request, Action<T> onSuccess, Action<T> onFailure = nullptr,
            Action<T> inMaintenance = nullptr) {
    if (!onFailure) onFailure = [this](MRequest<T>& failed) { RequestFailed(failed.FailureFontSize()); };
    const auto succeed = [this, held = Ref(AsCommand()), onSuccess](MRequest<T>& answered) {
      FailIfThrows([&] { onSuccess(answered); });
    };
    request->SendRequst(succeed, std::move(onFailure), std::move(inMaintenance));
  }

  void CallDone() { finished = true; }
  /// Finishes as failed, and shows nothing.
  void Fail();
  /// Shows the server's message, reloads, and finishes as failed.
  void Refused(const std::string& message);
  /// Shows the general failure message and reloads; before the menus exist it finishes as failed instead.
  void RequestFailed(int fontSize = kFailureFontSize);

  /// Runs `CallRest`, `CallServer` or `CallServerOld`, as the transport demands.
  void CallByTransport();
  /// Runs a step; if it throws, the call fails.
  void FailIfThrows(const std::function<void()>& step);

 private:
  virtual AMScriptableEvent& AsCommand() = 0;
  virtual void Start() { AsCommand().Execute(); }
  virtual void FinishAfterFailure() { CallDone(); }

  bool finished = false;
  bool failed = false;
};
