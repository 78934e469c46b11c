/*
 * Reads and writes the game's small persistent settings through the host's preference store. The
 * identity is held in memory after its first use and flushed to disk whenever it is set, while the
 * other values are read afresh at each call. Empty text stands for a missing value in the
 * identity, the server name and the server lists, which is how resets work without deleting keys.
 * Server lists are checked against the built-in main server before use, and the match record is
 * written as one set so that an abandoned match can be recognised later.
 */
#include "domain/player_prefs.h"

#include "domain/config.h"
#include "domain/constants/constants.h"
#include "domain/constants/translation.h"
#include "host/storage/preferences.h"
#include "net/servers/server_connection.h"

namespace {

// The identity keys come from the header so that other code naming them uses the same text. All
// these keys are what is already stored on devices: changing one makes the value saved under the
// old key unreachable.
constexpr const char* kPlayerId = MPlayerPrefs::kPlayerIdKey;
constexpr const char* kUserName = MPlayerPrefs::kUserNameKey;
constexpr const char* kGameServices = "gameServices";
constexpr const char* kTutorialVersion = "TutorialVersion";
constexpr const char* kTutorialStep = "tutorialStep";
constexpr const char* kTutorialPhase = "tutorialPhase";
constexpr const char* kCountry = "country";
constexpr const char* kServer = "server";
constexpr const char* kRegion = "region";
constexpr const char* kServersJson = "serversJson";
constexpr const char* kAllServersJson = "allServersJson";
constexpr const char* kMatchStarted = "match_started";
constexpr const char* kMatchId = "match_id";
constexpr const char* kMatchBelt = "match_belt";
constexpr const char* kMatchScoreLeft = "match_score_l";
constexpr const char* kMatchScoreRight = "match_score_r";
constexpr const char* kMatchEnded = "match_ended";
constexpr const char* kLanguage = "lng";
constexpr const char* kTranslation = "translation";
constexpr const char* kRated = "rated";
constexpr const char* kShared = "fbShared";
constexpr const char* kTestDifficultyLeft = "testDifficultyLeft";
constexpr const char* kTestDifficultyRight = "testDifficultyRight";
constexpr const char* kTestMode = "testMode";

constexpr const char* kNewIdentity = "NEW";
constexpr const char* kConnected = "connected";
constexpr const char* kDisconnected = "disconnected";
constexpr const char* kRatedMark = "rate";
constexpr const char* kSharedMark = "share";

host::Preferences& Store() { return host::Preferences::Current(); }

// An empty text counts as none, so storing an empty text is enough to bring back a caller's
// fallback.
std::optional<std::string> StoredText(const char* key) {
  std::string text = Store().GetString(key);
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Writes all six values each time, so nothing from an earlier match can mix with the new one. The
// scores return to 0 at the end of a match as well as at its start.
void StoreMatch(bool started, const std::string& id, const std::string& belt, bool ended) {
  Store().SetInt(kMatchStarted, started);
  Store().SetString(kMatchId, id);
  Store().SetString(kMatchBelt, belt);
  Store().SetInt(kMatchScoreLeft, 0);
  Store().SetInt(kMatchScoreRight, 0);
  Store().SetInt(kMatchEnded, ended);
}

// An empty region is refused before the lookup, so it cannot match a server that has no region.
bool HasRegion(MPlayerPrefs::Connections servers, const std::string& region) {
  return !region.empty() && ServerConnections(std::move(servers)).getByRegion(region);
}

bool HasName(MPlayerPrefs::Connections servers, const std::string& name) {
  return !name.empty() && ServerConnections(std::move(servers)).getByName(name);
}

}  // namespace

// MAIN_SERVER is built once, from the configuration current at the first call of Instance. A
// configuration that changes later does not alter it.
MPlayerPrefs::MPlayerPrefs()
    : MAIN_SERVER(ServerLocation::BuiltIn(Config::Current().MainServer, Config::Current().mainServerAddress)) {}

MPlayerPrefs& MPlayerPrefs::Instance() {
  static MPlayerPrefs instance;
  return instance;
}

// The first call also writes: the value found, or the fallback, goes back to the store and is
// flushed. Use KnownPlayerId where that must not happen.
std::string MPlayerPrefs::PlayerId() {
  if (!playerId) SetPlayerID(StoredText(kPlayerId).value_or(kNewIdentity));
  return *playerId;
}

std::string MPlayerPrefs::UserName() {
  if (!username) SetUsername(StoredText(kUserName).value_or(kNewIdentity));
  return *username;
}

// The identity is what ties the device to its account on the server, so it is on the disk before the game goes on.

void MPlayerPrefs::SetPlayerID(const std::string& id) {
  Store().SetString(kPlayerId, id);
  Store().Flush();
  // Set after the store calls, so KnownPlayerId does not report a new id before it has been handed
  // to the disk.
  playerId = id;
}

void MPlayerPrefs::SetUsername(const std::string& name) {
  Store().SetString(kUserName, name);
  Store().Flush();
  username = name;
}

// A missing identity has become "NEW" by now, so this is false just when an empty one was set
// during this run, as NewAccount does.
bool MPlayerPrefs::PlayerLogged() { return !UserName().empty() && !PlayerId().empty(); }

// The empty texts make PlayerLogged false for the rest of this run, unless a new identity is set.
// At the next start StoredText treats them as missing and they turn into "NEW". The tutorial's
// step and phase are not touched; ResetTutorial clears those.
void MPlayerPrefs::NewAccount() {
  SetPlayerID("");
  SetUsername("");
  GameServiceDisconnect();
  SetTutorialVersion();
}

// A difference in either the id or the name is enough. Both sides are compared as exact text.
bool MPlayerPrefs::IsNewAccount(std::string_view id, std::string_view name) {
  return PlayerId() != id || UserName() != name;
}

void MPlayerPrefs::GameServiceConnect() { Store().SetString(kGameServices, kConnected); }
void MPlayerPrefs::GameServiceDisconnect() { Store().SetString(kGameServices, kDisconnected); }
// Anything but the exact mark, including no value at all, counts as disconnected.
bool MPlayerPrefs::GameServiceConnected() const { return Store().GetString(kGameServices) == kConnected; }
std::string MPlayerPrefs::GameServiceStatus() const { return GameServiceConnected() ? kConnected : kDisconnected; }

void MPlayerPrefs::SetTutorialVersion() { Store().SetString(kTutorialVersion, CONSTANTS::TUTORIAL_VERSION); }
std::string MPlayerPrefs::GetTutorialVersion() const { return Store().GetString(kTutorialVersion); }
void MPlayerPrefs::SetTutorialStep(const std::string& step) { Store().SetString(kTutorialStep, step); }
std::string MPlayerPrefs::GetTutorialStep() const { return Store().GetString(kTutorialStep); }
void MPlayerPrefs::SetTutorialPhase(const std::string& phase) { Store().SetString(kTutorialPhase, phase); }
std::string MPlayerPrefs::GetTutorialPhase() const { return Store().GetString(kTutorialPhase); }

void MPlayerPrefs::ResetTutorial() {
  SetTutorialStep("");
  SetTutorialPhase("");
  Store().SetInt("tutorialFightCompleted", 0);
}

void MPlayerPrefs::SetCountry(const std::string& country) { Store().SetString(kCountry, country); }
std::string MPlayerPrefs::Country() const { return Store().GetString(kCountry); }

void MPlayerPrefs::SetServerName(const std::string& server) { Store().SetString(kServer, server); }
// Falls back to the main server's name, whereas Region has no fallback and may be empty.
std::string MPlayerPrefs::ServerName() const { return StoredText(kServer).value_or(MAIN_SERVER->getName()); }
void MPlayerPrefs::SetRegion(const std::string& region) { Store().SetString(kRegion, region); }
std::string MPlayerPrefs::Region() const { return Store().GetString(kRegion); }

// Keeps region and name in step: this overload finds the region from a name, and the next one
// finds the name from a region.
void MPlayerPrefs::SetServerRegion(const ServerConnections& servers, std::string_view name) {
  if (const auto server = servers.getByName(name)) SetRegion(server->getServerLocation()->getRegion());
}

void MPlayerPrefs::SetServerName(const ServerConnections& servers, std::string_view region) {
  if (const auto server = servers.getByRegion(region)) SetServerName(server->getServerLocation()->getName());
}

void MPlayerPrefs::SetServersJson(const std::string& text) { Store().SetString(kServersJson, text); }
void MPlayerPrefs::SetAllServersJson(const std::string& text) { Store().SetString(kAllServersJson, text); }
std::optional<std::string> MPlayerPrefs::GetServersJson() const { return StoredText(kServersJson); }
std::optional<std::string> MPlayerPrefs::GetAllServersJson() const { return StoredText(kAllServersJson); }
MPlayerPrefs::Connections MPlayerPrefs::GetServers() const { return ConnectionsFrom(GetServersJson()); }
MPlayerPrefs::Connections MPlayerPrefs::GetAllServers() const { return ConnectionsFrom(GetAllServersJson()); }

// Turns stored text into connections and never returns an empty list. If three servers are stored
// and the main one matches, three connections result; if the main one is missing or differs, the
// other two are dropped with it and the built-in server stands alone.
MPlayerPrefs::Connections MPlayerPrefs::ConnectionsFrom(const std::optional<std::string>& json) const {
  const auto stored = ReadStored<ServerLocations>(json.value_or(""));
  // The text may be unreadable or hold no list, so both are tested before the search. Missing text
  // arrives as an empty string and takes the same path.
  const auto storedMain = stored && !stored->isNull() ? stored->find(MAIN_SERVER->getId()) : nullptr;
  const bool usable = storedMain && storedMain->equal(*MAIN_SERVER);

  Connections connections;
  // The choice yields a list of its own, which the loop keeps alive until it ends.
  for (const auto& location : usable ? stored->getCollection() : ServerLocations::List{MAIN_SERVER}) {
    connections.push_back(New<ServerConnection>(location, false, false));
  }
  return connections;
}

// A single server is what ConnectionsFrom returns when the stored list cannot be used, so a size
// of 1 is taken as no proper list. A stored list with just the main server looks the same.
bool MPlayerPrefs::IsStandardServer() const { return GetServers().size() != 1; }
bool MPlayerPrefs::RegionExistsServers() const { return HasRegion(GetServers(), Region()); }
bool MPlayerPrefs::ServerNameExists() const { return HasName(GetServers(), ServerName()); }
bool MPlayerPrefs::RegionExistsServersAll() const { return HasRegion(GetAllServers(), Region()); }
bool MPlayerPrefs::ServerNameExistsAll() const { return HasName(GetAllServers(), ServerName()); }

void MPlayerPrefs::ResetServersForProduction() {
  const Config& config = Config::Current();
  const bool forDevelopment = ServerName() == config.DevMachineOne || ServerName() == config.DevServer;
  // Every condition must hold for the stored choice to be kept. The region has no default, so a
  // device where none was chosen goes on to the reset, which there just writes empty texts again.
  if (IsStandardServer() && RegionExistsServers() && ServerNameExists() && !forDevelopment) return;
  // After this, ServerName gives the main server and both lists read as that server alone.
  for (const char* key : {kServer, kRegion, kAllServersJson, kServersJson}) Store().SetString(key, "");
}

void MPlayerPrefs::SetGameStarted(const std::string& id, const std::string& belt) { StoreMatch(true, id, belt, false); }
// The started flag stays set here too; it is the ended flag that tells a finished match from an
// abandoned one.
void MPlayerPrefs::SetGameEnded(const std::string& id, const std::string& belt) { StoreMatch(true, id, belt, true); }
void MPlayerPrefs::MatchResetValues() { StoreMatch(false, "", "", false); }
std::string MPlayerPrefs::GetMatchID() const { return Store().GetString(kMatchId); }
std::string MPlayerPrefs::GetMatchBelt() const { return Store().GetString(kMatchBelt); }

// Any direction other than 1 is stored as the right side's score.
void MPlayerPrefs::Score(int score, int direction) {
  Store().SetInt(direction == 1 ? kMatchScoreLeft : kMatchScoreRight, score);
}

// The player is the left side. A match that was started, not ended, and left at 1 to 2 counts as
// lost, while 2 to 2 does not. The check changes nothing, so the answer stays true until
// MatchResetValues or a new match rewrites the record.
bool MPlayerPrefs::ShouldLoseMatch() const {
  const std::string id = GetMatchID();
  const bool abandoned = Store().GetInt(kMatchStarted) == 1 && Store().GetInt(kMatchEnded) == 0;
  const bool behind = Store().GetInt(kMatchScoreLeft) < Store().GetInt(kMatchScoreRight);
  // Matches whose id begins with b or c are exempt, so the form of the id matters to whoever
  // creates it.
  const bool bossOrChallenge = id.starts_with('b') || id.starts_with('c');
  return abandoned && behind && !id.empty() && !bossOrChallenge && !GetMatchBelt().empty();
}

std::string MPlayerPrefs::GetCurrentLanguage() const { return Store().GetString(kLanguage, "en"); }

// Choosing the current language again returns early and keeps the saved translation. A real change
// clears it, because otherwise GetTranslation would go on returning texts in the previous
// language.
void MPlayerPrefs::SetNewLanguage(const std::string& lng) {
  if (lng == GetCurrentLanguage()) return;
  Store().SetString(kLanguage, lng);
  SaveTranslation(nullptr);
}

// A null translation stores an empty text, which is how SetNewLanguage discards the old one.
void MPlayerPrefs::SaveTranslation(const Ref<Translation>& translation) {
  Store().SetString(kTranslation, translation ? translation->getJson() : "");
}

Ref<Translation> MPlayerPrefs::GetTranslation() const {
  return ReadStored<Translation>(Store().GetString(kTranslation));
}

// Both marks are one-way: nothing in this class clears them, so once set they hold for later runs
// too.
void MPlayerPrefs::SetRated() { Store().SetString(kRated, kRatedMark); }
bool MPlayerPrefs::IsRated() const { return Store().GetString(kRated) == kRatedMark; }
void MPlayerPrefs::SetShared() { Store().SetString(kShared, kSharedMark); }
bool MPlayerPrefs::HasShared() const { return Store().GetString(kShared) == kSharedMark; }

// The test settings are stored as given, without checking the text, so whoever reads them has to
// handle an empty or unknown value.
void MPlayerPrefs::SetTestDifficultyLeft(const std::string& difficulty) {
  Store().SetString(kTestDifficultyLeft, difficulty);
}

void MPlayerPrefs::SetTestDifficultyRight(const std::string& difficulty) {
  Store().SetString(kTestDifficultyRight, difficulty);
}

void MPlayerPrefs::SetTestMode(const std::string& mode) { Store().SetString(kTestMode, mode); }
std::string MPlayerPrefs::GetTestDifficultyLeft() const { return Store().GetString(kTestDifficultyLeft); }
std::string MPlayerPrefs::GetTestDifficultyRight() const { return Store().GetString(kTestDifficultyRight); }
std::string MPlayerPrefs::GetTestMode() const { return Store().GetString(kTestMode); }
