// A transport that takes the network's timing out of a run.
#pragma once

#include <deque>
#include <optional>

#include "host/http/connection.h"

/// Carries requests one at a time, for real, in the order they were made, and answers each in the next frame.
class LockstepTransport final : public host::HttpTransport {
 public:
  explicit LockstepTransport(std::string caFile = "") : connection(std::move(caFile)) {}

  void Begin(Ref<host::HttpTransfer> transfer) override;
  std::vector<Ref<host::HttpTransfer>> TakeFinished() override;

  /// Further frames for which the answer to each new request is held back.
  int latency = 0;
  /// Sees each request first. What it returns is the answer, and the server never hears of the request.
  std::function<std::optional<host::HttpResponse>(const host::HttpRequest&)> intercept;
  /// Sees each request that goes on to the server, just before it does.
  std::function<void(const host::HttpRequest&)> beforeSending;
  /// Sees each of the server's answers, and may change it.
  std::function<void(const host::HttpRequest&, host::HttpResponse&)> tamper;

  /// The address of every request so far, in order.
  const std::vector<std::string>& Urls() const { return urls; }
  bool IsIdle() const { return held.empty(); }
  /// How long it has waited for the server, and read answers that the game reads on its network thread, in all. The
  /// game itself never waits for either.
  double WaitedSeconds() const { return waitedSeconds; }
  /// The processor time that the calling thread spent on the same, and on handing the requests over.
  double WaitedThreadSeconds() const { return waitedThreadSeconds; }

 private:
  struct Held {
    Ref<host::HttpTransfer> transfer;
    int framesLeft;
  };

  host::HttpConnection connection;
  std::deque<Held> held;
  std::vector<std::string> urls;
  double waitedSeconds = 0;
  double waitedThreadSeconds = 0;
};
