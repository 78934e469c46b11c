/*
 * Runs an HTTP or HTTPS server on a loopback port, records each GET or POST and answers it through
 * the test's handler. The constructor returns only once the server is running, so a client can
 * connect at once. Requests arrive on the server's threads and are read from the test's, so a
 * mutex guards their list.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

#include "support/temp_folder.h"

namespace {

// The certificate holds from this long before its making to this long after.
constexpr long kCertificateSeconds = 3600;

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509* const draft = certificate.get();
  const unsigned char hostName[] = "localhost";
  X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC, hostName, -1, -1, 0);
  // Issuer and subject are the same, so the certificate vouches for itself and a client can take
  // its file as the authority.
  X509_set_issuer_name(draft, X509_get_subject_name(draft));
  X509_gmtime_adj(X509_getm_notBefore(draft), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(draft), kCertificateSeconds);
  X509_set_pubkey(draft, key.get());
  // Signed last, because the signature covers the fields set above.
  X509_sign(draft, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), draft);
  return std::make_unique<httplib::SSLServer>(draft, key.get());
}

}  // namespace

// Members are destroyed from the last up, so the thread is joined while the server that it runs
// still exists.
struct LoopbackServer::State {
  TempFolder folder;
  Protocol protocol;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::mutex mutex;
  std::vector<Request> requests;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Answer(const Request&)> handler, Protocol protocol)
    : state(std::make_unique<State>()) {
  state->protocol = protocol;
  state->server =
      protocol == Protocol::Https ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>();

  const auto serve = [this, handler](const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body, in.remote_port};
    {
      // The lock ends before the handler runs, so a handler may itself call Requests().
      const std::scoped_lock lock(state->mutex);
      state->requests.push_back(request);
    }
    const Answer answer = handler(request);
    out.status = answer.status;
    out.set_content(answer.body, "application/json");
  };
  // Stopping waits for idle connections to time out.
  state->server->Get(".*", serve).Post(".*", serve).set_keep_alive_timeout(1).set_tcp_nodelay(true);
  // Bound before the thread starts, so the port is known and fixed by the time anyone asks for it.
  state->port = state->server->bind_to_any_port("127.0.0.1");
  state->thread = std::jthread([this] { state->server->listen_after_bind(); });
  while (!state->server->is_running()) std::this_thread::yield();
}

// Makes the listening call return; without it, joining the thread would wait forever.
LoopbackServer::~LoopbackServer() { state->server->stop(); }

int LoopbackServer::Port() const { return state->port; }

std::string LoopbackServer::Origin() const {
  return (state->protocol == Protocol::Https ? "https://localhost:" : "http://localhost:") + std::to_string(Port());
}

std::string LoopbackServer::CertificateFile() const { return state->folder.Path() + "/certificate.pem"; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  return state->requests;
}
