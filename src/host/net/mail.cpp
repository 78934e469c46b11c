#include "host/net/mail.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "host/core/log.h"
#include "host/http/curl_library.h"

namespace host {
namespace {

struct Upload {
  std::string text;
  size_t sent = 0;
};

size_t ReadUpload(char* into, size_t size, size_t count, void* data) {
  auto& upload = *static_cast<Upload*>(data);
  const size_t taken = std::min(size * count, upload.text.size() - upload.sent);
  upload.text.copy(into, taken, upload.sent);
  upload.sent += taken;
  return taken;
}

/// A header line must not carry a line break, or it would add headers of its own.
std::string OneLine(std::string text) {
  for (char& character : text) {
    if (character == '\r' || character == '\n') character = ' ';
  }
  return text;
}

/// The most mails on their way at once. Each request of the exchange that reaches no server reports it, so a relay
/// that never answers would otherwise gather a thread for every one until its time is up.
constexpr std::ptrdiff_t kMostOnTheirWay = 4;

/// The mails on their way, each on its thread.
struct Outbox {
  struct Sending {
    std::thread thread;
    bool finished = false;
  };

  std::mutex lock;
  std::list<Sending> sending;
  /// Set while the mails on their way are given up on.
  std::atomic<bool> ending = false;

  /// Takes the threads that are done, or all of them, for the caller to join outside the lock.
  std::list<Sending> Take(bool all) {
    std::list<Sending> taken;
    const std::lock_guard hold(lock);
    for (auto each = sending.begin(); each != sending.end();) {
      const auto next = std::next(each);
      if (all || each->finished) taken.splice(taken.end(), sending, each);
      each = next;
    }
    return taken;
  }
};

/// Never destroyed, so that no thread of it outlives it.
Outbox& Mails() {
  static auto* outbox = new Outbox;
  return *outbox;
}

/// Asks the transfer to stop once the mails are given up on.
int Progress(void* ending, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(ending)->load() ? 1 : 0;
}

}  // namespace

void SendMailLater(MailSettings settings, std::string subject, std::string body) {
  Outbox& outbox = Mails();
  for (auto& done : outbox.Take(false)) done.thread.join();
  const std::lock_guard hold(outbox.lock);
  if (std::ranges::count(outbox.sending, false, &Outbox::Sending::finished) >= kMostOnTheirWay) {
    Log("The mail \"" + OneLine(subject) + "\" was not sent, as " + std::to_string(kMostOnTheirWay) +
        " others are still on their way");
    return;
  }
  auto& sending = outbox.sending.emplace_back();
  try {
    sending.thread = std::thread(
        [&outbox, &sending, settings = std::move(settings), subject = std::move(subject), body = std::move(body)] {
          SendMail(settings, subject, body);
          const std::lock_guard done(outbox.lock);
          sending.finished = true;
        });
  } catch (const std::system_error& failure) {
    // Like every other failure of the mail, one that leaves the caller as it was.
    outbox.sending.pop_back();
    Log(std::string("The mail was not sent: ") + failure.what());
  }
}

void AwaitMails() {
  for (auto& each : Mails().Take(true)) each.thread.join();
}

void EndMails() {
  Outbox& outbox = Mails();
  outbox.ending = true;
  AwaitMails();
  outbox.ending = false;
}

bool SendMail(const MailSettings& settings, const std::string& subject, const std::string& body) {
  if (settings.relay.empty() || settings.recipient.empty()) return false;
  const curl::Library* found = nullptr;
  try {
    found = &curl::Get();
  } catch (const std::runtime_error& failure) {
    Log(std::string("The mail was not sent: ") + failure.what());
    return false;
  }
  const curl::Library& library = *found;
  const std::unique_ptr<CURL, decltype(library.easy_cleanup)> curl(library.easy_init(), library.easy_cleanup);
  if (!curl) return false;
  Upload upload;
  upload.text = "From: <" + OneLine(settings.sender) + ">\r\nTo: <" + OneLine(settings.recipient) +
                ">\r\nSubject: " + OneLine(subject) + "\r\n\r\n";
  for (const char character : body) upload.text += character == '\n' ? std::string("\r\n") : std::string(1, character);
  upload.text += "\r\n";

  const std::string url = "smtp://" + settings.relay + ":" + std::to_string(settings.port);
  const std::string from = "<" + OneLine(settings.sender) + ">";
  const std::string to = "<" + OneLine(settings.recipient) + ">";
  curl_slist* recipients = library.slist_append(nullptr, to.c_str());
  CURL* handle = curl.get();
  library.easy_setopt(handle, CURLOPT_URL, url.c_str());
  library.easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  library.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  library.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.trustRoot.empty()) library.easy_setopt(handle, CURLOPT_CAINFO, settings.trustRoot.c_str());
  if (!settings.account.empty()) {
    library.easy_setopt(handle, CURLOPT_USERNAME, settings.account.c_str());
    library.easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
  }
  library.easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  library.easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
  library.easy_setopt(handle, CURLOPT_READFUNCTION, ReadUpload);
  library.easy_setopt(handle, CURLOPT_READDATA, &upload);
  library.easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  library.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  library.easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutMilliseconds));
  library.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  library.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
  library.easy_setopt(handle, CURLOPT_XFERINFODATA, &Mails().ending);
  const CURLcode result = library.easy_perform(handle);
  library.slist_free_all(recipients);
  if (result != CURLE_OK) Log(std::string("The mail was not sent: ") + library.easy_strerror(result));
  return result == CURLE_OK;
}

}  // namespace host
