/*
 * Holds requests from any thread until the main thread hands them to the transport, then pairs
 * each finished transfer with its completion. A request moves from the locked queue to inFlight,
 * which DeliverCompletions reads without the lock, so both per-frame calls must stay on one
 * thread.
 */
#include "host/http/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "host/core/log.h"

namespace host {
namespace {

// Set while the program's statics are initialised, so it names the main thread only if that
// happens there.
const std::thread::id kMainThread = std::this_thread::get_id();

bool IsUnreserved(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         std::string_view("-._~").find(letter) != std::string_view::npos;
}

}  // namespace

Ref<const HttpTransfer> HttpClient::Send(HttpRequest request, Completion completion) {
  const auto transfer = New<HttpTransfer>();
  transfer->request = std::move(request);
  const std::scoped_lock lock(queueMutex);
  queued.push_back({transfer, std::move(completion), std::this_thread::get_id() == kMainThread});
  return transfer;
}

void HttpClient::BeginQueued() {
  const std::scoped_lock lock(queueMutex);
  // Which of two threads got here first is chance, and must not decide the order of a frame's requests.
  std::ranges::stable_partition(queued, &Pending::fromMainThread);
  for (Pending& pending : std::exchange(queued, {})) {
    transport->Begin(pending.transfer);
    inFlight.push_back(std::move(pending));
  }
}

void HttpClient::DeliverCompletions() {
  for (const Ref<HttpTransfer>& transfer : transport->TakeFinished()) {
    const auto found = std::ranges::find(inFlight, transfer, &Pending::transfer);
    // Moved out first, as erasing the entry ends its life before the call.
    const Completion completion = std::move(found->completion);
    inFlight.erase(found);
    Guarded("Request completion", [&] { completion(transfer->response); });
  }
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    // Without the unsigned cast, a byte above 127 could format as a negative number. A space
    // becomes "%20".
    encoded += IsUnreserved(letter) ? std::string(1, letter) : fmt::format("%{:02X}", std::uint8_t(letter));
  }
  return encoded;
}

}  // namespace host
