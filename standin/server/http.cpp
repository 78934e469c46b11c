#include "server/http.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/api.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr size_t kLargestBody = 64 * 1024;
constexpr const char* kTooLarge = "The request is too large";
constexpr int kOk = 200;
constexpr int kPayloadTooLarge = 413;
constexpr int kServerError = 500;

std::string AnswerTo(Api& api, const std::string& token, const httplib::Request& request,
                     const httplib::DataSink& sink) {
  if (!token.empty() && request.get_header_value("Authorization") != "application/json." + token) {
    return RefusalEnvelope("The client token is wrong");
  }
  // The library's own limit does not cover a body that comes in chunks.
  if (request.body.size() > kLargestBody) return RefusalEnvelope(kTooLarge);
  return api.Answer({request.method, request.target, request.body, sink.is_writable});
}

/// False when the server has failed. That cuts the connection; nothing was committed, so the game is right to try
/// again.
bool WriteAnswer(Api& api, const std::string& token, const httplib::Request& request, httplib::DataSink& sink) {
  try {
    const std::string answer = AnswerTo(api, token, request, sink);
    sink.write(answer.data(), answer.size());
    sink.done();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "A request failed: {}\n", error.what());
    return false;
  }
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
  const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
    // Only while it writes a body does the library tell whether the sender is still there.
    response.set_chunked_content_provider(
        kJsonType, [&](size_t /*offset*/, httplib::DataSink& sink) { return WriteAnswer(api, token, request, sink); });
  };

  httplib::Server server;
  server.Get(".*", handle).Post(".*", handle);
  server.set_error_handler(httplib::Server::Handler(RefuseBadRequest));
  server.set_payload_max_length(kLargestBody).set_tcp_nodelay(true).set_socket_options(AllowQuickRestart);

  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
  fmt::print("listening on {}\n", bound);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace standin
