// One kept-alive line to the network.
#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "host/http/http.h"

namespace host {

/// Speaks HTTP and HTTPS only, follows no redirect, and always checks certificates. One thread at a time may use it.
class HttpConnection {
 public:
  /// Trusts the authorities in that file, or the system's for an empty path.
  explicit HttpConnection(std::string caFile);

  /// Fills in the transfer's response, blocking until it is there or a stop is requested.
  void Perform(HttpTransfer& transfer, std::stop_token stop = {});

 private:
  std::string caFile;
  std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace host
