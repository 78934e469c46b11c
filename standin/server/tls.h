// TLS for the stand-in's socket transports: credentials made at run time, and a listener that hands each accepted
// link to a function of its own thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace standin {

/// An authority, a server certificate that it issued for one name, and a client certificate with its key in a
/// PKCS#12 container. Made afresh each run; nothing of it is kept in the sources.
struct Credentials {
  std::string caPem;
  std::string serverCertificatePem;
  std::string serverKeyPem;
  std::string clientPkcs12;
  std::string clientPassword;
};

/// Throws when the library fails.
Credentials MakeCredentials(const std::string& serverName, const std::string& clientPassword);
/// Writes "ca.pem", "client.p12" and "client-password" into the folder.
void WriteCredentials(const Credentials& credentials, const std::string& folder);

/// One accepted link, used by one thread. Every read waits at most its time limit.
class TlsLink {
 public:
  TlsLink(void* ssl, int fd) : ssl(ssl), fd(fd) {}

  /// False when the link has ended or the time is up.
  bool ReadLine(std::string& line, int timeoutMs);
  /// What one read gives, at most `most` bytes; nothing when the link has ended.
  std::optional<std::string> ReadSome(size_t most, int timeoutMs);
  /// Exactly that many bytes, or nothing.
  std::optional<std::string> ReadExactly(size_t count, int timeoutMs);
  bool Write(const std::string& bytes);
  /// The common name of the client's certificate.
  std::string ClientName() const;

 private:
  bool Fill(int timeoutMs);

  void* ssl;
  int fd;
  std::string pending;
};

class TlsListener {
 public:
  /// Listens on 127.0.0.1; port 0 picks a free one. Each link gets its own thread, and needs a client certificate
  /// from the same authority as the server's.
  TlsListener(const Credentials& credentials, int port, std::function<void(TlsLink&)> serve);
  ~TlsListener();
  TlsListener(const TlsListener&) = delete;
  TlsListener& operator=(const TlsListener&) = delete;

  int Port() const { return port; }

 private:
  void Accept();
  void Serve(int fd);
  /// Joins the threads of the links that have ended since the last call.
  void JoinEnded();

  void* context = nullptr;
  int listening = -1;
  int port = 0;
  std::function<void(TlsLink&)> serve;
  std::atomic<bool> stopping = false;
  std::thread acceptor;
  std::mutex lock;
  std::vector<int> open;
  std::vector<std::thread> links;
  std::vector<std::thread::id> ended;
};

}  // namespace standin
