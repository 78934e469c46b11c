#include "drive/lockstep_transport.h"

#include <chrono>
#include <ctime>

#include "host/core/log.h"

namespace {

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

void LockstepTransport::Begin(Ref<host::HttpTransfer> transfer) {
  const double threadStart = ThreadSeconds();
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
  waitedThreadSeconds += ThreadSeconds() - threadStart;
  held.push_back({std::move(transfer), latency});
}

std::vector<Ref<host::HttpTransfer>> LockstepTransport::TakeFinished() {
  std::vector<Ref<host::HttpTransfer>> finished;
  for (Held& each : held) {
    if (each.framesLeft-- <= 0) finished.push_back(each.transfer);
  }
  std::erase_if(held, [](const Held& each) { return each.framesLeft < 0; });
  return finished;
}
