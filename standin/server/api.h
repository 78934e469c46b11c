// Turns a request into its answer, one request at a time and each in one transaction.
#pragma once

#include <functional>
#include <mutex>

#include "server/socket_faults.h"
#include "server/store.h"

namespace standin {

struct Request {
  std::string method;
  /// The path and query as they were sent.
  std::string target;
  std::string body;
  /// Whether its sender is still connected.
  std::function<bool()> isAwaited;
};

class Api {
 public:
  /// Without `fixedTime` the clock is the system's.
  Api(const Content& content, const std::string& databaseFile, std::uint64_t seed, std::optional<Time> fixedTime);

  /// The envelope for a request. Throws only if the server fails.
  std::string Answer(const Request& request);
  /// What the socket transports are to get wrong. "POST debug/socketfaults" with a "seed" sets it, and with none ends
  /// it; either answers with the number of faults made since the last.
  SocketFaults& Faults() { return faults; }

 private:
  std::string SetSocketFaults(const std::string& body);
  std::string Apply(const World& world, const std::string& operation, std::vector<std::string> segments,
                    const Request& request);

  const Content& content;
  Store store;
  std::uint64_t seed;
  std::optional<Time> fixedTime;
  std::mutex oneAtATime;
  SocketFaults faults;
};

/// An envelope with "parram" false.
std::string RefusalEnvelope(std::string_view message);

}  // namespace standin
