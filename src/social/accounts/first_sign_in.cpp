#include "social/accounts/first_sign_in.h"

#include "app/analytics/analytics_events.h"
#include "app/settings/app_settings.h"
#include "domain/player_prefs.h"
#include "net/calls/retry.h"
#include "net/network_manager.h"
#include "social/accounts/account_lookup.h"
#include "social/accounts/settings_gps.h"
#include "tutorial/first_run/start_commands.h"

namespace {

constexpr const char* kNoIdentity = "NEW";

}  // namespace

Routine PIPELINE_GAME_SERVICES_CONNECT_ONSTART::iPipeline() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  AppSettings::gameService->Connect(nullptr, nullptr);
  co_await WaitUntil([] { return AppSettings::gameService->IsConnected(); });

  username = prefs.UserName();
  if (prefs.PlayerId() == kNoIdentity) {
    ContinueAsNewPlayer();
    MAnalyticsEvents::Instance().A_AccDeclined();
    co_return;
  }

  Ref<SERVER_EVENT_PLAYER_EXISTS> lookup;
  co_await iRunUntilAnswered(&lookup);
  if (!lookup->Condition()) {
    ContinueAsNewPlayer();
    MAnalyticsEvents::Instance().A_AccLinked();
    co_return;
  }

  NetworkManager::Instance().SwapByName(lookup->Message());
  Ref<SERVER_EVENT_RETURN_PLAYER> account;
  co_await iRunUntilAnswered(&account);
  // TODO(social): show PAccountRecover under the splash for this account, with the id stored before the sign-in
}

void PIPELINE_GAME_SERVICES_CONNECT_ONSTART::ContinueAsNewPlayer() {
  New<PIPELINE_TUTORIAL_CONTINUE>(username, /*playerExists=*/false)->Execute();
}
