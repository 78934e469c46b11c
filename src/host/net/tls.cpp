/*
 * Runs TLS over a non-blocking socket so that a reader and a writer can share one link. Each
 * OpenSSL call is made under `turn` and returns at once; when it wants the network, the lock is
 * released before the socket is polled, and the call is then repeated until it succeeds or the
 * deadline passes. Received bytes gather in `pending`, from which both reading methods serve their
 * callers under `reading`. A context must be made first, then the stream, and `Handshake` must
 * succeed before data is exchanged. `Shutdown` sets a flag that every loop checks and wakes any
 * poll.
 */
#include "host/net/tls.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <stdexcept>

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

SSL_CTX* Ctx(void* context) { return static_cast<SSL_CTX*>(context); }
SSL* Ssl(void* ssl) { return static_cast<SSL*>(ssl); }

// Adds the oldest entry of this thread's OpenSSL error queue, which is the nearest to the cause,
// and empties the rest so that it cannot colour a later message.
std::string LastError(std::string_view what) {
  std::string text(what);
  if (const unsigned long code = ERR_get_error(); code != 0) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof(reason));
    text += std::string(": ") + reason;
  }
  ERR_clear_error();
  return text;
}

void UseClientCertificate(SSL_CTX* context, const TlsSettings& settings) {
  // The BIO reads straight from the settings' string without copying it, so that string must stay
  // put until the BIO is freed.
  BIO* bytes = BIO_new_mem_buf(settings.clientCertificate.data(), static_cast<int>(settings.clientCertificate.size()));
  PKCS12* bundle = d2i_PKCS12_bio(bytes, nullptr);
  BIO_free(bytes);
  if (!bundle) throw std::runtime_error(LastError("The client certificate is not a PKCS#12 file"));
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  STACK_OF(X509)* chain = nullptr;
  const bool opened = PKCS12_parse(bundle, settings.certificatePassword.c_str(), &key, &certificate, &chain) == 1;
  PKCS12_free(bundle);
  // The certificate goes in before the key, because OpenSSL then refuses a key that does not
  // belong to it.
  const bool used = opened && certificate && key && SSL_CTX_use_certificate(context, certificate) == 1 &&
                    SSL_CTX_use_PrivateKey(context, key) == 1;
  if (used && chain) {
    for (int index = 0; index < sk_X509_num(chain); ++index) {
      SSL_CTX_add1_chain_cert(context, sk_X509_value(chain, index));
    }
  }
  // The context took references of its own to whatever it uses, so these are released on success
  // and failure alike. The free functions accept the null pointers that a failed parse leaves.
  X509_free(certificate);
  EVP_PKEY_free(key);
  sk_X509_pop_free(chain, X509_free);
  if (!used) throw std::runtime_error(LastError("The client certificate cannot be opened"));
}

}  // namespace

TlsContext::TlsContext(const TlsSettings& settings) : settings(settings) {
  SSL_CTX* made = SSL_CTX_new(TLS_client_method());
  if (!made) throw std::runtime_error(LastError("No TLS"));
  context = made;
  try {
    if (settings.allowTls10) {
      // The oldest version is refused by the default security level.
      SSL_CTX_set_security_level(made, 0);
      SSL_CTX_set_min_proto_version(made, TLS1_VERSION);
    } else {
      SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
    }
    const bool trusted = settings.trustRoot.empty()
                             ? SSL_CTX_set_default_verify_paths(made) == 1
                             : SSL_CTX_load_verify_locations(made, settings.trustRoot.c_str(), nullptr) == 1;
    if (!trusted) throw std::runtime_error(LastError("Cannot read the trusted roots " + settings.trustRoot));
    // With this mode a client handshake fails when the server's chain does not verify; no callback
    // is there to overrule the verdict.
    SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
    // Lets a write that has to be repeated pass its bytes from another address.
    SSL_CTX_set_mode(made, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (!settings.clientCertificate.empty()) UseClientCertificate(made, settings);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the context is freed here.
    SSL_CTX_free(made);
    throw;
  }
}

TlsContext::~TlsContext() { SSL_CTX_free(Ctx(context)); }

// The socket must be non-blocking, as `ConnectAddress` and `ConnectResolved` leave it; otherwise
// an OpenSSL call would wait while holding `turn`. The SSL object keeps its own reference to the
// native context, and the timeout is copied, so the stream may outlive `context`.
TlsStream::TlsStream(Socket connected, const TlsContext& context)
    : socket(std::move(connected)), handshakeTimeout(context.Settings().handshakeTimeout) {
  const TlsSettings& settings = context.Settings();
  if (settings.serverName.empty()) throw std::runtime_error("No server name to check the certificate against");
  SSL* made = SSL_new(Ctx(context.Native()));
  if (!made) throw std::runtime_error(LastError("No TLS"));
  ssl = made;
  // OpenSSL only borrows the descriptor here; `socket` still closes it.
  SSL_set_fd(made, socket.Fd());
  // This name tells the server which certificate to present; `SSL_set1_host` below is what makes
  // the handshake check it.
  SSL_set_tlsext_host_name(made, settings.serverName.c_str());
  // Refuses patterns such as w*.example.com, while *.example.com still matches.
  SSL_set_hostflags(made, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  SSL_set1_host(made, settings.serverName.c_str());
}

void TlsStream::Handshake() {
  // One deadline covers all rounds, so a slow peer cannot renew the time with each message.
  const Clock::time_point until = Clock::now() + handshakeTimeout;
  for (;;) {
    int result = 0;
    int error = SSL_ERROR_NONE;
    long verified = X509_V_OK;
    {
      const std::lock_guard hold(turn);
      result = SSL_connect(Ssl(ssl));
      if (result != 1) error = SSL_get_error(Ssl(ssl), result);
      // Read under the same lock as the call it belongs to, so that a refused certificate can be
      // named in the error.
      verified = SSL_get_verify_result(Ssl(ssl));
    }
    if (result == 1) return;
    const bool waits = error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    if (waits && Await(error == SSL_ERROR_WANT_READ ? Wait::Readable : Wait::Writable, until)) continue;
    std::string reason = shut ? "The link was closed" : waits ? "The handshake timed out" : "The handshake failed";
    if (verified != X509_V_OK) reason += std::string(": ") + X509_verify_cert_error_string(verified);
    throw std::runtime_error(LastError(reason));
  }
}

TlsStream::~TlsStream() {
  // Ends the link without a TLS goodbye. The descriptor is closed only afterwards, when the
  // members are destroyed, so it is still valid while the SSL object is freed.
  Shutdown();
  SSL_free(Ssl(ssl));
}

bool TlsStream::Await(Wait wait, Clock::time_point until) const {
  pollfd waiting{
      .fd = socket.Fd(), .events = static_cast<short>(wait == Wait::Readable ? POLLIN : POLLOUT), .revents = 0};
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
  if (left <= 0 || shut) return false;
  // A hang-up or socket error also ends the poll with a positive result; the repeated OpenSSL call
  // then finds it. `shut` is checked again because `Shutdown` wakes the poll as well.
  return ::poll(&waiting, 1, static_cast<int>(left)) > 0 && !shut;
}

// The ten seconds are for the whole of `bytes`. After false, part of them may already have been
// sent.
bool TlsStream::Write(std::string_view bytes) {
  const Clock::time_point until = Clock::now() + std::chrono::seconds(10);
  while (!bytes.empty()) {
    if (shut) return false;
    int result = 0;
    int error = SSL_ERROR_NONE;
    {
      const std::lock_guard hold(turn);
      result = SSL_write(Ssl(ssl), bytes.data(), static_cast<int>(bytes.size()));
      if (result <= 0) error = SSL_get_error(Ssl(ssl), result);
      // SSL_get_error also looks at the thread's error queue, so leftovers would distort the
      // verdict on the next call.
      ERR_clear_error();
    }
    if (result > 0) {
      // The view moves on only after success, so a repeated SSL_write gets the same bytes, as
      // OpenSSL demands.
      bytes.remove_prefix(static_cast<size_t>(result));
    } else if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
      if (!Await(error == SSL_ERROR_WANT_READ ? Wait::Readable : Wait::Writable, until)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Reads before it waits, since OpenSSL may hold decrypted bytes that a poll of the socket would
// not show. A deadline already passed therefore still yields what has come.
TlsStream::Read TlsStream::Pull(Clock::time_point until) {
  char buffer[4096];
  for (;;) {
    if (shut) return Read::Closed;
    int result = 0;
    int error = SSL_ERROR_NONE;
    {
      const std::lock_guard hold(turn);
      result = SSL_read(Ssl(ssl), buffer, sizeof(buffer));
      if (result <= 0) error = SSL_get_error(Ssl(ssl), result);
      ERR_clear_error();
    }
    if (result > 0) {
      pending.append(buffer, static_cast<size_t>(result));
      return Read::Data;
    }
    if (error == SSL_ERROR_ZERO_RETURN) return Read::Closed;
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
      // A peer that just drops the connection ends the stream as well as one that says goodbye.
      return shut || error == SSL_ERROR_SYSCALL ? Read::Closed : Read::Failed;
    }
    // The wait may end a moment before `until`, so any wait that ends without data on an open link is the time's end.
    if (!Await(error == SSL_ERROR_WANT_READ ? Wait::Readable : Wait::Writable, until)) {
      return shut ? Read::Closed : Read::TimedOut;
    }
  }
}

TlsStream::Read TlsStream::ReadSome(std::string& into, size_t most, std::chrono::milliseconds timeout) {
  const std::lock_guard one(reading);
  // Bytes left over from an earlier read are served first, without touching the network.
  if (pending.empty()) {
    const Read read = Pull(Clock::now() + timeout);
    if (read != Read::Data) return read;
  }
  const size_t taken = std::min(most, pending.size());
  into.append(pending, 0, taken);
  pending.erase(0, taken);
  return Read::Data;
}

TlsStream::Read TlsStream::ReadLine(std::string& line, std::chrono::milliseconds timeout, size_t most) {
  const std::lock_guard one(reading);
  const Clock::time_point until = Clock::now() + timeout;
  for (;;) {
    const size_t end = pending.find('\n', searched);
    searched = end == std::string::npos ? pending.size() : 0;
    // A carriage return counts towards the length: with `most` at 3, "abc\r\n" has its line feed
    // at 4 and is too long. Without a line feed the whole of `pending` is measured, which bounds
    // what a peer can make it hold.
    if ((end == std::string::npos ? pending.size() : end) > most) {
      pending = {};
      searched = 0;
      return Read::TooLong;
    }
    if (end != std::string::npos) {
      line.assign(pending, 0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // From "ab\r\ncd" the caller gets "ab", and "cd" stays for the next read.
      pending.erase(0, end + 1);
      return Read::Data;
    }
    if (const Read read = Pull(until); read != Read::Data) {
      // A line that is still on its way stays for the next call.
      if (read != Read::TimedOut) {
        line = std::exchange(pending, {});
        searched = 0;
      }
      return read;
    }
  }
}

void TlsStream::Shutdown() {
  // The flag is set before the socket is shut, so a thread woken by that already sees it. `turn`
  // is not taken, so this never waits for a reader or writer.
  if (shut.exchange(true)) return;
  socket.Shutdown();
}

}  // namespace host
