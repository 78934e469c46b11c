/*
 * Creates a player on the server from the confirmed starter, settles which identity the device
 * keeps, and starts the first fight. The steps depend on each other: the creation puts the new
 * player into `MDomainCache::player`, and both the linking and the fight scene read him from
 * there. The creation call has three variants for three server interfaces, and they treat the
 * answer alike.
 */
#include "tutorial/first_run/create_player_commands.h"

#include "app/analytics/analytics_events.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "net/call_kit.h"
#include "net/calls/retry.h"
#include "net/loaders/bundle_loader.h"
#include "net/socket/socket_api.h"
#include "social/accounts/account_link.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/character_chooser.h"
#include "tutorial/first_run/first_fight_commands.h"
#include "tutorial/first_run/player_creation_scene.h"
#include "tutorial/model/constants_tutorial.h"

Routine PIPELINE_CHARACTER_CHOOSE_CONFIRM::iPipeline() {
  // Comes before the first wait, so that a second tap cannot start another creation while this one
  // is under way.
  pCharacterChooser->Lock();
  const auto creation = New<SERVER_EVENT_CREATE_NEW_PLAYER>(id);
  if (!co_await creation->Run()) {
    pCharacterChooser->Unlock();
    co_return;
  }

  // Stored only once the player exists. A failed creation has returned above and leaves this step
  // unset.
  MPlayerPrefs::Instance().SetTutorialStep(CONSTANTS_TUTORIAL::StoredStep("FIGHT"));
  co_await iLinkAccount();
  // The lessons need none of it. Only their end waits for it.
  MCoroutine::Instance().Init(iRepeatUntilAnswered<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>());
  STutorialFight::Instance().RefreshPlayer(MDomainCache::player);
  co_await WaitSeconds(0.8f);

  SPlayerCreationNew& scene = SPlayerCreationNew::Instance();
  scene.PlayTransition3();
  New<PIPELINE_START_TUTORIAL_FIGHT>(scene.Comic, pComicPreFight)->Execute();
  MAnalyticsEvents::Instance().A_TutorialCharacterChosen(id);
  co_await NextFrame();
}

// Without a game-services connection the created id and name are simply stored on the device. With
// one, `OVERRIDEACCOUNT` decides between replacing the account and connecting to it, and the flag
// has no effect otherwise.
Routine PIPELINE_CHARACTER_CHOOSE_CONFIRM::iLinkAccount() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  const std::string createdId = MDomainCache::player->getPlayerId();
  // A link that fails stores the created player's identity itself, so the first run goes on either way.
  if (!prefs.GameServiceConnected()) {
    MDebug::Log("case 3");
    prefs.SetPlayerID(createdId);
    prefs.SetUsername(MDomainCache::player->getName());
  } else if (OVERRIDEACCOUNT) {
    MDebug::Log("case 2");
    const auto replacement = New<SERVER_EVENT_OVERRIDE_ACCOUNT>(createdId);
    co_await replacement->Run();
  } else {
    MDebug::Log("case 1");
    const auto link = New<SERVER_EVENT_SERVICE_CONNECT>(createdId);
    co_await link->Run();
  }
}

// An answer without a player counts as refused if it brings a message, and as a failed request if
// the message is empty. The cache is filled before `CallDone`, because the waiting pipeline reads
// the player from it next.
void SERVER_EVENT_CREATE_NEW_PLAYER::CallRest() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.ResetTutorial();
  Send(ApiRest::createNewPlayer(prefs.UserName(), chosenChar, prefs.Country()), [this](auto& answered) {
    if (!answered.getParram()) return answered.getMessage().empty() ? RequestFailed() : Refused(answered.getMessage());
    MDomainCache::player = answered.getParram();
    CallDone();
  });
}

// Differs from `CallRest` only in the interface it sends through, so a change to how answers are
// handled belongs in all three variants.
void SERVER_EVENT_CREATE_NEW_PLAYER::CallServerOld() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.ResetTutorial();
  Send(ApiServerOld::createNewPlayer(prefs.UserName(), chosenChar, prefs.Country()), [this](auto& answered) {
    if (!answered.getParram()) return answered.getMessage().empty() ? RequestFailed() : Refused(answered.getMessage());
    MDomainCache::player = answered.getParram();
    CallDone();
  });
}

void SERVER_EVENT_CREATE_NEW_PLAYER::CallServer() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.ResetTutorial();
  Send(ApiServer::createNewPlayer(prefs.UserName(), chosenChar, prefs.Country()), [this](auto& answered) {
    if (!answered.getParram()) return answered.getMessage().empty() ? RequestFailed() : Refused(answered.getMessage());
    MDomainCache::player = answered.getParram();
    CallDone();
  });
}
