// A web server on this machine that answers as a test tells it to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
 public:
  enum class Protocol { Http, Https };

  struct Request {
    std::string method;
    /// The path and query as they were sent, not decoded.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
    /// The same for the requests of one connection.
    int clientPort = 0;
  };

  struct Answer {
    int status = 200;
    /// Sent as JSON, and as gzip when the client accepts that.
    std::string body;
  };

  /// The handler runs on the server's threads. With HTTPS the server makes itself a certificate for "localhost".
  explicit LoopbackServer(std::function<Answer(const Request&)> handler, Protocol protocol = Protocol::Http);
  ~LoopbackServer();

  int Port() const;
  /// "http://localhost:PORT" or "https://localhost:PORT".
  std::string Origin() const;
  /// The file that a client must be given to trust this server.
  std::string CertificateFile() const;
  /// All that have arrived so far.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
