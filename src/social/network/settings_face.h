// The connection to the social network, kept in the settings.
#pragma once

#include <set>

#include "app/settings/settings.h"
#include "host/scene/routine.h"
#include "social/model/facebook_user.h"

/// Each connect that gets the user's record reports it to the server and gives the player 3 diamonds.
class SettingsFace final : public Settings {
 public:
  using Settings::Settings;

  /// Starts the client, and takes over a login that it still has.
  void INIT();
  /// Whether the client has a user logged in.
  bool IsStillConnected() const;
  /// Starts a connect. The number it gives tells `HasEnded` which one to ask about.
  int Connect();
  void Disconnect();
  bool IsConnected() const { return connected; }
  /// Whether that connect is over: the answer to the record's query was handled, or the login was cancelled or failed.
  bool HasEnded(int connect) const { return connect <= connectsStarted && !pending.contains(connect); }
  /// Connects, and posts the store's page on the user's feed once a user's record is known.
  void Share();
  /// The network has no invitation that the game uses.
  void Invite() {}
  void GameRequest();

  /// The last record that a connect handled.
  const FacebookUser& User() const { return fbUser; }
  bool LoggedIn() const { return loggedIn; }

  /// Reads the record of the graph's answer, whose keys may be written in any case. Throws without an id.
  static FacebookUser ReadUser(const std::string& json);

 private:
  Routine iConnect(int connect);
  Routine iShare();
  void TakeUser(const std::string& json);
  void EndConnect(int connect);

  bool connected = false;
  bool loggedIn = false;
  FacebookUser fbUser;
  int connectsStarted = 0;
  std::set<int> pending;
};
