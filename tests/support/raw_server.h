// A listening socket on this machine that speaks no protocol of its own, for servers that misbehave.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

class RawServer {
 public:
  /// Given each connection's socket on a thread of its own. The connection stays open after it returns, until the
  /// server goes.
  using Conversation = std::function<void(int socket, std::stop_token stop)>;

  /// Accepts, and then never says a word until the server goes.
  static void StaySilent(int socket, std::stop_token stop);

  /// On loopback, at that port or at a free one. Each connection is accepted at once.
  explicit RawServer(Conversation conversation = StaySilent, int port = 0);
  RawServer(const RawServer&) = delete;
  /// Closes the port and every connection.
  ~RawServer();

  int Port() const;
  int Accepted() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
