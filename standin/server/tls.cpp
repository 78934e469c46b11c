#include "server/tls.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace standin {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    ERR_clear_error();
    throw std::runtime_error(std::string("TLS: ") + what);
  }
}

EVP_PKEY* NewKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  Check(key != nullptr, "no key");
  return key;
}

X509* NewCertificate(EVP_PKEY* key, const std::string& name, X509* issuer, EVP_PKEY* issuerKey, bool authority,
                     long serial) {
  X509* certificate = X509_new();
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 7L * 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : subject);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
  const auto add = [&](int nid, const std::string& value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "bad extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
  };
  add(NID_basic_constraints, authority ? "critical,CA:TRUE" : "CA:FALSE");
  if (authority) add(NID_key_usage, "critical,keyCertSign,cRLSign");
  if (!authority) add(NID_subject_alt_name, "DNS:" + name);
  Check(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "cannot sign");
  return certificate;
}

std::string Pem(X509* certificate) {
  BIO* out = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(out, certificate);
  char* data = nullptr;
  const long size = BIO_get_mem_data(out, &data);
  std::string text(data, static_cast<size_t>(size));
  BIO_free(out);
  return text;
}

std::string Pem(EVP_PKEY* key) {
  BIO* out = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long size = BIO_get_mem_data(out, &data);
  std::string text(data, static_cast<size_t>(size));
  BIO_free(out);
  return text;
}

X509* ReadCertificate(const std::string& pem) {
  BIO* in = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* certificate = PEM_read_bio_X509(in, nullptr, nullptr, nullptr);
  BIO_free(in);
  Check(certificate != nullptr, "bad certificate");
  return certificate;
}

}  // namespace

Credentials MakeCredentials(const std::string& serverName, const std::string& clientPassword) {
  EVP_PKEY* authorityKey = NewKey();
  X509* authority = NewCertificate(authorityKey, "Quillmar stand-in authority", nullptr, nullptr, true, 1);
  EVP_PKEY* serverKey = NewKey();
  X509* server = NewCertificate(serverKey, serverName, authority, authorityKey, false, 2);
  EVP_PKEY* clientKey = NewKey();
  X509* client = NewCertificate(clientKey, "quillmar-client", authority, authorityKey, false, 3);

  PKCS12* bundle = PKCS12_create(clientPassword.c_str(), "client", clientKey, client, nullptr, 0, 0, 0, 0, 0);
  Check(bundle != nullptr, "cannot pack the client certificate");
  BIO* out = BIO_new(BIO_s_mem());
  i2d_PKCS12_bio(out, bundle);
  char* data = nullptr;
  const long size = BIO_get_mem_data(out, &data);
  Credentials credentials{Pem(authority), Pem(server), Pem(serverKey), std::string(data, static_cast<size_t>(size)),
                          clientPassword};
  BIO_free(out);
  PKCS12_free(bundle);
  for (X509* certificate : {authority, server, client}) X509_free(certificate);
  for (EVP_PKEY* key : {authorityKey, serverKey, clientKey}) EVP_PKEY_free(key);
  return credentials;
}

void WriteCredentials(const Credentials& credentials, const std::string& folder) {
  std::ofstream(folder + "/ca.pem", std::ios::binary) << credentials.caPem;
  std::ofstream(folder + "/client.p12", std::ios::binary) << credentials.clientPkcs12;
  const std::string password = folder + "/client-password";
  std::ofstream(password, std::ios::binary) << credentials.clientPassword;
  // Only its owner may read the password.
  ::chmod(password.c_str(), 0600);
}

void LinkState::Enter(Phase entered) {
  since = std::chrono::steady_clock::now().time_since_epoch().count();
  phase = entered;
}

TlsLink::TlsLink(void* ssl, int fd, const LinkLimits& limits, Clock::time_point accepted, LinkState& state)
    : ssl(ssl), fd(fd), limits(limits), state(state), accepted(accepted) {}

bool TlsLink::Fill(Clock::time_point until) {
  char buffer[4096];
  SSL* link = static_cast<SSL*>(ssl);
  for (;;) {
    // The socket does not block, so a record that has come only in part is waited for like any other byte.
    const int got = SSL_read(link, buffer, sizeof(buffer));
    if (got > 0) {
      pending.append(buffer, static_cast<size_t>(got));
      return true;
    }
    const int error = SSL_get_error(link, got);
    ERR_clear_error();
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd waiting{
        .fd = fd, .events = static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), .revents = 0};
    if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
  }
}

bool TlsLink::Begin(int timeoutMs) {
  // The first request's time counts from the acceptance, so a link that never asks anything is let go as soon.
  const Clock::time_point firstByteBy =
      first ? accepted + limits.request : Clock::now() + std::chrono::milliseconds(timeoutMs);
  if (pending.empty()) {
    state.Enter(LinkState::kWaiting);
    if (!Fill(firstByteBy)) return false;
  }
  state.Enter(LinkState::kReading);
  requestEnds = first ? accepted + limits.request : Clock::now() + limits.request;
  return true;
}

bool TlsLink::FillRequest() { return Fill(std::min(Clock::now() + limits.pause, requestEnds)); }

void TlsLink::Taken() {
  first = false;
  state.Enter(LinkState::kAnswering);
}

bool TlsLink::ReadLine(std::string& line, int timeoutMs, size_t most) {
  most = std::min(most, limits.longestLine);
  if (!Begin(timeoutMs)) return false;
  for (;;) {
    const size_t end = pending.find('\n', searched);
    searched = end == std::string::npos ? pending.size() : 0;
    if ((end == std::string::npos ? pending.size() : end) > most) return false;
    if (end != std::string::npos) {
      line = pending.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pending.erase(0, end + 1);
      Taken();
      return true;
    }
    if (!FillRequest()) return false;
  }
}

std::optional<std::string> TlsLink::ReadSome(size_t most, int timeoutMs) {
  if (!Begin(timeoutMs)) return std::nullopt;
  std::string taken = pending.substr(0, most);
  pending.erase(0, taken.size());
  searched = 0;
  Taken();
  return taken;
}

std::optional<std::string> TlsLink::ReadExactly(size_t count, int timeoutMs) {
  if (!Begin(timeoutMs)) return std::nullopt;
  return ReadRest(count);
}

std::optional<std::string> TlsLink::ReadRest(size_t count) {
  state.Enter(LinkState::kReading);
  while (pending.size() < count) {
    if (!FillRequest()) return std::nullopt;
  }
  std::string taken = pending.substr(0, count);
  pending.erase(0, count);
  searched = 0;
  Taken();
  return taken;
}

bool TlsLink::Write(const std::string& bytes) {
  SSL* link = static_cast<SSL*>(ssl);
  const Clock::time_point until = Clock::now() + limits.write;
  for (size_t written = 0; written < bytes.size();) {
    const int sent = SSL_write(link, bytes.data() + written, static_cast<int>(bytes.size() - written));
    if (sent > 0) {
      written += static_cast<size_t>(sent);
      continue;
    }
    const int error = SSL_get_error(link, sent);
    ERR_clear_error();
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    // A client that reads nothing must not hold the link's thread for good.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd waiting{
        .fd = fd, .events = static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), .revents = 0};
    if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
  }
  return true;
}

std::string TlsLink::ClientName() const {
  X509* peer = SSL_get1_peer_certificate(static_cast<SSL*>(ssl));
  if (!peer) return "";
  char name[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, name, sizeof(name));
  X509_free(peer);
  return name;
}

TlsListener::TlsListener(const Credentials& credentials, int wanted, std::function<void(TlsLink&)> serve,
                         LinkLimits limits)
    : limits(limits), serve(std::move(serve)) {
  std::signal(SIGPIPE, SIG_IGN);
  SSL_CTX* made = SSL_CTX_new(TLS_server_method());
  Check(made != nullptr, "no context");
  context = made;
  X509* certificate = ReadCertificate(credentials.serverCertificatePem);
  X509* authority = ReadCertificate(credentials.caPem);
  BIO* keyText = BIO_new_mem_buf(credentials.serverKeyPem.data(), static_cast<int>(credentials.serverKeyPem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr);
  BIO_free(keyText);
  const bool ready = key && SSL_CTX_use_certificate(made, certificate) == 1 && SSL_CTX_use_PrivateKey(made, key) == 1;
  X509_STORE_add_cert(SSL_CTX_get_cert_store(made), authority);
  X509_free(certificate);
  X509_free(authority);
  EVP_PKEY_free(key);
  Check(ready, "cannot use the server certificate");
  // A link without a client certificate of our authority is refused in the handshake.
  SSL_CTX_set_verify(made, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

  listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(wanted));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listening, 64) != 0) {
    ::close(listening);
    SSL_CTX_free(made);
    throw std::runtime_error("Cannot listen on port " + std::to_string(wanted));
  }
  socklen_t length = sizeof(address);
  ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  acceptor = std::thread([this] { Accept(); });
}

TlsListener::~TlsListener() {
  {
    const std::lock_guard hold(lock);
    stopping = true;
  }
  linkEnded.notify_all();
  ::shutdown(listening, SHUT_RDWR);
  acceptor.join();
  ::close(listening);
  {
    const std::lock_guard hold(lock);
    for (const Open& link : open) ::shutdown(link.fd, SHUT_RDWR);
  }
  for (auto& link : links) link.join();
  SSL_CTX_free(static_cast<SSL_CTX*>(context));
}

void TlsListener::Accept() {
  while (!stopping) {
    // A thread that is never joined keeps its stack, so the ended ones go as new links come.
    JoinEnded();
    pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, 200) <= 0) continue;
    const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) continue;
    const Clock::time_point accepted = Clock::now();
    std::unique_lock hold(lock);
    if (stopping || !MakeRoom(hold)) {
      ::close(fd);
      if (stopping) break;
      continue;
    }
    auto state = std::make_shared<LinkState>();
    state->Enter(LinkState::kWaiting);
    open.push_back({fd, state});
    links.emplace_back([this, fd, accepted, state] { Serve(fd, accepted, *state); });
  }
}

bool TlsListener::MakeRoom(std::unique_lock<std::mutex>& hold) {
  const auto live = [&] { return std::ranges::count_if(open, [](const Open& link) { return !link.closing; }); };
  if (static_cast<size_t>(live()) < limits.links) return true;
  // The link that has waited longest for a request, or else the one whose request has taken longest.
  Open* chosen = nullptr;
  for (const int phase : {LinkState::kWaiting, LinkState::kReading}) {
    for (Open& link : open) {
      if (link.closing || link.state->phase != phase) continue;
      if (!chosen || link.state->since < chosen->state->since) chosen = &link;
    }
    if (chosen) break;
  }
  if (chosen) {
    chosen->closing = true;
    ::shutdown(chosen->fd, SHUT_RDWR);
  }
  // Closed links end at once; links that are all being answered end within their write's time.
  const auto roomFor = [&] {
    return stopping || (open.size() < limits.links + limits.links / 2 && static_cast<size_t>(live()) < limits.links);
  };
  return linkEnded.wait_for(hold, limits.write, roomFor) && !stopping;
}

void TlsListener::JoinEnded() {
  std::vector<std::thread> finished;
  {
    const std::lock_guard hold(lock);
    for (const std::thread::id id : ended) {
      const auto found = std::ranges::find(links, id, &std::thread::get_id);
      if (found == links.end()) continue;
      finished.push_back(std::move(*found));
      links.erase(found);
    }
    ended.clear();
  }
  for (std::thread& link : finished) link.join();
}

void TlsListener::Serve(int fd, Clock::time_point accepted, LinkState& state) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context));
  SSL_set_fd(ssl, fd);
  // An answer and its end marker go out as two writes; the second must not wait for the first one's acknowledgement.
  const int noDelay = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
  // The handshake belongs to the first request, whose time counts from the acceptance.
  const Clock::time_point handshakeEnds = accepted + limits.request;
  bool shaken = false;
  for (;;) {
    const int result = SSL_accept(ssl);
    if (result == 1) {
      shaken = true;
      break;
    }
    const int error = SSL_get_error(ssl, result);
    ERR_clear_error();
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) break;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(handshakeEnds - Clock::now()).count();
    pollfd waiting{
        .fd = fd, .events = static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), .revents = 0};
    if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) break;
    state.Enter(LinkState::kReading);
  }
  if (shaken) {
    TlsLink link(ssl, fd, limits, accepted, state);
    try {
      serve(link);
    } catch (const std::exception&) {
      // The link ends; the server goes on.
    }
    SSL_shutdown(ssl);
  }
  ERR_clear_error();
  SSL_free(ssl);
  {
    const std::lock_guard hold(lock);
    std::erase_if(open, [fd](const Open& link) { return link.fd == fd; });
    ::close(fd);
    ended.push_back(std::this_thread::get_id());
  }
  linkEnded.notify_all();
}

}  // namespace standin
