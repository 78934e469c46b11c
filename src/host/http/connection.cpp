#include "host/http/connection.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "host/http/curl_library.h"

namespace host {
namespace {

constexpr long kConnectTimeoutMilliseconds = 8000;
constexpr std::size_t kMaxBodyBytes = 64 << 20;

using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

void FreeHeaders(curl_slist* list) { curl::Get().slist_free_all(list); }

using Clock = std::chrono::steady_clock;

/// What the callbacks of one transfer work on.
struct Receiver {
  /// Notes that something came or went.
  void Stir() { lastActivity = Clock::now(); }

  HttpTransfer& transfer;
  std::stop_token stop;
  Clock::duration stallLimit;
  Clock::time_point lastActivity = Clock::now();
  curl_off_t bytesMoved = 0;
  bool stalled = false;
};

std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, Receiver* receiver) {
  std::string& body = receiver->transfer.response.body;
  if (body.size() + size > kMaxBodyBytes) return 0;
  body.append(data, size);
  receiver->Stir();
  return size;
}

/// Takes "Not Found" from the line "HTTP/1.1 404 Not Found".
std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, Receiver* receiver) {
  receiver->Stir();
  std::string_view line(data, size);
  if (!line.starts_with("HTTP/")) return size;
  line = line.substr(0, line.find_first_of("\r\n"));
  const std::size_t blank = line.find(' ', line.find(' ') + 1);
  receiver->transfer.response.statusText = blank == line.npos ? "" : line.substr(blank + 1);
  return size;
}

/// Runs about once a second while nothing moves, from the first step of connecting on.
int ReportProgress(Receiver* receiver, curl_off_t expected, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  receiver->transfer.expectedBytes = expected;
  receiver->transfer.downloadedBytes = downloaded;
  if (downloaded + uploaded != receiver->bytesMoved) {
    receiver->bytesMoved = downloaded + uploaded;
    receiver->Stir();
  }
  receiver->stalled = Clock::now() - receiver->lastActivity > receiver->stallLimit;
  return receiver->stalled || receiver->stop.stop_requested();
}

HeaderList HeadersOf(const curl::Library& library, const HttpRequest& request) {
  // Without this curl would ask for leave before sending a long body.
  HeaderList list(library.slist_append(nullptr, "Expect:"), FreeHeaders);
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    library.slist_append(list.get(), line.c_str());
  }
  return list;
}

/// Switching the unpacking on would also send the header, so it is on only for a request that has it.
bool AcceptsEncoding(const HttpRequest& request) {
  return std::ranges::any_of(request.headers, [](const auto& header) { return header.first == "Accept-Encoding"; });
}

void CleanUp(void* handle) {
  if (handle) curl::Get().easy_cleanup(handle);
}

}  // namespace

HttpConnection::HttpConnection(std::string caFile) : caFile(std::move(caFile)), handle(nullptr, CleanUp) {}

void HttpConnection::Perform(HttpTransfer& transfer, std::stop_token stop) {
  const HttpRequest& request = transfer.request;
  // The network library would guess plain HTTP for an address without a scheme.
  if (!request.url.starts_with("https://") && !request.url.starts_with("http://")) {
    transfer.response = {.error = request.url.empty() ? "No address" : "Not a web address: " + request.url};
    return;
  }
  const curl::Library& library = curl::Get();
  if (!handle) {
    handle.reset(library.easy_init());
    if (!handle) throw std::runtime_error("The network library did not start");
  }
  const HeaderList headers = HeadersOf(library, request);
  Receiver receiver{transfer, std::move(stop), std::chrono::milliseconds(request.stallMilliseconds)};
  char reason[CURL_ERROR_SIZE] = "";

  CURL* curl = handle.get();
  library.easy_reset(curl);
  library.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  library.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A value of ".." in a path is a value, not a step upwards.
  library.easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  library.easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  library.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  library.easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  if (AcceptsEncoding(request)) library.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
  library.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMilliseconds);
  library.easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeoutMilliseconds));
  if (!caFile.empty()) {
    library.easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    // Or the system's folder of authorities would be trusted as well.
    library.easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  if (request.method == HttpRequest::Method::Post) {
    library.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    library.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  }
  library.easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReceiveBody);
  library.easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  library.easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
  library.easy_setopt(curl, CURLOPT_HEADERDATA, &receiver);
  library.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
  library.easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
  library.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  library.easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);

  const CURLcode result = library.easy_perform(curl);
  long status = 0;
  library.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  library.easy_reset(curl);
  if (result == CURLE_OK) {
    transfer.response.status = int(status);
  } else if (receiver.stalled) {
    transfer.response = {.error = "Nothing arrived for " + std::to_string(request.stallMilliseconds) + " ms"};
  } else {
    // The buffer says more, such as which certificate was refused and why.
    transfer.response = {.error = *reason ? reason : library.easy_strerror(result)};
  }
}

}  // namespace host
