#include "server/http.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/api.h"
#include "server/connection.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr size_t kLargestBody = 64 * 1024;
/// Leaves room for the head and for a body sent in chunks or compressed.
constexpr size_t kLargestRequest = 1024 * 1024;
constexpr RequestLimits kRequestLimits{
    .time = std::chrono::seconds(2), .lateStart = std::chrono::milliseconds(250), .bytes = kLargestRequest};
constexpr time_t kPauseSeconds = 1;
constexpr time_t kIdleSeconds = 2;
constexpr const char* kTokenHeader = "Authorization";
constexpr const char* kTooLarge = "The request is too large";
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kServerError = 500;

/// The library's accessor stops at a NUL byte, so the whole value is looked up.
bool HasToken(const httplib::Request& request, const std::string& token) {
  const auto [first, end] = request.headers.equal_range(kTokenHeader);
  return token.empty() || (first != end && first->second == "application/json." + token);
}

std::string AnswerTo(Api& api, const std::string& token, const httplib::Request& request, const std::string& body,
                     const httplib::DataSink& sink) {
  if (!HasToken(request, token)) return RefusalEnvelope("The client token is wrong");
  return api.Answer({request.method, request.target, body, sink.is_writable});
}

/// False when the server has failed. That cuts the connection; nothing was committed, so the game is right to try
/// again.
bool WriteAnswer(Api& api, const std::string& token, const httplib::Request& request, const std::string& body,
                 httplib::DataSink& sink) {
  try {
    const std::string answer = AnswerTo(api, token, request, body, sink);
    sink.write(answer.data(), answer.size());
    sink.done();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "A request failed: {}\n", error.what());
    return false;
  }
}

enum class Body { Whole, TooLarge, Unreadable };

Body ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body) {
  // A form would be handed to a reader of its parts, which nothing here expects.
  if (request.is_multipart_form_data()) return Body::Unreadable;
  bool fits = true;
  const bool whole = reader([&](const char* data, size_t length) {
    fits = body.size() + length <= kLargestBody;
    if (fits) body.append(data, length);
    return fits;
  });
  return whole ? Body::Whole : fits ? Body::Unreadable : Body::TooLarge;
}

/// The game resends after any error status and takes 403 for maintenance, so the library's refusals become ours.
void RefuseBadRequest(const httplib::Request&, httplib::Response& response) {
  if (response.status >= kServerError) return;
  const char* message = response.status == kPayloadTooLarge ? kTooLarge : "The request cannot be read";
  response.set_content(RefusalEnvelope(message), kJsonType);
  response.status = kOk;
}

/// The library's default would also let a second server share the port.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

void Serve(Api& api, int port, const std::string& token) {
  const auto answer = [&](const httplib::Request& request, httplib::Response& response, std::string body) {
    // Only while it writes a body does the library tell whether the sender is still there.
    response.set_chunked_content_provider(kJsonType, [&, body = std::move(body)](size_t, httplib::DataSink& sink) {
      return WriteAnswer(api, token, request, body, sink);
    });
  };
  const auto receive = [&](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
    // The body is read here, so that it stops at the limit also when it comes in chunks or compressed.
    std::string body;
    const Body read = ReadBody(request, reader, body);
    if (read == Body::Whole) return answer(request, response, std::move(body));
    // The library has set the status when it gave up by itself, as for a length past the limit.
    if (read == Body::TooLarge || response.status < kBadRequest) {
      response.status = read == Body::TooLarge ? kPayloadTooLarge : kBadRequest;
    }
    response.set_header("Connection", "close");
    // The rest of the body is still on its way, where the next request would begin.
    GuardedServer::EndAfterAnswer();
  };

  GuardedServer server(kRequestLimits);
  server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    answer(request, response, request.body);
  });
  server.Post(".*", httplib::Server::HandlerWithContentReader(receive));
  server.set_error_handler(httplib::Server::Handler(RefuseBadRequest));
  server.set_payload_max_length(kLargestBody).set_tcp_nodelay(true).set_socket_options(AllowQuickRestart);
  server.set_read_timeout(kPauseSeconds).set_keep_alive_timeout(kIdleSeconds);

  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
  server.WidenBacklog();
  fmt::print("listening on {}\n", bound);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace standin
