#include "social/accounts/sign_in_failures.h"

#include "app/settings/app_settings.h"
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
  // TODO(app): set the splash's tip
  co_await WaitSeconds(kPauseSeconds);
  // TODO(app): load the application unless it is loaded, and wait for it
  co_await WaitSeconds(0.1f);
  if (socialConnect) socialConnect->Root()->Destroy();
}
