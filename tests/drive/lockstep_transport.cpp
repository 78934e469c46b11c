/*
 * Carries out each request completely inside Begin, blocking until the answer is there, and then
 * holds it back. TakeFinished hands over those whose count of frames has run out. The game thus
 * gets its answers after a fixed number of calls, however slow the server is.
 */
#include "drive/lockstep_transport.h"

#include <chrono>

#include "host/core/clock.h"
#include "host/core/log.h"

void LockstepTransport::Begin(Ref<host::HttpTransfer> transfer) {
  const double threadStart = host::clock::ThreadSeconds();
  // Noted before anything can intercept it, so the list also holds requests that never reach the
  // server.
  urls.push_back(transfer->request.url);
  if (auto answer = intercept ? intercept(transfer->request) : std::nullopt) {
    transfer->response = std::move(*answer);
  } else {
    if (beforeSending) beforeSending(transfer->request);
    const auto start = std::chrono::steady_clock::now();
    connection.Perform(*transfer);
    waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (tamper) tamper(transfer->request, transfer->response);
  }
  // The game reads such an answer on its network thread, so this counts as waiting too.
  if (transfer->request.onArrival) {
    const auto start = std::chrono::steady_clock::now();
    host::Guarded("Reading an answer", [&] { transfer->request.onArrival(transfer->response); });
    waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  waitedThreadSeconds += host::clock::ThreadSeconds() - threadStart;
  // The latency is copied now, so changing it later affects only new requests.
  held.push_back({std::move(transfer), latency});
}

std::vector<Ref<host::HttpTransfer>> LockstepTransport::TakeFinished() {
  std::vector<Ref<host::HttpTransfer>> finished;
  for (Held& each : held) {
    // The count is compared before it is lowered. With latency 0 the first call delivers, with 2
    // the third. Those delivered end at -1, which is how the line below finds them.
    if (each.framesLeft-- <= 0) finished.push_back(each.transfer);
  }
  std::erase_if(held, [](const Held& each) { return each.framesLeft < 0; });
  return finished;
}
