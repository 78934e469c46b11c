// A game server as the client uses it, and the lists from which one is chosen.
#pragma once

#include <memory>
#include <optional>

#include "domain/servers/server_location.h"

class LineConnection;
struct StoredAnswer;

/// Its id is its location's name.
class ServerConnection final : public BaseObject {
 public:
  ServerConnection(const Ref<ServerLocation>& serverLocation, bool dev, bool localhost)
      : BaseObject(serverLocation->getName()), serverLocation(serverLocation), dev(dev), localhost(localhost) {}

  const Ref<ServerLocation>& getServerLocation() const { return serverLocation; }
  bool isDev() const { return dev; }
  bool isLocalhost() const { return localhost; }
  /// What an operation's path is appended to. Only a server on a developer's machine is reached over plain HTTP; any
  /// other that has no domain has no address at all, and a request to it fails.
  std::string getRestBase() const;

  /// The line protocol's link to this server (see `LineConnection`). Made on first use.
  LineConnection& Line();
  bool Connect(bool async);
  bool Disconnect();
  void SendStringAndGetResponse(const std::string& message, bool async);
  bool IsConnected() const;

 private:
  std::shared_ptr<LineConnection> line;
  Ref<ServerLocation> serverLocation;
  bool dev;
  bool localhost;
};

/// Each search gives the first match, or nothing.
class ServerConnections final : public ItemCollection<ServerConnection> {
 public:
  using ItemCollection::ItemCollection;
  /// A connection to each location, none of them for development.
  static Ref<ServerConnections> To(const std::vector<Ref<ServerLocation>>& locations);

  Ref<ServerConnection> getByRegion(std::string_view region) const;
  Ref<ServerConnection> getByName(std::string_view name) const { return find(name); }

  /// Always the main server, whichever was stored. Both choices store the name and the region of what they choose.
  Ref<ServerConnection> GetProductionServer() const;
  Ref<ServerConnection> GetDevServer(bool dev, bool localhost) const;

  ServerLocations Locations() const;

  void Debug() const;
};
