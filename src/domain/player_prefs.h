// What the game remembers on the device between runs. All else comes from the server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/ref.h"

class ServerConnection;
class ServerConnections;
class ServerLocation;
class Translation;

/// Every call goes straight to the store, but for the identity, which is read once. Main thread only.
class MPlayerPrefs {
 public:
  using Connections = std::vector<Ref<ServerConnection>>;

  static MPlayerPrefs& Instance();

  /// The keys of the identity. Each must be stored as a text: a store where one is not is set aside whole rather than
  /// read as a new player, whose identity would be written over it.
  static constexpr const char* kPlayerIdKey = "playerId";
  static constexpr const char* kUserNameKey = "userName";

  // Identity. What is missing becomes "NEW", which counts as logged in: the server says whether the player exists.
  std::string PlayerId();
  /// The id as this run has read or set it, or none; it neither reads the store nor writes to it.
  const std::optional<std::string>& KnownPlayerId() const { return playerId; }
  std::string UserName();
  void SetPlayerID(const std::string& id);
  void SetUsername(const std::string& name);
  bool PlayerLogged();
  /// Forgets the identity and the game-services link.
  void NewAccount();
  bool IsNewAccount(std::string_view id, std::string_view name);

  // Game services.
  void GameServiceConnect();
  void GameServiceDisconnect();
  bool GameServiceConnected() const;
  /// "connected" or "disconnected".
  std::string GameServiceStatus() const;

  // The tutorial and the country.
  void SetTutorialVersion();
  std::string GetTutorialVersion() const;
  void SetTutorialStep(const std::string& step);
  std::string GetTutorialStep() const;
  void SetTutorialPhase(const std::string& phase);
  std::string GetTutorialPhase() const;
  void ResetTutorial();
  void SetCountry(const std::string& country);
  std::string Country() const;

  // The chosen server.
  void SetServerName(const std::string& server);
  std::string ServerName() const;
  void SetRegion(const std::string& region);
  std::string Region() const;
  /// These two store nothing when the list has no such server.
  void SetServerRegion(const ServerConnections& servers, std::string_view name);
  void SetServerName(const ServerConnections& servers, std::string_view region);

  // The server lists. One that lacks the main server, or has other addresses for it, reads as the main server alone.
  void SetServersJson(const std::string& text);
  void SetAllServersJson(const std::string& text);
  std::optional<std::string> GetServersJson() const;
  std::optional<std::string> GetAllServersJson() const;
  Connections GetServers() const;
  Connections GetAllServers() const;
  bool IsStandardServer() const;
  bool RegionExistsServers() const;
  bool ServerNameExists() const;
  bool RegionExistsServersAll() const;
  bool ServerNameExistsAll() const;
  /// Clears the choice and the lists unless they describe a production set-up.
  void ResetServersForProduction();

  // The match in progress, kept so that leaving while behind counts as a loss at the next start.
  void SetGameStarted(const std::string& id, const std::string& belt);
  void SetGameEnded(const std::string& id, const std::string& belt);
  /// Direction 1 is the left fighter's.
  void Score(int score, int direction);
  bool ShouldLoseMatch() const;
  void MatchResetValues();
  std::string GetMatchID() const;
  std::string GetMatchBelt() const;

  // Language.
  std::string GetCurrentLanguage() const;
  void SetNewLanguage(const std::string& lng);
  void SaveTranslation(const Ref<Translation>& translation);
  Ref<Translation> GetTranslation() const;

  // Offers that are made only once.
  void SetRated();
  bool IsRated() const;
  void SetShared();
  bool HasShared() const;

  // The test fight.
  void SetTestDifficultyLeft(const std::string& difficulty);
  std::string GetTestDifficultyLeft() const;
  void SetTestDifficultyRight(const std::string& difficulty);
  std::string GetTestDifficultyRight() const;
  void SetTestMode(const std::string& mode);
  std::string GetTestMode() const;

  const Ref<ServerLocation> MAIN_SERVER;

 private:
  MPlayerPrefs();

  Connections ConnectionsFrom(const std::optional<std::string>& json) const;

  std::optional<std::string> playerId;
  std::optional<std::string> username;
};
