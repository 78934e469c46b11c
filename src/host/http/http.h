// HTTP requests that never hold up a frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/core/ref.h"

namespace host {

struct HttpResponse;

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// For the whole transfer; 0 is none, so that an answer that keeps arriving is never cut.
  int timeoutMilliseconds = 0;
  /// An attempt fails once nothing has come or gone for this long, be it while connecting or while waiting for the
  /// answer. A server that accepts and then stays silent is so found out in a few seconds.
  int stallMilliseconds = 5000;
  /// Runs where the transfer was carried, as soon as its response is complete and before the completion: an answer
  /// large enough to hold up a frame is read there rather than on the main thread. It may touch only what it owns.
  std::function<void(const HttpResponse&)> onArrival;
};

struct HttpResponse {
  /// False when the connection failed, was refused a certificate, timed out, stalled or broke off; `error` then says
  /// why.
  bool IsAnswered() const { return status != 0; }
  bool IsSuccess() const { return (status >= 200 && status <= 299) || status == 304; }

  int status = 0;
  std::string statusText;
  /// Already unpacked, if it came as gzip.
  std::string body;
  std::string error;
};

/// One request on its way.
struct HttpTransfer final : Shared {
  HttpRequest request;
  HttpResponse response;
  std::atomic<std::int64_t> downloadedBytes = 0;
  /// 0 while it is not known.
  std::atomic<std::int64_t> expectedBytes = 0;
};

/// Carries transfers. It is called on the main thread, once a frame.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual void Begin(Ref<HttpTransfer> transfer) = 0;
  /// Those that have got their response since the last call.
  virtual std::vector<Ref<HttpTransfer>> TakeFinished() = 0;
};

class HttpClient final : public OneAtATime<HttpClient> {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  explicit HttpClient(std::unique_ptr<HttpTransport> transport) : transport(std::move(transport)) {}

  /// May be called from any thread. The completion runs on the main thread, in a later frame.
  Ref<const HttpTransfer> Send(HttpRequest request, Completion completion);

  /// The engine's side: the first runs early in a frame, the second at its end.
  void DeliverCompletions();
  void BeginQueued();

 private:
  struct Pending {
    Ref<HttpTransfer> transfer;
    Completion completion;
    bool fromMainThread;
  };

  std::mutex queueMutex;
  std::vector<Pending> queued;
  std::vector<Pending> inFlight;
  std::unique_ptr<HttpTransport> transport;
};

/// A text as one segment of a path or one value of a query: all but letters, digits and "-._~" is percent-encoded.
std::string PercentEncode(std::string_view text);

}  // namespace host
