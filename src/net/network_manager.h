// The transport, the known servers and the one that is chosen.
#pragma once

#include <string>

#include "domain/config.h"
#include "host/core/ref.h"
#include "host/scene/routine.h"

class ServerConnection;
class ServerConnections;

/// Made from the settings on first use, when it also chooses a server. Main thread only.
class NetworkManager {
 public:
  static NetworkManager& Instance();

  bool REST() const { return serverType == SERVER_TYPES::REST; }
  bool SOCKET() const { return serverType == SERVER_TYPES::SOCKET; }
  bool SOCKET_OLD() const { return serverType == SERVER_TYPES::SOCKET_OLD; }

  /// The servers on offer to this player.
  const Ref<ServerConnections>& Servers() const { return servers; }
  /// Every server, for reaching other players and moved accounts.
  const Ref<ServerConnections>& AllServers() const { return allServers; }
  /// Empty when none could be chosen, and then every request fails.
  const Ref<ServerConnection>& Server() const { return server; }

  /// Builds both lists anew. The chosen server stays.
  void InitServers();
  bool ShouldGetMoreServers() const { return !dev; }
  /// Fetches and stores both lists. Await what it returns; `gotAllServers` then tells whether it worked.
  Routine RequestServers();

  /// These do nothing in development, or for a server that the list lacks.
  void SwapByName(const std::string& name);
  void SwapByRegion(const std::string& region);

  /// Choose again, from `Servers` and from `AllServers`.
  bool Connect(bool async);
  bool ConnectByName(bool async);
  bool Connected() const;
  bool Disconnect();
  /// Closes every socket link of every server, gives up on the report mails still on their way, and waits for their
  /// threads: for the end of the game.
  void CloseAllLinks();

  const SERVER_TYPES serverType;
  const bool dev;
  const bool localhost;
  const LOCALHOST_TYPES localhost_type;
  /// While off, calls that only confirm something finish without being sent.
  bool CallServer;
  bool gotAllServers = false;

 private:
  explicit NetworkManager(const Config& config);

  Ref<ServerConnections> BuiltInServers() const;
  void ChooseServer() { ChooseFrom(*servers); }
  void ChooseServerByName() { ChooseFrom(*allServers); }
  void ChooseFrom(const ServerConnections& list);
  void SwapServer();
  void SwapServerByName();
  bool OpenLink(bool async);
  Routine iRequestServers();

  Ref<ServerConnections> servers;
  Ref<ServerConnections> allServers;
  Ref<ServerConnection> server;
};
