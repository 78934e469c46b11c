// The game's transport: transfers run side by side on a few threads.
#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "host/http/connection.h"

namespace host {

// The mutex guards the queues, the count and the growth of the worker list.
class ThreadedTransport final : public HttpTransport {
 public:
  explicit ThreadedTransport(std::string caFile) : caFile(std::move(caFile)) {}
  ~ThreadedTransport() override;

  void Begin(Ref<HttpTransfer> transfer) override;
  std::vector<Ref<HttpTransfer>> TakeFinished() override;

 private:
  void Work(std::stop_token stop);

  const std::string caFile;
  std::mutex mutex;
  std::condition_variable_any wakeUp;
  std::deque<Ref<HttpTransfer>> waiting;
  std::vector<Ref<HttpTransfer>> finished;
  // Transfers waiting or being carried; Begin adds a worker when they outnumber the threads.
  std::size_t unfinished = 0;
  // Declared last, so it is destroyed and joined first, while the members its threads use still
  // exist.
  std::vector<std::jthread> workers;
};

}  // namespace host
