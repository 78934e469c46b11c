/*
 * Builds the invite and share popups and the commands that lead from one to the other. The invite
 * popup's main button runs EVENT_FACEBOOK_INVITE, whose successor opens the share popup; its close
 * button goes to the share popup directly. The share button starts the post through
 * AppSettings::facebook, marks the share in the player's prefs and closes its popup. PFBShare and
 * PCongratulations take their frame, text and button from PSocialOffer and change only what they
 * need.
 */
#include "social/network/share_offers.h"

#include "app/settings/app_settings.h"
#include "domain/constants/translation_defaults.h"
#include "domain/player_prefs.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/blocker.h"
#include "social/network/settings_face.h"

namespace {

/// Both offers lie over everything of the menus.
Ref<MCanvas> OfferCanvas() { return MFactory::NULL_WORLD(nullptr)->OverrideSorting(6).AddRaycaster(); }

}  // namespace

void PFBInvite::RenderPipeline() {
  // A dark sheet that only catches touches, so that the page behind neither shows through the words nor takes taps.
  New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Text_Box_Small"), "frame", 0, 0, 1)->BlockInput();
  sensei = MFactory::CreateMImage(frame, MSpriteCache::Get("Sensei"), "sensei", 0, 209, 1);
  content = MFactory::CreateMText(frame, TranslationDefaults::lblInviteFriendsFB, "content", 0, 0, 70);
  rewardText = MFactory::CreateMText(frame, std::string(TranslationDefaults::lblRewardDoubleDot) + " 1", "rewardText",
                                     -52, -102, 70);
  rewardText->SetFont(FontID::BLUE).SetAlignment(Anchor::MiddleRight);
  diamondIcon = MFactory::CreateMImage(frame, MSpriteCache::Get("Icon_Diamond"), "diamondIcon", 390, -100, 0.48f);

  invite = New<PCommonButton>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("invite");
  invite->SetPosition(0, -339);
  invite->SetText(TranslationDefaults::lblInvite).SetScriptedEvent(New<EVENT_FACEBOOK_INVITE>(*this));
  close = MFactory::CreateMButton(frame, MSpriteCache::Get("Close"), "X", New<EVENT_FACE_OFFER_SHARE>(*this), 394, 120,
                                  -0.4f);
}

PFBInvite& PFBInvite::Destroy() {
  DestroyNew();
  return *this;
}

PFBInvite& PFBInvite::SetText(std::string text) { return After(content->SetText(std::move(text))); }

PFBInvite& PFBInvite::SetTextColor(FontID fontID) { return After(content->SetFont(fontID)); }

// Call it after Render, which creates the parts it touches. The reward's text and icon are
// destroyed and not just hidden, so the popup cannot be turned back into an invitation.
PFBInvite& PFBInvite::HideFBStuff() {
  invite->Hide();
  rewardText->Destroy();
  diamondIcon->Destroy();
  return *this;
}

void PFBShare::RenderPipeline() {
  // Must come first: the base creates `action`, `content` and `frame`, which the lines below use.
  PSocialOffer::RenderPipeline();
  action->SetText("S hare").SetIcon(MSpriteCache::Get("FB_Logo"));
  action->SetScriptedEvent(New<EVENT_FACEBOOK_SHARE>(*this));
  content->SetText("if you liked the game share it with your friends!");
  rewardTxt = MFactory::CreateMText(frame, "reward: 3", "reward", -34, -105, 60);
  rewardTxt->SetFont(FontID::BLUE).SetAlignment(Anchor::MiddleRight);
  rewardIcon = MFactory::CreateMImage(frame, MSpriteCache::Get("Icon_Diamond"), "icon", 403, -103, 0.41f);
}

void PCongratulations::RenderPipeline() {
  PSocialOffer::RenderPipeline();
  // A congratulation asks for nothing, so the base's button goes. StartLoading and StopLoading
  // work on that button and have no place on this popup.
  action->DestroyNew();
  content->SetText(TranslationDefaults::lblCongratulationsNewBelt);
}

void EVENT_FACE_OFFER_INVITE::ScriptedEvent() { New<PFBInvite>(OfferCanvas())->Render().SetName("FB_INVITE"); }

void EVENT_FACEBOOK_INVITE::ScriptedEvent() {
  AppSettings::facebook->Invite();
  invite->Destroy();
}

Ref<AMScriptableEvent> EVENT_FACEBOOK_INVITE::SetNext() { return New<EVENT_FACE_OFFER_SHARE>(invite); }

void EVENT_FACE_OFFER_SHARE::ScriptedEvent() {
  // From the close button the invite popup is still open and has to go before the next one
  // appears. EVENT_FACEBOOK_INVITE destroys the popup itself and passes on the same reference, so
  // it may be gone already.
  if (invite) invite->Destroy();
  New<PFBShare>(OfferCanvas())->Render().SetName("FB_SHARE");
}

void EVENT_FACEBOOK_SHARE::ScriptedEvent() {
  AppSettings::facebook->Share();
  // Share only starts a routine and returns, so the mark is set and the popup closed before the
  // login or the post is decided.
  MPlayerPrefs::Instance().SetShared();
  share->DestroyNew();
}
