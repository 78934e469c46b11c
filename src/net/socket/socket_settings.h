// What both socket transports take from the settings.
#pragma once

#include <memory>
#include <string>

#include "host/net/tls.h"

class ServerLocation;

/// The TLS settings with the client certificate read from its file. Throws when the file cannot be read.
host::TlsSettings SocketTlsSettings();

/// Sends the report of a server that none of the ways of connecting reached, on a thread of its own, as it is called on
/// the main thread. Nothing without a relay; never throws.
void SendFailedToConnectMail(const ServerLocation& location);

/// The text of that report.
std::string FailedToConnectBody(const ServerLocation& location);
