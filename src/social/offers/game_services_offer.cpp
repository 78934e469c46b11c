/*
 * Fills the shared offer frame with the request to connect game services, and handles a tap on the
 * matching settings row. The row's command goes by the flag in MPlayerPrefs: if it is set, the
 * command disconnects and paints the row red; if not, it puts up the offer and starts a routine
 * that waits for the flag. The connect itself belongs to the offer's button, so the row learns of
 * its success only through the prefs.
 */
#include "social/offers/game_services_offer.h"

#include "app/exit/exit_commands.h"
#include "app/settings/app_settings.h"
#include "app/settings/views/settings_rows.h"
#include "domain/constants/translation_defaults.h"
#include "domain/player_prefs.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "host/input/input.h"
#include "social/accounts/connect_in_game.h"
#include "social/accounts/settings_gps.h"
#include "social/network/share_offers.h"

void PGameServices::RenderPipeline() {
  PSocialOffer::RenderPipeline();
  content->SetText("To use this account on more devices connect to\n" + AppSettings::GetServicesName());
  action->SetTextProperties("Connect", -56, 18, 90).SetIcon(MSpriteCache::Get(AppSettings::GetServicesLogo()));
  action->SetScriptedEvent(New<PIPELINE_GAME_SERVICES_CONNECT_INGAME>(*this));
}

void EVENT_SETTINGS_GOOGLE_PLAY::ScriptedEvent() {
  if (MPlayerPrefs::Instance().GameServiceConnected()) {
    AppSettings::gameService->Disconnect();
    if (google) google->SetButtonRed();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(10).AddRaycaster();
    const std::vector<Ref<PSocialOffer>> offers{New<PGameServices>(canvas)};
    // The offer has only been constructed so far; the pipeline renders it and so creates its text
    // and button.
    New<PIPELINE_OFFER_SOCIAL_AFTER_BELT>(offers)->Execute();
    if (google) MCoroutine::Instance().Init(iPaintWhenConnected());
  }
  if (google) google->SetShareddata(AppSettings::gameService).Update();
}

Routine EVENT_SETTINGS_GOOGLE_PLAY::iPaintWhenConnected() {
  // Waits as long as it takes, even after the offer was closed. The settings row may be gone by
  // then, hence the test that follows.
  co_await WaitUntil([] { return MPlayerPrefs::Instance().GameServiceConnected(); });
  if (!google) co_return;
  google->SetButtonGreen();
  // The status changed with the sign-in, after the row was drawn.
  google->SetShareddata(AppSettings::gameService).Update();
}

Routine EVENT_SETTINGS_GOOGLE_PLAY::iReloadScene() {
  co_await WaitUntil([] { return AppSettings::gameService->IsConnected(); });
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster().SetName(TranslationDefaults::lblQuit);
  const Ref<PFBInvite> notice = New<PFBInvite>(canvas)->Render();
  notice->HideFBStuff().SetText("\nRESET GAME\nfor changes to apply").SetTextColor(FontID::YELLOW);
  // Lets one frame pass, so that a touch going down in the frame that shows the notice is not
  // taken for the answer to it.
  co_await NextFrame();
  co_await WaitUntil([] { return host::input::PointerWentDown(); });
  notice->Destroy();
  New<EVENT_APPLICATION_QUIT>()->Execute();
}
