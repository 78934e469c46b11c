/*
 * Builds the settings entries at start-up and applies the stored ones. The switches are loaded
 * before anything reads them: the mixer takes its paused state from the music switch at once, and
 * the vibration hook reads its switch later. The platform checks and the frame cap go to the host
 * device on each call.
 */
#include "app/settings/app_settings.h"

#include "domain/player_prefs.h"
#include "framework/hooks.h"
#include "host/audio/audio.h"
#include "host/services/device.h"
#include "host/services/services.h"
#include "social/accounts/settings_gps.h"
#include "social/network/settings_face.h"

void AppSettings::INIT() {
  country = New<SettingsCountry>("Country", "Change");
  lng = New<SettingsLng>("Language", "Change");

  music = SettingsToggle::Load("Music", true, PREFS_KEY_MUSIC);
  vibrationNew = SettingsToggle::Load("Vibration", false, PREFS_KEY_VIBRATION);
  controlsNew = SettingsToggle::Load("Controls", true, PREFS_KEY_CONTROLS);
  notification = SettingsToggle::Load("Shop Notification", true, PREFS_KEY_NOTIFICATION);

  host::Mixer::Current().SetPaused(!music->enabled);
  // Captures nothing and reads the static entry at each call, so a later flip in the settings
  // needs no new hook.
  FrameworkHooks::isVibrationOn = [] { return vibrationNew->enabled; };

  // Every platform other than iOS takes the Google Play branch, Android or not.
  gameService = IsIOS() ? New<SettingsGPS>("Game Center", "Connected")
                        : New<SettingsGPS>("Google Play", MPlayerPrefs::Instance().GameServiceStatus());
  facebook = New<SettingsFace>("Facebook", "Disconnected");
  facebook->INIT();

  host::Services::Current().GetAdverts().Initialize(GetAdsID(), false);
}

void AppSettings::CapFPS(int targetFPS) { host::Device::Current().targetFrameRate = targetFPS; }

bool AppSettings::IsAndroid() { return host::Device::Current().GetPlatform() == host::Platform::Android; }

bool AppSettings::IsIOS() { return host::Device::Current().GetPlatform() == host::Platform::IPhone; }
