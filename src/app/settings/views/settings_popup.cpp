/*
 * Draws the settings button and lays out the popup that it opens. Rendering builds every row once
 * from the AppSettings entries, so these must exist beforehand. Rows with effects of their own are
 * made first and get their command afterwards, since the command keeps the row it belongs to.
 * Later openings go through Update, which refreshes only the player's id and the game-services
 * row. Closing hides the popup, so the same object can be shown again.
 */
#include "app/settings/views/settings_popup.h"

#include "app/legal/help_and_support.h"
#include "app/legal/terms_of_service.h"
#include "app/scenes/static_objects.h"
#include "app/settings/app_settings.h"
#include "app/settings/settings_commands.h"
#include "app/settings/views/settings_rows.h"
#include "domain/player_prefs.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/accounts/settings_gps.h"
#include "social/identity/country_commands.h"
#include "social/network/settings_face.h"
#include "social/network/social_network_row.h"
#include "social/offers/game_services_offer.h"

namespace {

constexpr float kRowScale = 0.7f;

// Read from the preferences at each call, so that Update can show an id that changed after
// rendering.
std::string PlayerIdLine() { return "playerID: " + MPlayerPrefs::Instance().PlayerId(); }

}  // namespace

void PSettings::RenderPipeline() {
  icon = MFactory::CreateMButton(root, MSpriteCache::Get("Settings_Button"), "settings",
                                 New<EVENT_SETTINGS_OPEN>(*this), -465, 760, 1);
  icon->EnableBloopAndTrackHolding("cardOnSelect");
}

void PSettingsPopup::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  // A tap on the blocker closes the popup with the same kind of command as the close button.
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  // Everything below hangs on this half-scale canvas, so its positions and sizes count half as
  // much as they would directly on the background.
  scaledCanvas = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("scaledCanvas").SetScale(0.5f);

  title = MFactory::CreateMText(scaledCanvas, "SETTINGS", "title", 0, 788, 60);
  playerId = MFactory::CreateMText(scaledCanvas, PlayerIdLine(), "playerId", 0, 720, 32);
  close = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Close"), "close",
                                  New<EVENT_POPUP_CLOSE>(*this), 478, 780, 1);
  close->EnableBloopAndTrackHolding("cardOnSelect");

  sectionSeparator1 = MFactory::CreateMImage(scaledCanvas, nullptr, "separator1", 0, 0, 1);
  sectionSeparator2 = MFactory::CreateMImage(scaledCanvas, nullptr, "separator2", 0, -236, 1);
  for (const Ref<MImage>& separator : {sectionSeparator1, sectionSeparator2}) {
    // The square is stretched into a line: 256 × 4 makes it 1024 wide, and 256 × 0.012 about 3
    // high.
    separator->SetColor(0, 0, 0, 255).SetSize(256, 256).SetScale(4, 0.012f);
  }

  music = RenderToggle("Sounds", AppSettings::music, 220, 425);
  // The row has to be rendered first: rendering binds the plain toggle command, which this one
  // replaces, and the new command needs the row in order to redraw it.
  music->OverrideToggleEvent(New<EVENT_SETTINGS_MUSIC>(music, AppSettings::music));
  vibration = RenderToggle("Vibration", AppSettings::vibrationNew, -220, 425);
  controls = RenderToggle("Controls", AppSettings::controlsNew, 220, 265);
  shopNotification = RenderToggle("ShopNotification", AppSettings::notification, 220, 105);
  shopNotification->OverrideToggleEvent(New<EVENT_SETTINGS_NOTIFICATION>(shopNotification, AppSettings::notification));

  country = RenderOption("Country", AppSettings::country, -220, 265);
  // Options come out of Render green, so another colour has to be set afterwards.
  country->SetButtonYellow().SetScriptedEvent(New<EVENT_COUNTRY_SELECT>());
  googlePlay = RenderOption("GooglePlay", AppSettings::gameService, -220, -135);
  googlePlay->SetScriptedEvent(New<EVENT_SETTINGS_GOOGLE_PLAY>(googlePlay));
  PaintGameServices();
  facebook = RenderOption("Facebook", AppSettings::facebook, 220, -135);
  facebook->SetScriptedEvent(New<EVENT_SETTINGS_FACEBOOK>(facebook));
  if (AppSettings::facebook->IsStillConnected()) {
    facebook->SetButtonGreen();
  } else {
    facebook->SetButtonRed();
  }

  privacyPolicy = RenderLink("Privacy", "Privacy Policy", -220, -362, New<EVENT_LEGAL>(AppSettings::PRIVACY_POLICY));
  termsOfService = RenderLink("Terms", "Terms of Service", 220, -362, New<EVENT_LEGAL>(AppSettings::TERMS_OF_SERVICE));
  helpAndSupport = RenderLink("HelpAndSupport", "Help and Support", -220, -507,
                              New<EVENT_HELP_AND_SUPPORT_SHOW>(Ref<AMPrefabBase>(*this)));
  parentsGuide = RenderLink("ParentsGuide", "Parents Guide", 220, -507, New<EVENT_LEGAL>(AppSettings::PARENTS_GUIDE));

  // The clip is added by its path here and played by its short name in Animate.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}

Ref<PSettingsToggle> PSettingsPopup::RenderToggle(const std::string& name, Ref<SettingsToggle> toggle, float x,
                                                  float y) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(scaledCanvas);
  // The entry is set before Render because the row reads its title and state while it is being
  // built.
  return New<PSettingsToggle>(canvas)
      ->SetSharedData(std::move(toggle))
      .Render()
      .SetName(name)
      .SetPosition(x, y)
      .SetScale(kRowScale);
}

Ref<PSettingsOption> PSettingsPopup::RenderOption(const std::string& name, Ref<Settings> settings, float x, float y) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(scaledCanvas);
  return New<PSettingsOption>(canvas)
      ->SetShareddata(std::move(settings))
      .Render()
      .SetName(name)
      .SetPosition(x, y)
      .SetScale(kRowScale);
}

Ref<PSettingsButton> PSettingsPopup::RenderLink(const std::string& name, const std::string& content, float x, float y,
                                                Ref<AMScriptableEvent> command) {
  // A link is a bare button, which adds no raycaster itself; option and toggle rows add one inside
  // their own rendering.
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(scaledCanvas)->AddRaycaster();
  const Ref<PSettingsButton> link = New<PSettingsButton>(canvas)->SetSharedData("", content).Render().SetName(name);
  link->SetPosition(x, y).SetScale(kRowScale);
  link->SetScriptedEvent(std::move(command)).SetYellow();
  return link;
}

void PSettingsPopup::PaintGameServices() {
  // An option's Update only rewrites its texts, so the colour, taken from the stored connection
  // state, has to be painted separately each time.
  if (MPlayerPrefs::Instance().GameServiceConnected()) {
    googlePlay->SetButtonGreen();
  } else {
    googlePlay->SetButtonRed();
  }
}

PSettingsPopup& PSettingsPopup::Update() {
  // Binds the entry again before drawing, so that a replaced `gameService` object is shown too.
  googlePlay->SetShareddata(AppSettings::gameService).Update();
  PaintGameServices();
  // Written again whatever the cache holds: after a link the cache has the new id too, so comparing the stored id with
  // the cache's would leave the dead one on show.
  playerId->SetText(PlayerIdLine());
  return *this;
}

PSettingsPopup& PSettingsPopup::Animate() { return After(root->Animations().Play("itemInfoShow")); }

// The counterpart of EVENT_SETTINGS_OPEN, which hides the mask. The popup is hidden and not
// destroyed, because that command's static reference goes on using it.
PSettingsPopup& PSettingsPopup::Close() {
  // Shown again only while a lesson is stored for a white belt.
  SStaticObjects::Instance().ShowMask();
  return Hide();
}
