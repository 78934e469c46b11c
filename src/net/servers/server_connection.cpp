/*
 * Finds a server in a list and gives access to it over REST and over a line. The searches go
 * through the entries in order and return the first match, or null. Choosing the production or a
 * dev server also records its name and region in MPlayerPrefs. The connection found supplies the
 * base address for requests, and creates its LineConnection only when a call first needs it.
 */
#include "net/servers/server_connection.h"

#include "domain/player_prefs.h"
#include "host/core/log.h"
#include "net/socket/line_connection.h"

std::string ServerConnection::getRestBase() const {
  // Comes before the domain check, so a local entry needs no domain here.
  if (localhost) return serverLocation->getPlainBase();
  // A list entry without a domain would otherwise send the client token in the clear.
  if (serverLocation->getDomain().empty()) {
    host::Log("The server \"" + serverLocation->getName() + "\" has no domain, and is not reached over plain HTTP");
    // RequestCarrier takes an empty base as no address, so the request fails once its resends are
    // used up.
    return "";
  }
  return serverLocation->getSecureBase();
}

Ref<ServerConnections> ServerConnections::To(const std::vector<Ref<ServerLocation>>& locations) {
  const auto connections = New<ServerConnections>();
  for (const auto& location : locations) connections->add(New<ServerConnection>(location, false, false));
  return connections;
}

ServerLocations ServerConnections::Locations() const {
  ServerLocations locations;
  for (const auto& server : *this) locations.add(server->getServerLocation());
  return locations;
}

Ref<ServerConnection> ServerConnections::getByRegion(std::string_view region) const {
  for (const auto& server : *this) {
    if (server->getServerLocation()->getRegion() == region) return server;
  }
  return nullptr;
}

Ref<ServerConnection> ServerConnections::GetProductionServer() const {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // Written before the search, which compares against these values, so they stay changed even when
  // no entry matches and null is returned.
  prefs.SetServerName(prefs.MAIN_SERVER->getName());
  prefs.SetRegion(ServerLocation::kHomeRegion);
  MDebug::Log("CHOSEN: " + prefs.Region());
  MDebug::Log("CHOSEN: " + prefs.ServerName());

  for (const auto& server : *this) {
    const ServerLocation& location = *server->getServerLocation();
    if (location.getName() != prefs.ServerName() || location.getRegion() != prefs.Region()) continue;
    MDebug::Log("CONNECTING TO: " + location.getIpv4());
    return server;
  }
  return nullptr;
}

Ref<ServerConnection> ServerConnections::GetDevServer(bool dev, bool localhost) const {
  for (const auto& server : *this) {
    // Both flags must match: dev true with localhost false passes over an entry that has both set.
    // The preferences change only on a match.
    if (server->isDev() != dev || server->isLocalhost() != localhost) continue;
    const ServerLocation& location = *server->getServerLocation();
    MPlayerPrefs::Instance().SetServerName(location.getName());
    MPlayerPrefs::Instance().SetRegion(location.getRegion());
    MDebug::Log("CONNECTING TO: " + location.getName());
    MDebug::Log("CONNECTING TO: " + location.getIpv4());
    return server;
  }
  return nullptr;
}

void ServerConnections::Debug() const {
  for (const auto& server : *this) server->getServerLocation()->Debug();
}

LineConnection& ServerConnection::Line() {
  if (!line) line = std::make_shared<LineConnection>(serverLocation);
  return *line;
}

bool ServerConnection::Connect(bool async) { return Line().Connect(async); }

// Without a line there is nothing to close, which counts as success; going through Line() would
// create one just for that.
bool ServerConnection::Disconnect() { return !line || line->Disconnect(); }

void ServerConnection::SendStringAndGetResponse(const std::string& message, bool async) {
  Line().SendStringAndGetResponse(message, async);
}

bool ServerConnection::IsConnected() const { return line && line->IsConnected(); }
