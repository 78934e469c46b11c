// Fetch the two server lists and keep them on the device.
#pragma once

#include "net/calls/call_bases.h"

class MPlayerPrefs;
class ServerConnection;
class ServerLocations;

/// An answer without a payload fails. One whose payload holds no list stores nothing, and still succeeds.
class ServerListLoader : public AmServerDependantCall {
 public:
  explicit ServerListLoader(Ref<ServerConnection> server) : Server(std::move(server)) {}

 protected:
  using Setter = void (MPlayerPrefs::*)(const std::string& text);

  void Load(const Ref<MRequest<ServerLocations>>& request, Setter store);

  /// Whom the older socket transport asks.
  const Ref<ServerConnection> Server;
};

class SERVER_EVENT_GET_SERVERS_LIST final : public ServerListLoader {
 public:
  using ServerListLoader::ServerListLoader;

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_ALL_SERVERS_LIST final : public ServerListLoader {
 public:
  using ServerListLoader::ServerListLoader;

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};
