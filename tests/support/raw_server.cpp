/*
 * Accepts loopback connections on one thread and hands each to a conversation on a thread of its
 * own. The state keeps every socket and thread until the destructor, which stops the accepting
 * first and the conversations after it.
 */
#include "support/raw_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

struct RawServer::State {
  int listener = -1;
  int port = 0;
  std::atomic<int> accepted = 0;
  std::mutex mutex;
  std::vector<int> sockets;
  std::vector<std::jthread> talkers;
  std::jthread acceptor;
};

void RawServer::StaySilent(int, std::stop_token stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The condition is never true, so only a stop request ends the wait.
  std::condition_variable_any().wait(lock, stop, [] { return false; });
}

RawServer::RawServer(Conversation conversation, int port) : state(std::make_unique<State>()) {
  state->listener = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  // Lets a fixed port be bound again while old connections on it are still winding down.
  setsockopt(state->listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  if (bind(state->listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(state->listener, 64) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(state->listener);
    throw std::runtime_error("The raw server cannot listen on port " + std::to_string(port));
  }
  // For port 0 the system picks one, and this reads back which.
  getsockname(state->listener, reinterpret_cast<sockaddr*>(&address), &length);
  state->port = ntohs(address.sin_port);

  state->acceptor = std::jthread([this, conversation] {
    while (true) {
      const int connection = accept(state->listener, nullptr, nullptr);
      if (connection < 0) return;
      ++state->accepted;
      const std::scoped_lock lock(state->mutex);
      state->sockets.push_back(connection);
      state->talkers.emplace_back([conversation, connection](std::stop_token stop) { conversation(connection, stop); });
    }
  });
}

RawServer::~RawServer() {
  // Wakes the blocked accept, which then fails and ends its thread. Once that is joined, no more
  // connections can be added.
  shutdown(state->listener, SHUT_RDWR);
  state->acceptor.join();
  close(state->listener);
  const std::scoped_lock lock(state->mutex);
  for (std::jthread& talker : state->talkers) talker.request_stop();
  // Wakes conversations blocked on their sockets, which a stop request alone would not.
  for (const int connection : state->sockets) shutdown(connection, SHUT_RDWR);
  // Joins every conversation. The sockets are closed only afterwards, so no thread can use a
  // number that the system has given to something else.
  state->talkers.clear();
  for (const int connection : state->sockets) close(connection);
}

int RawServer::Port() const { return state->port; }

int RawServer::Accepted() const { return state->accepted; }
