#include "net/rest/request_carrier.h"

#include <fmt/format.h>

#include "host/http/http.h"
#include "net/hooks.h"
#include "net/network_manager.h"
#include "net/rest/api_response.h"
#include "net/servers/server_connection.h"

namespace {

constexpr int kResends = 3;
constexpr int kMaintenanceStatus = 403;
constexpr int kUnansweredStatus = 404;

/// With no server chosen there is no address, so every attempt goes unanswered and the request fails like any other.
std::string UrlAtChosenServer(const std::string& path) {
  const Ref<ServerConnection>& server = NetworkManager::Instance().Server();
  if (!server) return "";
  const ServerLocation& location = *server->getServerLocation();
  return (server->isLocalhost() ? location.getPlainBase() : location.getSecureBase()) + path;
}

std::pair<std::string, std::string> Authorization() {
  return {"Authorization", "application/json." + Config::Current().clientToken};
}

}  // namespace

RequestCarrier::RequestCarrier(const std::string& path) : url(UrlAtChosenServer(path)) {}

int RequestCarrier::GetProgress() const {
  const std::int64_t expected = request ? request->expectedBytes.load() : 0;
  return expected == 0 ? 0 : int(request->downloadedBytes * 100 / expected);
}

void RequestCarrier::Start() {
  retry_attempt = 0;
  Attempt();
}

void RequestCarrier::Attempt() {
  MDebug::Log("SENDING TO URL: " + url);
  StartSend();
}

void RequestCarrier::SendGet() {
  host::HttpRequest attempt;
  attempt.headers = {Authorization(), {"Accept-Encoding", "gzip"}};
  Send(std::move(attempt));
}

void RequestCarrier::SendPost(const Json& body) {
  host::HttpRequest attempt;
  attempt.method = host::HttpRequest::Method::Post;
  attempt.headers = {{"Content-Type", "application/json"}, Authorization()};
  attempt.body = body.Dump();
  Send(std::move(attempt));
}

void RequestCarrier::Send(host::HttpRequest attempt) {
  attempt.url = url;
  request = host::HttpClient::Current().Send(std::move(attempt), [self = Ref(*this)](const auto& response) {
    self->RecordOutcome(response);
    self->FinishRequest();
  });
}

void RequestCarrier::RecordOutcome(const host::HttpResponse& response) {
  in_maintenance = response.status == kMaintenanceStatus;
  attemptFailed = !response.IsSuccess() && !in_maintenance;
  status_code = response.IsAnswered() ? response.status : kUnansweredStatus;
  message = response.IsAnswered() ? response.body : "";
  if (!response.IsAnswered()) {
    error = "Response is null";
  } else if (attemptFailed) {
    error = response.statusText;
    MDebug::LogError("error it http: " + error);
  }
  MDebug::Log(fmt::format("{} - {} - {}", url, status_code, message));
}

void RequestCarrier::FinishRequest() {
  if (!attemptFailed) {
    End(in_maintenance ? Ending::Maintenance : Ending::Success);
  } else if (retry_attempt++ < kResends) {
    Attempt();
  } else {
    End(Ending::Failure);
  }
}

void RequestCarrier::EndByDefault(Ending ending) const {
  if (ending == Ending::Failure) {
    ReportFailedRequest();
  } else if (NetHooks::inMaintenance) {
    const auto notice = ApiResponse<bool>::Parse(message);
    NetHooks::inMaintenance(notice ? notice->getMessage() : "");
  }
}
