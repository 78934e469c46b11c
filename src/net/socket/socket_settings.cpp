/*
 * Turns the current configuration into TLS settings for the socket transports and into a mail that
 * reports a failed connection. The configuration is read again on each call, so nothing is cached
 * here.
 */
#include "net/socket/socket_settings.h"

#include <fstream>
#include <sstream>

#include "domain/config.h"
#include "domain/player_prefs.h"
#include "host/core/log.h"
#include "host/net/mail.h"
#include "net/servers/server_location.h"

host::TlsSettings SocketTlsSettings() {
  const Config& config = Config::Current();
  host::TlsSettings settings;
  settings.trustRoot = config.socketTrustRoot;
  settings.serverName = config.socketServerName;
  settings.certificatePassword = config.socketCertificatePassword;
  settings.allowTls10 = config.socketAllowTls10;
  // An empty path means no client certificate, and the field keeps its default. A path that cannot
  // be opened throws, so the settings are never returned without a certificate that was asked for.
  if (!config.socketCertificate.empty()) {
    // Binary mode keeps the bytes as they are, where text mode may translate line ends on some
    // platforms.
    std::ifstream file(config.socketCertificate, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read the client certificate " + config.socketCertificate);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    settings.clientCertificate = bytes.str();
  }
  return settings;
}

std::string FailedToConnectBody(const ServerLocation& location) {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  return "Client failed to connect to all servers: " + location.getName() + "\nID: " + prefs.PlayerId() +
         "\nNAME: " + prefs.UserName();
}

void SendFailedToConnectMail(const ServerLocation& location) {
  const Config& config = Config::Current();
  host::MailSettings mail;
  mail.relay = config.mailRelay;
  mail.port = config.mailPort;
  // One configured address serves as both login and sender.
  mail.account = config.mailSender;
  mail.password = config.mailPassword;
  mail.sender = config.mailSender;
  mail.recipient = config.mailRecipient;
  mail.trustRoot = config.mailTrustRoot;
  // The relay may take seconds to answer, or never, and the caller is the main thread.
  host::SendMailLater(std::move(mail), "CLIENT FAILED TO CONNECT TO SERVER", FailedToConnectBody(location));
}
