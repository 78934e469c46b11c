#include "social/accounts/connect_in_game.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/ui_updater.h"
#include "app/settings/app_settings.h"
#include "app/settings/settings_commands.h"
#include "app/startup/load_app.h"
#include "app/startup/splash_screen.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "net/network_manager.h"
#include "shop/shop_scene.h"
#include "social/accounts/account_link.h"
#include "social/accounts/account_lookup.h"
#include "social/accounts/account_recover.h"
#include "social/accounts/old_account_offer.h"
#include "social/accounts/settings_gps.h"
#include "social/accounts/sign_in_failures.h"
#include "social/offers/game_services_offer.h"
#include "social/window/social_friends.h"

namespace {

MPlayerPrefs& Prefs() { return MPlayerPrefs::Instance(); }

/// Stores the identity of the account in play again, after a sign-in that wrote the service's over it.
void KeepIdentityInPlay(const std::string& currentId) {
  Prefs().SetPlayerID(currentId);
  if (MDomainCache::player) Prefs().SetUsername(MDomainCache::player->getName());
}

/// After the offer of the other account: the menus come back, or are built.
void BackToTheMenus(bool loadedApp) {
  if (!loadedApp) {
    New<EVENT_LOAD_APP>()->Execute();
    return;
  }
  SMainMenu::Instance().Show();
  SMainOverlay::Instance().Show();
  SShop::Instance().Show();
  // The menus were drawn for the account that was in play before; the cache may hold another one now.
  MUIUpdater::UPDATE_FULL_FULL();
  MCamera::Main()->EnableSwipe();
}

}  // namespace

Routine PIPELINE_GAME_SERVICES_CONNECT_INGAME::iPipeline() {
  // However the flow ends, a reload included, the offer goes and gives back the pages and the bar, and the settings
  // show the identity and the state that it left.
  const ScopeExit closeOffer([this] {
    if (gameServices) gameServices->DestroyNew();
    EVENT_SETTINGS_OPEN::RedrawPopup();
  });
  gameServices->StartLoading().DisableSwipe();
  const std::string lastPlayerId = Prefs().PlayerId();
  AppSettings::gameService->Connect(nullptr, nullptr);
  co_await WaitUntil([] { return AppSettings::gameService->IsConnected(); });
  if (Prefs().PlayerId() == lastPlayerId) co_return;

  // A call that fails for good leaves the account in play as it was, before the reload fetches the stored identity.
  const auto keepAccountInPlay = [lastPlayerId] {
    KeepIdentityInPlay(lastPlayerId);
    AppSettings::gameService->Disconnect();
  };
  const auto lookup = New<SERVER_EVENT_PLAYER_EXISTS>(keepAccountInPlay);
  if (!co_await lookup->Run()) co_return;
  if (lookup->Condition()) {
    NetworkManager::Instance().SwapByName(lookup->Message());
    const auto account = New<SERVER_EVENT_RETURN_PLAYER>(keepAccountInPlay);
    if (!co_await account->Run()) co_return;
    ShowRecover(lastPlayerId, account->ServerResponse().To<Player>());
  } else {
    // A link that fails stores the account's own identity again by itself.
    const auto link = New<SERVER_EVENT_SERVICE_CONNECT>(lastPlayerId);
    const bool linked = co_await link->Run();
    (void)linked;
  }
}

void PIPELINE_GAME_SERVICES_CONNECT_INGAME::ShowRecover(const std::string& lastPlayerId, const Ref<Player>& player) {
  if (accountRecover) {
    accountRecover->SetSharedData(lastPlayerId, player->getName(), true, player, /*fromSettings=*/true);
    accountRecover->Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(3).AddRaycaster();
    accountRecover = New<PAccountRecover>(canvas)
                         ->SetSharedData(lastPlayerId, player->getName(), true, player, /*fromSettings=*/true)
                         .Render()
                         .SetName("AccountRecover");
  }
  accountRecover->Animate();
}

Routine EVENT_SOCIAL_SERVICE_CONNECT::iConnect() {
  if (socialConnect) socialConnect->DestroyFrame();
  const std::string lastPlayerId = Prefs().PlayerId();
  AppSettings::gameService->Connect(New<EVENT_NOT_LOGGED_FAIL_GAME_SERVICE>(socialConnect, loadedApp), nullptr);
  Splash().Show().StartLoading();
  // Over built menus the splash would otherwise stay for good, above the offer and the menus alike.
  const ScopeExit uncover([this] {
    if (loadedApp) Splash().StopLoading().Hide();
  });
  co_await WaitUntil([] { return AppSettings::gameService->IsConnected(); });
  if (Prefs().PlayerId() == lastPlayerId) {
    // A failed sign-in has its own command carry the start on; one that found the account in play goes on here.
    if (AppSettings::gameService->getStatus() == "Connected") co_await iLoadAndDestroyBox();
    co_return;
  }

  const auto lookup = New<SERVER_EVENT_PLAYER_EXISTS>();
  if (!co_await lookup->Run()) co_return;
  if (lookup->Condition()) {
    NetworkManager::Instance().SwapByName(lookup->Message());
    New<EVENT_OFFER_RELOAD_ACCOUNT>(lastPlayerId, loadedApp)->Execute();
    if (socialConnect) socialConnect->Destroy();
    co_return;
  }
  const auto link = New<SERVER_EVENT_SERVICE_CONNECT>(lastPlayerId);
  if (!co_await link->Run()) co_return;
  const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
  if (!co_await player->Run()) co_return;
  const auto chests = New<SERVER_EVENT_GET_MY_CHESTS>();
  if (!co_await chests->Run()) co_return;

  co_await iLoadAndDestroyBox();
}

Routine EVENT_SOCIAL_SERVICE_CONNECT::iLoadAndDestroyBox() {
  if (!loadedApp) New<EVENT_LOAD_APP>()->Execute();
  MCoroutine::Instance().Init(iDestroyBoxWhenLoaded());
  co_return;
}

Routine EVENT_SOCIAL_SERVICE_CONNECT::iDestroyBoxWhenLoaded() {
  co_await WaitUntil([] { return EVENT_LOAD_APP::APP_LOADED; });
  co_await WaitSeconds(0.1f);
  if (socialConnect) socialConnect->Destroy();
}

Routine EVENT_OFFER_RELOAD_ACCOUNT::iOffer() {
  const auto account = New<SERVER_EVENT_RETURN_PLAYER>();
  if (!co_await account->Run()) co_return;
  if (loadedApp) {
    SMainMenu::Instance().Hide();
    SMainOverlay::Instance().Hide();
    SShop::Instance().Hide();
    MCamera::Main()->DisableSwipe(false);
  } else {
    Splash().Hide();
  }
  Splash().StopLoading();

  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(10).AddRaycaster();
  New<POfferOldAcount>(canvas)
      ->SetCurrentId(currentId)
      .SetLoadedApp(loadedApp)
      .SetSharedData(account->ServerResponse().To<Player>())
      .Render()
      .SetName("OfferOldAccount");
}

Routine EVENT_SOCIAL_CHOOSE_OLD::iChooseOld() {
  offer->DestroyFrame();
  Splash().StartLoading();
  const auto remove = New<SERVER_EVENT_REMOVE_NEW_ACCOUNT>(currentId);
  if (!co_await remove->Run()) co_return;
  const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
  if (!co_await player->Run()) co_return;
  const auto collections = New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
  if (!co_await collections->Run()) co_return;

  BackToTheMenus(loadedApp);
  MCoroutine::Instance().Init(iDestroyWhenLoaded());
}

Routine EVENT_SOCIAL_CHOOSE_OLD::iDestroyWhenLoaded() {
  co_await WaitUntil([] { return EVENT_LOAD_APP::APP_LOADED; });
  if (offer) offer->Destroy();
}

void EVENT_SOCIAL_CHOOSE_NEW_YES_NO::ScriptedEvent() {
  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(13).AddRaycaster().SetName("yesNo");
  const Ref<PYesNo> yesNo = New<PYesNoDeleteAccount>(canvas)->Render();
  yesNo->SetContainerLayer(14).SetDestroyNo();
  yesNo->SetContentText("Warning\n\n\nPlaying without connecting to services may result in loss of account\nAccept?");
  yesNo->SetTextSize(70).SetContentTextFont(FontID::WHITE).SetContentTextPosition(0, -17);
  yesNo->SetYesEvent(New<EVENT_SOCIAL_CHOOSE_NEW>(currentId, offerOld, loadedApp));
}

void EVENT_SOCIAL_CHOOSE_NEW::ScriptedEvent() {
  // Keeping only the id would leave the service's name and a sign-in for the next start, which would then load the
  // other account; so the whole identity in play is stored, and game services sign out.
  KeepIdentityInPlay(currentId);
  AppSettings::gameService->Disconnect();
  // The offer hid the menus, or stood in for the splash: they come back, as after taking the other account.
  BackToTheMenus(loadedApp);
  offerOld->Destroy();
}

Routine EVENT_SOCIAL_CHOOSE_NEW::iOverrideAccount() {
  offerOld->DestroyFrame();
  Splash().StartLoading();
  const auto replace = New<SERVER_EVENT_OVERRIDE_ACCOUNT>(currentId);
  if (!co_await replace->Run()) co_return;
  const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
  if (!co_await player->Run()) co_return;
  const auto chests = New<SERVER_EVENT_GET_MY_CHESTS>();
  if (!co_await chests->Run()) co_return;
  BackToTheMenus(loadedApp);
  co_await iDestroyOffer();
}

Routine EVENT_SOCIAL_CHOOSE_NEW::iDestroyOffer() {
  co_await WaitSeconds(0.1f);
  if (offerOld) offerOld->Destroy();
}
