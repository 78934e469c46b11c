/*
 * Fills the shared offer frame with five stars and a button that leads to the store. The button's
 * command opens the store's page, marks the game as rated and hides the popup.
 */
#include "social/offers/rate_us.h"

#include "app/settings/app_settings.h"
#include "domain/constants/translation_defaults.h"
#include "domain/player_prefs.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "host/services/device.h"

void PRateUs::RenderPipeline() {
  PSocialOffer::RenderPipeline();
  // Takes the place of the base's command, which would destroy the offer, so it has to follow the
  // base's RenderPipeline.
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));

  starsRoot = MFactory::NULL_WORLD(frame)->SetName("StarsRoot").SetPosition(-204, 117);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // The stars stand 100 apart, at x = 0, 100, 200, 300 and 400 from `starsRoot`.
    stars[i] = MFactory::CreateMImage(starsRoot, MSpriteCache::Get("Star_05"), "star", float(i) * 100, 0, 0.5f);
  }

  action->SetText(TranslationDefaults::lblGrade).SetIcon(MSpriteCache::Get(AppSettings::GetStoreLogo()));
  action->SetScriptedEvent(New<EVENT_SOCIAL_RATE>(*this));
  content->SetText(
      "Help us <color=#ff0>improve</color> the game by\n"
      "<color=#00DFFFFF>rating</color> it and leaving a <color=#00DFFFFF>review</color>.");
}

PRateUs& PRateUs::Redirect() {
  host::Device::Current().OpenUrl(AppSettings::GetStoreURI());
  return *this;
}

PRateUs& PRateUs::Close() {
  // Hiding is enough for PIPELINE_OFFER_SOCIAL_AFTER_BELT to move on to its next offer.
  Hide();
  return *this;
}

void EVENT_SOCIAL_RATE::ScriptedEvent() {
  rateUs->Redirect();
  // Set once the page was asked for; whether the player then leaves a rating is not known here.
  MPlayerPrefs::Instance().SetRated();
  rateUs->Close();
}
