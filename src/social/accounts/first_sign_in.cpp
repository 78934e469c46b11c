/*
 * Runs the game-services sign-in of a first start and ends either in the tutorial or in a panel
 * that offers an existing account. The pipeline waits for the attempt to end, reads the identity
 * now stored, asks the server whether a player has it, and fetches that player only if so. The
 * panel is shared by all runs, so a later one refills and shows the panel built before.
 */
#include "social/accounts/first_sign_in.h"

#include "app/analytics/analytics_events.h"
#include "app/settings/app_settings.h"
#include "app/startup/splash_screen.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/view_kit.h"
#include "net/calls/retry.h"
#include "net/network_manager.h"
#include "social/accounts/account_lookup.h"
#include "social/accounts/account_recover.h"
#include "social/accounts/settings_gps.h"
#include "tutorial/first_run/start_commands.h"

namespace {

constexpr const char* kNoIdentity = "NEW";

}  // namespace

Routine PIPELINE_GAME_SERVICES_CONNECT_ONSTART::iPipeline() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // Read before Connect, because a successful sign-in overwrites the stored id and the panel needs
  // the earlier one.
  const std::string lastPlayerId = prefs.PlayerId();
  AppSettings::gameService->Connect(nullptr, nullptr);
  // A failed attempt ends this wait too, and then leaves the stored id as it was.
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
  const Ref<Player> player = account->ServerResponse().To<Player>();
  if (accountRecover) {
    accountRecover->SetSharedData(lastPlayerId, username, lookup->Condition(), player, /*fromSettings=*/false);
    accountRecover->Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(Splash().Root())->AddRaycaster();
    accountRecover = New<PAccountRecover>(canvas)
                         ->SetSharedData(lastPlayerId, username, lookup->Condition(), player, /*fromSettings=*/false)
                         .Render()
                         .SetName("AccountRecover");
  }
  accountRecover->Animate();
}

void PIPELINE_GAME_SERVICES_CONNECT_ONSTART::ContinueAsNewPlayer() {
  New<PIPELINE_TUTORIAL_CONTINUE>(username, /*playerExists=*/false)->Execute();
}
