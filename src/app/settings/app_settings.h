// The player's settings, and a few facts about the platform.
#pragma once

#include <string>

#include "app/settings/settings.h"
#include "domain/config.h"

class SettingsFace;
class SettingsGPS;

class AppSettings {
 public:
  AppSettings() = delete;

  static constexpr const char* PREFS_KEY_MUSIC = "settings_new_music";
  static constexpr const char* PREFS_KEY_VIBRATION = "settings_new_vibration";
  static constexpr const char* PREFS_KEY_CONTROLS = "settings_new_controls";
  static constexpr const char* PREFS_KEY_NOTIFICATION = "settings_new_notification";

  static inline const std::string& GOOGLE_PLAY_URI = Config::Current().googlePlayUri;
  static inline const std::string& IOS_URI = Config::Current().iosUri;
  static inline const std::string& GPS_ADS_ID = Config::Current().gpsAdsId;
  static inline const std::string& IOS_ADS_ID = Config::Current().iosAdsId;
  static inline const std::string& TERMS_OF_SERVICE = Config::Current().termsOfService;
  static inline const std::string& PRIVACY_POLICY = Config::Current().privacyPolicy;
  static inline const std::string& PARENTS_GUIDE = Config::Current().parentsGuide;

  /// Builds the entries below, applies them and starts the advert service.
  static void INIT();

  static void CapFPS(int targetFPS);
  static bool IsAndroid();
  static bool IsIOS();

  /// These give Android's on every platform.
  static std::string GetAdsID() { return GPS_ADS_ID; }
  static std::string GetStoreURI() { return GOOGLE_PLAY_URI; }
  static std::string GetStoreLogo() { return "GP_Logo"; }
  static std::string GetServicesName() { return "<color=#ff0>Google Play</color>"; }
  static std::string GetServicesLogo() { return "GP_Logo"; }

  static inline Ref<SettingsToggle> music;
  static inline Ref<SettingsToggle> vibrationNew;
  /// Whether a fight shows its on-screen controls.
  static inline Ref<SettingsToggle> controlsNew;
  /// Whether the shop's badge is animated.
  static inline Ref<SettingsToggle> notification;
  static inline Ref<SettingsCountry> country;
  static inline Ref<SettingsLng> lng;
  static inline Ref<SettingsGPS> gameService;
  static inline Ref<SettingsFace> facebook;
};
