/*
 * Carries out small developer commands. The advert command gets its outcome later, through a
 * callback, while the medal command has a variant for each of three server interfaces, and each
 * variant ends the call with CallDone once its answer arrives.
 */
#include "app/debug/debug_commands.h"

#include <fmt/format.h>

#include "app/settings/app_settings.h"
#include "chests/model/reward.h"
#include "domain/player_prefs.h"
#include "framework/debug.h"
#include "host/core/log.h"
#include "host/services/services.h"
#include "net/call_kit.h"
#include "net/socket/socket_api.h"

namespace {

constexpr const char* kPlacement = "rewardedVideo";

}  // namespace

void EVENT_EDITOR_IDS::ScriptedEvent() {
  // An empty id means that none is configured, and then the stored player stays untouched.
  if (AppSettings::IsAndroid() || AppSettings::IsIOS() || EDITOR_ID.empty()) return;
  MPlayerPrefs::Instance().SetPlayerID(EDITOR_ID);
  MPlayerPrefs::Instance().SetUsername(EDITOR_USERNAME);
}

void EVENT_DEBUG::ScriptedEvent() { host::Log(message); }

void EVENT_DEBUG_AD::ScriptedEvent() {
  host::Adverts& adverts = host::Services::Current().GetAdverts();
  host::Log(fmt::format("Ad is initilized: {}", adverts.IsStarted() ? "True" : "False"));
  if (adverts.IsReady(kPlacement)) {
    host::Log("ShowingAd");
    // The callback holds a Ref to the command, so that the object whose adResult it may set is
    // still there when the result comes.
    adverts.Show(kPlacement, [self = Ref(*this)](host::AdvertResult result) { self->HandleShowResult(result); });
  } else {
    host::Log("Ad Not Ready");
  }
  host::Log(adverts.IsReady(kPlacement) ? "Ready" : "NotAvailable");
}

void EVENT_DEBUG_AD::HandleShowResult(host::AdvertResult result) {
  switch (result) {
    case host::AdvertResult::Failed:
      MDebug::LogError("Video failed to show");
      break;
    case host::AdvertResult::Skipped:
      MDebug::LogWarning("Video was skipped - Do NOT reward the player");
      break;
    case host::AdvertResult::Finished:
      // Only an advert watched to its end sets this; the failed and skipped cases just log.
      adResult = true;
      break;
  }
}

void SERVER_EVENT_ADD_MEDAL::CallRest() {
  Send(ApiRest::addMedal(), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_ADD_MEDAL::CallServerOld() {
  Send(ApiServerOld::addMedal(), [this](auto&) { CallDone(); });
}

void SERVER_EVENT_ADD_MEDAL::CallServer() {
  Send(ApiServer::addMedal(), [this](auto&) { CallDone(); });
}
