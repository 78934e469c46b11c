#include "social/offers/game_services_offer.h"

#include "app/settings/app_settings.h"
#include "domain/player_prefs.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "social/accounts/settings_gps.h"

void PGameServices::RenderPipeline() {
  PSocialOffer::RenderPipeline();
  content->SetText("To use this account on more devices connect to\n" + AppSettings::GetServicesName());
  action->SetTextProperties("Connect", -56, 18, 90).SetIcon(MSpriteCache::Get(AppSettings::GetServicesLogo()));
  // TODO(social): the action runs PIPELINE_GAME_SERVICES_CONNECT_INGAME for this popup
}

void EVENT_SETTINGS_GOOGLE_PLAY::ScriptedEvent() {
  if (MPlayerPrefs::Instance().GameServiceConnected()) {
    AppSettings::gameService->Disconnect();
    // TODO(settings): paint the row red
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(10).AddRaycaster();
    const std::vector<Ref<PSocialOffer>> offers{New<PGameServices>(canvas)};
    New<PIPELINE_OFFER_SOCIAL_AFTER_BELT>(offers)->Execute();
    // TODO(settings): start a routine that paints the row green once the game services are stored as connected
  }
  // TODO(settings): bind the row to AppSettings::gameService again and redraw it
}
