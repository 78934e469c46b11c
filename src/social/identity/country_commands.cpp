/*
 * Opens and closes the settings' country page, and carries out a confirmed choice. Confirming
 * branches on whether a player is cached: an existing player is changed locally and the server
 * told afterwards, while a newcomer's country goes to the preferences and picks the server. The
 * three `Call` methods send the same change by different routes, and each ends with `CallDone`
 * without reading the reply.
 */
#include "social/identity/country_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "net/call_kit.h"
#include "net/network_manager.h"
#include "net/socket/socket_api.h"
#include "social/identity/country_chooser.h"
#include "social/model/country.h"
#include "tutorial/first_run/player_creation_scene.h"

void EVENT_COUNTRY_SELECT::ScriptedEvent() {
  SStaticObjects& overlays = SStaticObjects::Instance();
  // With no page yet, creating it is all that happens here; the show and the clip below are for a
  // page that already exists.
  if (!overlays.CountryChooseNew) return overlays.CreateCountryChooseNew();
  overlays.CountryChooseNew->Show().AnimInSettings();
}

void EVENT_COUNTRY_SELECT_CLOSE::ScriptedEvent() { countryChoose->Hide(); }

Routine PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW::iPipeline() {
  MDebug::Log("chosen country: " + country->getName());
  if (MDomainCache::player) {
    MovePlayer();
  } else {
    StoreForNewPlayer();
  }
  co_await NextFrame();
}

void PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW::MovePlayer() {
  // The local player changes before the request goes out, and nothing here takes it back
  // afterwards.
  MDomainCache::player->changeCountry(country->getName()).calculateOther();
  New<SERVER_EVENT_COUNTRY_CHANGE_CONFIRM>(country)->Execute();
  // There is none when the suggestion of the first run is confirmed after the player was created.
  if (const Ref<PCountryChooseNew> chooser = SStaticObjects::Instance().CountryChooseNew) chooser->Hide();
}

void PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW::StoreForNewPlayer() {
  MPlayerPrefs::Instance().SetCountry(country->getName());
  // Unlike `MovePlayer`, this sends no country change: the name waits in the preferences, and its
  // region selects the server.
  NetworkManager::Instance().SwapByRegion(country->getRegion());
  MAnalyticsEvents::Instance().A_TutorialStep("tutCountryChosen");
  SPlayerCreationNew::Instance().PlayTransition2();
}

void SERVER_EVENT_COUNTRY_CHANGE_CONFIRM::CallRest() {
  Send(ApiRest::changeCountry(country->getName()), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_COUNTRY_CHANGE_CONFIRM::CallServerOld() {
  Send(ApiServerOld::changeCountry(country->getName()), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_COUNTRY_CHANGE_CONFIRM::CallServer() {
  Send(ApiServer::changeCountry(country->getName()), [this](auto&) { CallDone(); });
}
