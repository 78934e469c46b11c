/*
 * Builds two lists of servers, picks one server from them, and opens or closes its link. The lists
 * must exist before a choice is made, because choosing reads them. A swap first writes name and
 * region to the preferences, then disconnects, chooses and connects. The choice is handed no name
 * or region, so the preferences have to be written before it.
 */
#include "net/network_manager.h"

#include "domain/player_prefs.h"
#include "framework/events/coroutine.h"
#include "host/net/mail.h"
#include "net/loaders/server_list_loaders.h"
#include "net/servers/server_connection.h"
#include "net/socket/server_send.h"

NetworkManager::NetworkManager(const Config& config)
    : serverType(config.serverType),
      dev(config.dev),
      localhost(config.localhost),
      localhost_type(config.localhostType),
      CallServer(config.callServer) {
  InitServers();
  ChooseServer();
  // Falls back on the full list when the offered one yields no server.
  if (!server) ChooseServerByName();
}

NetworkManager& NetworkManager::Instance() {
  static NetworkManager instance(Config::Current());
  return instance;
}

void NetworkManager::InitServers() {
  const MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  const bool builtIn = dev || localhost;
  // Each list gets connection objects of its own, even when both are built in, so closing a link
  // in one does not close its twin in the other.
  servers = builtIn ? BuiltInServers() : New<ServerConnections>(prefs.GetServers());
  allServers = builtIn ? BuiltInServers() : New<ServerConnections>(prefs.GetAllServers());
}

Ref<ServerConnections> NetworkManager::BuiltInServers() const {
  const Config& config = Config::Current();
  const auto development = ServerLocation::BuiltIn(config.DevServer, config.devServerAddress);
  const ServerAddress machineAddress{.ipv4 = config.GetIPLocalhost(localhost_type), .ipv6 = "::", .domain = ""};
  const auto machine = ServerLocation::BuiltIn(config.GetNameLocalhost(localhost_type), machineAddress);

  const auto list = New<ServerConnections>();
  list->add(New<ServerConnection>(development, true, false));
  list->add(New<ServerConnection>(machine, true, true));
  return list;
}

void NetworkManager::ChooseFrom(const ServerConnections& list) {
  // In development with localhost on, this asks for (true, true), the flags BuiltInServers gives
  // the machine's own entry. With localhost off it asks for (true, false), those of the
  // development server.
  server = dev ? list.GetDevServer(true, localhost) : list.GetProductionServer();
}

Routine NetworkManager::RequestServers() { return MCoroutine::Instance().iStart(iRequestServers()); }

Routine NetworkManager::iRequestServers() {
  const auto offered = New<SERVER_EVENT_GET_SERVERS_LIST>(server);
  if (!co_await offered->Run()) co_return;
  const auto all = New<SERVER_EVENT_GET_ALL_SERVERS_LIST>(server);
  if (co_await all->Run()) gotAllServers = true;
}

void NetworkManager::SwapByName(const std::string& name) {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  if (dev || prefs.ServerName() == name || !allServers->getByName(name)) return;
  prefs.SetServerName(name);
  // Here the region follows from the name, while SwapByRegion derives the name from the region, so
  // the two preferences stay in step.
  prefs.SetServerRegion(*allServers, name);
  SwapServerByName();
}

void NetworkManager::SwapByRegion(const std::string& region) {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  if (dev || prefs.Region() == region || !servers->getByRegion(region)) return;
  prefs.SetRegion(region);
  prefs.SetServerName(*servers, region);
  SwapServer();
}

void NetworkManager::SwapServerByName() {
  MDebug::Log("swap server by name");
  // Must come before the new choice, which replaces the server that Disconnect works on.
  Disconnect();
  ConnectByName(false);
}

void NetworkManager::SwapServer() {
  MDebug::Log("swap server");
  Disconnect();
  Connect(false);
}

bool NetworkManager::Connect(bool async) {
  ChooseServer();
  return OpenLink(async);
}

bool NetworkManager::ConnectByName(bool async) {
  ChooseServerByName();
  return OpenLink(async);
}

bool NetworkManager::OpenLink(bool async) {
  // Tested before the server, so the other transports report true even when none is chosen.
  if (!SOCKET_OLD()) return true;
  if (!server) return false;
  try {
    return server->Connect(async);
  } catch (const std::exception& error) {
    MDebug::Log(error.what());
    // Dropping the server makes Connected false and Disconnect trivially true until another is
    // chosen.
    server = nullptr;
    return false;
  }
}

bool NetworkManager::Connected() const { return server && server->IsConnected(); }

bool NetworkManager::Disconnect() { return !server || server->Disconnect(); }

void NetworkManager::CloseAllLinks() {
  for (const Ref<ServerConnections>& list : {servers, allServers}) {
    for (const auto& each : *list) each->Disconnect();
  }
  // InitServers replaces the lists but keeps the chosen server, which may then be in neither of
  // them.
  if (server) server->Disconnect();
  MServerSend::CloseAll();
  host::EndMails();
}
