/*
 * Reports a failed game-services sign-in in one of two ways. One command pauses and then shows a
 * message; the other puts a tip on the splash, starts the app's load if needed, and removes the
 * connect box once the app is loaded.
 */
#include "social/accounts/sign_in_failures.h"

#include "app/settings/app_settings.h"
#include "app/startup/load_app.h"
#include "app/startup/splash_screen.h"
#include "domain/constants/translation_defaults.h"
#include "framework/widgets/popups/screen_message.h"

namespace {

constexpr float kPauseSeconds = 2;

std::string ProviderName() {
  if (AppSettings::IsAndroid()) return "Google Play Games";
  return AppSettings::IsIOS() ? "Game Center" : "";
}

}  // namespace

void EVENT_LOGGED_FAIL_GAME_SERVICE::ScriptedEvent() { MCoroutine::Instance().Init(iShowMessage()); }

Routine EVENT_LOGGED_FAIL_GAME_SERVICE::iShowMessage() {
  co_await WaitSeconds(kPauseSeconds);
  const std::string message = ProviderName() + " " + TranslationDefaults::msgConnecetionFailedCheckSettings;
  New<EVENT_SHOW_MESSAGE>(message, 0, 0)->Execute();
}

void EVENT_NOT_LOGGED_FAIL_GAME_SERVICE::ScriptedEvent() { MCoroutine::Instance().Init(iCarryOn()); }

Routine EVENT_NOT_LOGGED_FAIL_GAME_SERVICE::iCarryOn() {
  Splash().SetTip("<color =#ffff00>" + ProviderName() +
                  "</color> connection failed. "
                  "If you want to try again go to <color=#ffff00>SETTINGS</color> in game.");
  co_await WaitSeconds(kPauseSeconds);
  // When the app is loaded already, no second load starts, and the wait below ends as soon as it
  // finds the flag set.
  if (!loadedApp) New<EVENT_LOAD_APP>()->Execute();
  co_await WaitUntil([] { return EVENT_LOAD_APP::APP_LOADED; });
  co_await WaitSeconds(0.1f);
  if (socialConnect) socialConnect->Root()->Destroy();
}
