// Sending one mail through an SMTP relay.
#pragma once

#include <string>

namespace host {

struct MailSettings {
  /// The relay's host name; empty sends nothing.
  std::string relay;
  int port = 587;
  std::string account;
  std::string password;
  std::string sender;
  std::string recipient;
  /// A PEM file of the roots to trust for the relay; empty trusts the system's.
  std::string trustRoot;
  int timeoutMilliseconds = 10000;
};

/// Blocks until the relay has answered. The link is upgraded with STARTTLS and the relay's certificate checked before
/// the login; a relay that cannot do that gets nothing. Returns whether the relay took the mail; never throws.
bool SendMail(const MailSettings& settings, const std::string& subject, const std::string& body);

/// Sends it as `SendMail` does, on a thread of its own, so that the caller never waits for the relay.
void SendMailLater(MailSettings settings, std::string subject, std::string body);
/// Waits until every mail handed to `SendMailLater` has been sent or has failed.
void AwaitMails();
/// Gives up on the mails still being sent and waits for their threads, which takes a moment: for the end of the game.
void EndMails();

}  // namespace host
