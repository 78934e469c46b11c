// The connection to the platform's game services.
#pragma once

#include "app/settings/settings.h"

class AMScriptableEvent;

/// Signing in overwrites the stored identity with the service's, so a caller compares the id before and after.
class SettingsGPS final : public Settings {
 public:
  using Settings::Settings;

  /// Starts the client on Android. A failure shows only when a sign-in fails later.
  void INIT();
  /// Either command may be left out. On a desktop the attempt is over at once, and runs neither.
  void Connect(Ref<AMScriptableEvent> failEvent, Ref<AMScriptableEvent> successEvent);
  /// The stored identity stays.
  void Disconnect();
  /// Whether the last attempt has finished, not whether it succeeded.
  bool IsConnected() const { return connected; }

 private:
  void SignedInAs(const std::string& playerId, const std::string& userName);
  void EndFailedAttempt();

  bool connected = false;
};
