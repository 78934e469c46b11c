/*
 * Builds the link, override and remove requests for each of the three server APIs. Linking and
 * overriding differ only in the request they build, as both hand it to Link, which settles the
 * outcome. They read the target id from the prefs, so a sign-in must have stored it first. Removal
 * bypasses Link and changes neither prefs nor cache here.
 */
#include "social/accounts/account_link.h"

#include "app/settings/app_settings.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "net/call_kit.h"
#include "net/hooks.h"
#include "net/socket/socket_api.h"
#include "social/accounts/settings_gps.h"

namespace {

std::string ServiceId() { return MPlayerPrefs::Instance().PlayerId(); }

}  // namespace

void AccountLinkCall::Link(const Ref<MRequest<bool>>& request) {
  const auto onAnswer = [this](MRequest<bool>& answered) {
    // With account A in play and B stored by the sign-in, a yes moves the cached player from A to
    // B. The prefs must still hold B here, because the id is read again when the answer arrives.
    if (answered.getParram()) {
      if (MDomainCache::player) MDomainCache::player->changePlayerId(ServiceId());
      return CallDone();
    }
    KeepAccountInPlay();
    // A refusal without a text counts as a failed request, while one with a text passes it on.
    if (answered.getMessage().empty()) return RequestFailed();
    Refused(answered.getMessage());
  };
  const auto onFailure = [this](MRequest<bool>&) {
    KeepAccountInPlay();
    RequestFailed();
  };
  const auto inMaintenance = [this](MRequest<bool>& answered) {
    KeepAccountInPlay();
    if (NetHooks::inMaintenance) NetHooks::inMaintenance(answered.getMessage());
  };
  Send(request, onAnswer, onFailure, inMaintenance);
}

// Runs before the failure is reported, since a reload started from there would fetch whichever
// identity is stored.
void AccountLinkCall::KeepAccountInPlay() const {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetPlayerID(currentId);
  if (MDomainCache::player) prefs.SetUsername(MDomainCache::player->getName());
  AppSettings::gameService->Disconnect();
}

void SERVER_EVENT_SERVICE_CONNECT::CallRest() { Link(ApiRest::serviceConnect(currentId, ServiceId())); }
void SERVER_EVENT_SERVICE_CONNECT::CallServerOld() { Link(ApiServerOld::serviceConnect(currentId, ServiceId())); }

void SERVER_EVENT_SERVICE_CONNECT::CallServer() { Link(ApiServer::serviceConnect(currentId, ServiceId())); }

void SERVER_EVENT_OVERRIDE_ACCOUNT::CallRest() { Link(ApiRest::overrideAccount(currentId, ServiceId())); }
void SERVER_EVENT_OVERRIDE_ACCOUNT::CallServerOld() { Link(ApiServerOld::overrideAccount(currentId, ServiceId())); }

void SERVER_EVENT_OVERRIDE_ACCOUNT::CallServer() { Link(ApiServer::overrideAccount(currentId, ServiceId())); }

void SERVER_EVENT_REMOVE_NEW_ACCOUNT::CallRest() {
  Send(ApiRest::removeNewAccount(currentId), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_REMOVE_NEW_ACCOUNT::CallServerOld() {
  Send(ApiServerOld::removeNewAccount(currentId), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_REMOVE_NEW_ACCOUNT::CallServer() {
  Send(ApiServer::removeNewAccount(currentId), [this](auto&) { CallDone(); });
}
