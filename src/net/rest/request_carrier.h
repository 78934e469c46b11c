// The part of a request that does not depend on its payload: sending, resending and telling how it ended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/core/ref.h"
#include "host/json/json.h"

namespace host {
struct HttpRequest;
struct HttpResponse;
struct HttpTransfer;
}  // namespace host

/// Build it on the main thread. It may be sent from any, and ends on the main thread in a later frame.
class RequestCarrier : public Shared {
 public:
  /// The last attempt's answer as text.
  const std::string& getJson() const;
  /// Why the last attempt failed.
  const std::string& getError() const { return error; }
  /// The current attempt's download in whole percent.
  int GetProgress() const;
  /// The size of the message that says it failed.
  virtual int FailureFontSize() const;

 protected:
  enum class Ending { Success, Failure, Maintenance };

  /// To the chosen server.
  explicit RequestCarrier(const std::string& path);
  /// An empty `domain` is no address at all, and so the request fails.
  RequestCarrier(const std::string& domain, const std::string& path);

  /// Starts the first attempt. A request that has ended may be started again.
  void Start();
  /// Sends one attempt, with one of the two below.
  virtual void StartSend() = 0;
  void SendGet();
  void SendPost(const Json& body);
  /// What reads an attempt's answer where it arrives; none by default.
  virtual std::function<void(const host::HttpResponse&)> ReaderOnArrival() { return nullptr; }
  virtual void End(Ending ending) = 0;
  /// For a transport of its own: ends with this answer, or as failed. Neither is tried again.
  void EndAnswered(std::string answer);
  void EndUnanswered(std::string why);
  /// For a failure or maintenance that the sender has no action for.
  void EndByDefault(Ending ending) const;

 private:
  void Attempt();
  void Send(host::HttpRequest attempt);
  void RecordOutcome(const host::HttpResponse& response);
  void FinishRequest();

  std::string url;
  bool addressed;
  Ref<const host::HttpTransfer> request;
  int retry_attempt = 0;
  bool in_maintenance = false;
  bool attemptFailed = false;
  std::int64_t status_code = 0;
  std::string error;
  /// What went wrong with the last attempt, from the transport's side.
  std::string reason;
  /// The attempt whose answer is the last, which holds its text: the start-up bundle's is megabytes, too many to copy
  /// in a frame. Otherwise the text is `message`.
  Ref<const host::HttpTransfer> answered;
  std::string message;
};
