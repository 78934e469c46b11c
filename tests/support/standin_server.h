// The real stand-in server, running for the length of one test.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "host/json/json.h"
#include "support/temp_folder.h"

struct StandinOptions {
  int seed = 1;
  /// The server's clock stands still at this time, so give the game's clock the same.
  std::int64_t now = 1'800'000'000;
  /// When not empty, the server asks for it and `Get` and `Post` send it.
  std::string token;
  /// Also serve both socket transports, with credentials made for this run.
  bool sockets = false;
};

/// Whether the server of some test keeps `port`, also while it is down between a kill and a restart.
bool IsPortKept(int port);

struct StandinAccount {
  std::string id;
  std::string name;
};

class StandinServer {
 public:
  /// Starts on a free port with an empty database.
  explicit StandinServer(StandinOptions options = {});
  StandinServer(const StandinServer&) = delete;
  ~StandinServer();

  int Port() const { return port; }
  /// With `sockets`: the line protocol's port, the exchange's, and the folder with "ca.pem", "client.p12" and
  /// "client-password".
  int LinePort() const { return linePort; }
  int ExchangePort() const { return exchangePort; }
  std::string TlsFolder() const { return folder.Path(); }
  /// Restarts the server, on the same port and database, with the socket transports as well.
  void ServeSockets();
  std::int64_t Now() const { return options.now; }

  /// Give the whole envelope for a path such as "player/getmy/ID". They throw unless the status is 200.
  Json Get(const std::string& operation) const;
  Json Post(const std::string& operation, const Json& body) const;

  /// A player from Serbia at the start of a belt, past the first fight. On the white belt its first chest is still
  /// closed; on later ones it is open, and with `withBossRewards` the earlier bosses' chests and diamonds are there
  /// too.
  StandinAccount CreateAccount(const std::string& belt = "white", bool withBossRewards = false);

  /// As by kill -9. The port then refuses connections.
  void Kill();
  /// Kills the server if it runs, and starts it on the same port and database with the clock moved on.
  void Restart(std::int64_t secondsLater = 0);

 private:
  void Start();
  bool TryStart(const std::string& program);

  StandinOptions options;
  TempFolder folder;
  /// The file in which the servers of every test lock the ports they keep.
  int portLocks = -1;
  pid_t process = 0;
  int port = 0;
  int linePort = 0;
  int exchangePort = 0;
  int accountsCreated = 0;
};
