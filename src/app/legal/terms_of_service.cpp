/*
 * Shows the terms to accept, with two links laid over the notice, and goes on with the start once
 * OK is tapped. OK removes the popup, starts the game services pipeline and then records the
 * acceptance. The links only open a page in the browser and leave the popup standing.
 */
#include "app/legal/terms_of_service.h"

#include "app/analytics/analytics_events.h"
#include "app/settings/app_settings.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "host/services/device.h"
#include "social/accounts/first_sign_in.h"

namespace {

constexpr const char* kNotice =
    "Quillmar is free to play, but you can speed up progress with in-app purchases.\n"
    "Tap OK to accept our <color=#00EAFFFF>Terms</color> and <color=#00EAFFFF>Privacy Policy</color>.";

}  // namespace

void PTermsOfService::RenderPipeline() {
  // This blocker gets no command, so a tap beside the panel does not dismiss the terms.
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, -133, 1)->BlockInput();
  title = MFactory::CreateMText(bg, "Important!", "title", 0, 252, 56)->SetColor(255, 255, 0, 255);
  content = MFactory::CreateMText(bg, kNotice, "content", 0, 0, 45);
  // The link positions are set by hand to lie over the coloured words. A change to the wording,
  // its line breaks or the font size of 45 moves the words away from their buttons, so the
  // positions and sizes must change too.
  terms = RenderLink("terms", AppSettings::TERMS_OF_SERVICE, {195, -49}, {160, 37});
  privacy = RenderLink("privacy", AppSettings::PRIVACY_POLICY, {3.5f, -95}, {298, 40});

  ok = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("OK").SetPosition(0, -235);
  ok->SetTextProperties("OK", -12, 20, 120).SetScriptedEvent(New<EVENT_ACCEPT_TERMS_AND_PRIVACY>(*this, playerExists));

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}

Ref<MButton> PTermsOfService::RenderLink(const std::string& name, const std::string& url, Vec2 position, Vec2 size) {
  const auto link = MFactory::CreateMButton(bg, nullptr, name, New<EVENT_LEGAL>(url), position.x, position.y, 1);
  // With no sprite and an alpha of 0, only the coloured words beneath are seen, while the button
  // takes the tap.
  link->SetSize(size.x, size.y).MImage()->SetAlpha(0);
  return link;
}

PTermsOfService& PTermsOfService::Animate() { return After(root->Animations().Play("itemInfoShow")); }

void EVENT_ACCEPT_TERMS_AND_PRIVACY::ScriptedEvent() {
  termsOfService->DestroyNew();
  New<PIPELINE_GAME_SERVICES_CONNECT_ONSTART>()->Execute();
  MAnalyticsEvents::Instance().A_TermsAccepted();
}

void EVENT_LEGAL::ScriptedEvent() { host::Device::Current().OpenUrl(url); }
