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

bool TlsLink::Fill(int timeoutMs) {
  char buffer[4096];
  SSL* link = static_cast<SSL*>(ssl);
  if (SSL_pending(link) == 0) {
    pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, timeoutMs) <= 0) return false;
  }
  const int got = SSL_read(link, buffer, sizeof(buffer));
  if (got <= 0) {
    ERR_clear_error();
    return false;
  }
  pending.append(buffer, static_cast<size_t>(got));
  return true;
}

bool TlsLink::ReadLine(std::string& line, int timeoutMs) {
  while (pending.find('\n') == std::string::npos) {
    if (!Fill(timeoutMs)) return false;
  }
  const size_t end = pending.find('\n');
  line = pending.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  pending.erase(0, end + 1);
  return true;
}

std::optional<std::string> TlsLink::ReadSome(size_t most, int timeoutMs) {
  if (pending.empty() && !Fill(timeoutMs)) return std::nullopt;
  std::string taken = pending.substr(0, most);
  pending.erase(0, taken.size());
  return taken;
}

std::optional<std::string> TlsLink::ReadExactly(size_t count, int timeoutMs) {
  while (pending.size() < count) {
    if (!Fill(timeoutMs)) return std::nullopt;
  }
  std::string taken = pending.substr(0, count);
  pending.erase(0, count);
  return taken;
}

bool TlsLink::Write(const std::string& bytes) {
  if (bytes.empty()) return true;
  const bool written = SSL_write(static_cast<SSL*>(ssl), bytes.data(), static_cast<int>(bytes.size())) > 0;
  ERR_clear_error();
  return written;
}

std::string TlsLink::ClientName() const {
  X509* peer = SSL_get1_peer_certificate(static_cast<SSL*>(ssl));
  if (!peer) return "";
  char name[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, name, sizeof(name));
  X509_free(peer);
  return name;
}

TlsListener::TlsListener(const Credentials& credentials, int wanted, std::function<void(TlsLink&)> serve)
    : serve(std::move(serve)) {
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
  stopping = true;
  ::shutdown(listening, SHUT_RDWR);
  acceptor.join();
  ::close(listening);
  {
    const std::lock_guard hold(lock);
    for (const int fd : open) ::shutdown(fd, SHUT_RDWR);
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
    const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    const std::lock_guard hold(lock);
    if (stopping) {
      ::close(fd);
      break;
    }
    open.push_back(fd);
    links.emplace_back([this, fd] { Serve(fd); });
  }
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

void TlsListener::Serve(int fd) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context));
  SSL_set_fd(ssl, fd);
  timeval limit{.tv_sec = 10, .tv_usec = 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  // An answer and its end marker go out as two writes; the second must not wait for the first one's acknowledgement.
  const int noDelay = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
  if (SSL_accept(ssl) == 1) {
    TlsLink link(ssl, fd);
    try {
      serve(link);
    } catch (const std::exception&) {
      // The link ends; the server goes on.
    }
    SSL_shutdown(ssl);
  }
  ERR_clear_error();
  SSL_free(ssl);
  const std::lock_guard hold(lock);
  open.erase(std::remove(open.begin(), open.end(), fd), open.end());
  ::close(fd);
  ended.push_back(std::this_thread::get_id());
}

}  // namespace standin
