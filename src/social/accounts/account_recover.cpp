/*
 * Lets the player choose between the account found for a signed-in identity and going on without
 * it. PAccountRecover shows the found account's profile and binds its two exits to commands:
 * "Recover" starts PIPELINE_CHOOSE_OLD_ACC, while closing opens a warning whose "Ok" starts
 * PIPELINE_CHOOSE_NEW_ACC. The new-account path rewrites the stored identity and signs out of game
 * services; the recover path leaves the stored identity alone and loads from the server. Both
 * destroy the popup when they finish.
 */
#include "social/accounts/account_recover.h"

#include "app/analytics/analytics_events.h"
#include "app/exit/exit_commands.h"
#include "app/settings/app_settings.h"
#include "app/settings/settings_commands.h"
#include "app/startup/load_app.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "net/calls/retry.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "social/accounts/settings_gps.h"
#include "social/profiles/player_profile.h"
#include "tutorial/first_run/start_commands.h"

namespace {

constexpr const char* kNoIdentity = "NEW";

}  // namespace

// Call this before Render or Update, because both pass the player to the profile and copy the
// other values into the commands.
PAccountRecover& PAccountRecover::SetSharedData(std::string newPlayerId, std::string newUsername, bool newPlayerExists,
                                                Ref<Player> newPlayer, bool newFromSettings) {
  playerId = std::move(newPlayerId);
  username = std::move(newUsername);
  playerExists = newPlayerExists;
  player = std::move(newPlayer);
  fromSettings = newFromSettings;
  return *this;
}

void PAccountRecover::RenderPipeline() {
  profile = New<PPlayerProfileNew>(MFactory::NULL_WORLD(root)->AddRaycaster())->SetSharedData(player).Render();
  profile->SetName("PlayerProfile").LockAchievements().OverrideDeckCardsInfoRoot(profile->Root());
  recover = New<PButtonBloop>(MFactory::NULL_WORLD(profile->Root()))->Render().SetName("Recover");
  recover->SetTextProperties("Recover", 0, 20, 120).SetPosition(-341, 607);
  BindCommands();
}

// The commands hold copies of the ids and flags, so they are made anew whenever the shared data
// changes. Otherwise a reused popup would act on the account of an earlier sign-in.
void PAccountRecover::BindCommands() {
  recover->SetScriptedEvent(New<PIPELINE_CHOOSE_OLD_ACC>(playerId, *this, fromSettings));
  profile->SetCloseEvent(New<EVENT_CHOOSE_NEW_ACC_YES_NO>(playerId, username, playerExists, *this));
}

PAccountRecover& PAccountRecover::Update() {
  profile->SetSharedData(player).Update();
  BindCommands();
  return *this;
}

PAccountRecover& PAccountRecover::Animate() { return After(profile->Animate()); }

PAccountRecover& PAccountRecover::Lock() {
  profile->Lock();
  recover->DisableBtn().SetGrayescaleOn();
  return *this;
}

PAccountRecover& PAccountRecover::Unlock() {
  profile->Unlock();
  recover->EnableBtn().SetGrayescaleOff();
  return *this;
}

// Both buttons start out just closing the warning. "Ok" gets its real command later through
// SetYesEvent, while "Back" keeps this one unless SetNoEvent is called.
void PAccountRecoverWarning::RenderPipeline() {
  const auto closePopup = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closePopup);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_2"), "bg", 0, 0, 1)->BlockInput();
  title = MFactory::CreateMText(bg, "Warning!", "title", 0, 252, 56)->SetColor(255, 0, 0, 255);
  content = MFactory::CreateMText(bg,
                                  "Playing without connecting to services may result in loss of your account. You can "
                                  "<color=#ffff00>LOGIN</color> later to some other service account from "
                                  "<color=#ffff00>SETTINGS</color> menu!",
                                  "content", 0, 0, 45);
  yes = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Ok").SetPosition(-145, -235);
  yes->SetTextProperties("Ok", 0, 20, 120).SetScriptedEvent(closePopup);
  no = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Back").SetPosition(146.5f, -235);
  no->SetTextProperties("Back", 0, 20, 120).SetScriptedEvent(closePopup);
  // Only loaded here; Animate plays it by its short name each time the warning opens.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PAccountRecoverWarning& PAccountRecoverWarning::SetYesEvent(Ref<AMScriptableEvent> command) {
  return After(yes->SetScriptedEvent(std::move(command)));
}

PAccountRecoverWarning& PAccountRecoverWarning::SetNoEvent(Ref<AMScriptableEvent> command) {
  return After(no->SetScriptedEvent(std::move(command)));
}

PAccountRecoverWarning& PAccountRecoverWarning::Animate() { return After(root->Animations().Play("itemInfoShow")); }

void EVENT_CHOOSE_NEW_ACC_YES_NO::ScriptedEvent() {
  // The warning is static, so one instance serves all commands of this type, and a later closing
  // shows it again instead of building a second one.
  if (warning) {
    warning->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(account->Root())->AddRaycaster();
    warning = New<PAccountRecoverWarning>(canvas)->Render().SetName("Warning");
  }
  warning->Animate();
  // Set on every opening, as a reused warning still carries the command, ids and popup of the
  // previous one.
  warning->SetYesEvent(New<PIPELINE_CHOOSE_NEW_ACC>(currentId, username, playerExists, account));
}

Routine PIPELINE_CHOOSE_NEW_ACC::iPipeline() {
  MAnalyticsEvents::Instance().A_AccChosenNew();
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // A cached player means that an account is in play, so its own id and name replace those the
  // sign-in stored. Without one this is start-up, and a new account has to be created.
  if (MDomainCache::player) {
    prefs.SetPlayerID(MDomainCache::player->getPlayerId());
    prefs.SetUsername(MDomainCache::player->getName());
    AppSettings::gameService->Disconnect();
    // The server needs no going back: development never swaps, and a production swap ends on the main server again.
    // The settings below still show the state of the sign-in.
    EVENT_SETTINGS_OPEN::RedrawPopup();
  } else {
    prefs.SetPlayerID(kNoIdentity);
    // The stored name and the one given to the tutorial must match: for "Ann" both become "Ann1".
    prefs.SetUsername(username + "1");
    AppSettings::gameService->Disconnect();
    New<PIPELINE_TUTORIAL_CONTINUE>(username + "1", playerExists)->Execute();
  }
  accountNew->DestroyNew();
  co_return;
}

Routine PIPELINE_CHOOSE_OLD_ACC::iPipeline() {
  // Locked for the whole load, so that neither choice can be taken while the calls run. Only the
  // failure path unlocks it, since success destroys the popup.
  pOldAccount->Lock();
  MAnalyticsEvents::Instance().A_AccRecovered();

  Ref<SERVER_EVENT_GET_MY_PLAYER> player;
  // The helper fills the reference it is given, so the call can be asked for its outcome
  // afterwards.
  co_await iRunUntilAnswered(&player);
  Ref<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS> collections;
  if (!player->CallFailed()) co_await iRunUntilAnswered(&collections);
  // In play, a call that failed has shown why; the player may try again.
  if (player->CallFailed() || collections->CallFailed()) {
    pOldAccount->Unlock();
    co_return;
  }

  if (fromSettings) {
    New<EVENT_FORCE_RESTART>()->Execute();
  } else {
    New<EVENT_LOAD_APP>()->Execute();
  }
  pOldAccount->DestroyNew();
}
