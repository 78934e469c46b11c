/*
 * Shares queued transfers among at most four worker threads, started as the load grows. Begin
 * fills the waiting queue, Work carries each transfer outside the lock, and TakeFinished empties
 * what the workers have completed.
 */
#include "host/http/threaded_transport.h"

#include "host/core/log.h"

namespace host {
namespace {

constexpr std::size_t kMaxWorkers = 4;

}  // namespace

ThreadedTransport::~ThreadedTransport() {
  // All are told to stop before the first is joined, so their endings overlap instead of adding
  // up.
  for (std::jthread& worker : workers) worker.request_stop();
}

void ThreadedTransport::Begin(Ref<HttpTransfer> transfer) {
  const std::scoped_lock lock(mutex);
  waiting.push_back(std::move(transfer));
  // Each worker has a connection of its own, so the fewer there are, the more often one is reused.
  if (++unfinished > workers.size() && workers.size() < kMaxWorkers) {
    workers.emplace_back([this](std::stop_token stop) { Guarded("Network thread", [&] { Work(stop); }); });
  }
  wakeUp.notify_one();
}

std::vector<Ref<HttpTransfer>> ThreadedTransport::TakeFinished() {
  const std::scoped_lock lock(mutex);
  return std::exchange(finished, {});
}

void ThreadedTransport::Work(std::stop_token stop) {
  HttpConnection connection(caFile);
  std::unique_lock lock(mutex);
  while (wakeUp.wait(lock, stop, [&] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const Ref<HttpTransfer> transfer = waiting.front();
    waiting.pop_front();
    // Released for the transfer, so that Begin and TakeFinished never wait for the network.
    lock.unlock();
    connection.Perform(*transfer, stop);
    if (transfer->request.onArrival && !stop.stop_requested()) {
      Guarded("Reading an answer", [&] { transfer->request.onArrival(transfer->response); });
    }
    lock.lock();
    // Published only after onArrival has returned, so the completion finds its work done.
    finished.push_back(transfer);
    --unfinished;
  }
}

}  // namespace host
