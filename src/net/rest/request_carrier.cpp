#include "net/rest/request_carrier.h"

#include <fmt/format.h>

#include <algorithm>

#include "domain/player_prefs.h"
#include "host/core/log.h"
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
std::string ChosenBase() {
  const Ref<ServerConnection>& server = NetworkManager::Instance().Server();
  return server ? server->getRestBase() : "";
}

/// The address as the log shows it. The player's id is the key to the account, so where it stands as a value of the
/// address, the log has "(player)" instead.
std::string Shown(std::string_view url) {
  const std::optional<std::string>& id = MPlayerPrefs::Instance().KnownPlayerId();
  if (!id || id->empty()) return std::string(url);
  std::string shown;
  while (!url.empty()) {
    const std::size_t end = std::min(url.find_first_of("/?&="), url.size());
    shown += url.substr(0, end) == *id ? "(player)" : url.substr(0, end);
    shown += url.substr(end, 1);
    url.remove_prefix(std::min(end + 1, url.size()));
  }
  return shown;
}

std::pair<std::string, std::string> Authorization() {
  return {"Authorization", "application/json." + Config::Current().clientToken};
}

}  // namespace

RequestCarrier::RequestCarrier(const std::string& path) : RequestCarrier(ChosenBase(), path) {}

RequestCarrier::RequestCarrier(const std::string& domain, const std::string& path)
    : url(domain + path), addressed(!domain.empty()) {}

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
  // Without a base the path alone is no address, and such an attempt goes unanswered.
  if (addressed) attempt.url = url;
  attempt.onArrival = ReaderOnArrival();
  request = host::HttpClient::Current().Send(std::move(attempt), [self = Ref(*this)](const auto& response) {
    self->RecordOutcome(response);
    self->FinishRequest();
  });
}

void RequestCarrier::RecordOutcome(const host::HttpResponse& response) {
  in_maintenance = response.status == kMaintenanceStatus;
  attemptFailed = !response.IsSuccess() && !in_maintenance;
  status_code = response.IsAnswered() ? response.status : kUnansweredStatus;
  // The attempt that this answers is the one held, as an attempt is sent only once the one before it has ended.
  answered = response.IsAnswered() && request && &request->response == &response ? request : nullptr;
  message = response.IsAnswered() && !answered ? response.body : "";
  if (!response.IsAnswered()) {
    error = "Response is null";
    reason = response.error;
  } else if (attemptFailed) {
    error = response.statusText;
    reason = fmt::format("{} {}", response.status, response.statusText);
    MDebug::LogError("error it http: " + error);
  }
  // The game's trace writes nothing, so no line of the answer, which may be megabytes, is made for it.
}

void RequestCarrier::FinishRequest() {
  if (!attemptFailed) {
    End(in_maintenance ? Ending::Maintenance : Ending::Success);
  } else if (retry_attempt++ < kResends) {
    Attempt();
  } else {
    // The game's own trace writes nothing, and the player sees only that it failed: say why, for whoever looks.
    host::Log(fmt::format("Gave up on {} after {} attempts: {}", Shown(url), retry_attempt, reason));
    End(Ending::Failure);
  }
}

const std::string& RequestCarrier::getJson() const { return answered ? answered->response.body : message; }

void RequestCarrier::EndAnswered(std::string answer) {
  answered = nullptr;
  message = std::move(answer);
  error.clear();
  attemptFailed = false;
  End(Ending::Success);
}

void RequestCarrier::EndUnanswered(std::string why) {
  answered = nullptr;
  message.clear();
  error = std::move(why);
  attemptFailed = true;
  host::Log(fmt::format("Gave up on a socket request: {}", error));
  End(Ending::Failure);
}

int RequestCarrier::FailureFontSize() const { return kFailureFontSize; }

void RequestCarrier::EndByDefault(Ending ending) const {
  if (ending == Ending::Failure) {
    ReportFailedRequest(FailureFontSize());
  } else if (NetHooks::inMaintenance) {
    const auto notice = ApiResponse<bool>::Parse(getJson());
    NetHooks::inMaintenance(notice ? notice->getMessage() : "");
  }
}
