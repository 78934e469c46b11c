#include "social/accounts/settings_gps.h"

#include "app/settings/app_settings.h"
#include "domain/player_prefs.h"
#include "framework/command_kit.h"
#include "host/services/services.h"

namespace {

constexpr const char* kConnected = "Connected";
constexpr const char* kDisconnected = "Disconnected";

host::GameServices& Client() { return host::Services::Current().GetGameServices(); }

}  // namespace

void SettingsGPS::INIT() {
  if (!AppSettings::IsAndroid()) return;
  try {
    Client().Activate(/*debugLog=*/true);
  } catch (const std::exception& error) {
    MDebug::Log(error.what());
  }
}

void SettingsGPS::Connect(Ref<AMScriptableEvent> failEvent, Ref<AMScriptableEvent> successEvent) {
  // Cleared, so that a waiter goes on at the end of this attempt: one that went on at once would let this sign-in
  // store the service's identity later, unlinked, and the next start would lose the account in play.
  connected = false;
  if (!AppSettings::IsAndroid() && !AppSettings::IsIOS()) {
    const Config& config = Config::Current();
    if (config.editorPlayerId.empty()) return EndFailedAttempt();
    return SignedInAs(config.editorPlayerId, config.editorUserName);
  }

  Client().SignIn([self = Ref(*this), failEvent, successEvent](bool signedIn) {
    if (signedIn) {
      self->SignedInAs(Client().UserId(), Client().UserName());
      if (successEvent) successEvent->Execute();
    } else {
      const ScopeExit end([&] { self->EndFailedAttempt(); });
      if (failEvent) failEvent->Execute();
    }
  });
}

void SettingsGPS::Disconnect() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  if (AppSettings::IsAndroid() && prefs.GameServiceConnected()) Client().SignOut();
  prefs.GameServiceDisconnect();
  connected = false;
  status = kDisconnected;
}

void SettingsGPS::SignedInAs(const std::string& playerId, const std::string& userName) {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetPlayerID(playerId);
  prefs.SetUsername(userName);
  prefs.GameServiceConnect();
  connected = true;
  status = kConnected;
}

void SettingsGPS::EndFailedAttempt() {
  connected = true;
  status = kDisconnected;
}
