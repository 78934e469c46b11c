/*
 * Builds the friend rows and their three sections, the options bar and the box that asks the
 * player to connect an account. A section's Add makes a row, renders it and lets the section's own
 * SetStatus choose how it looks; the row passes that on to its PSocialStatus, which switches
 * between a dot with text and a pair of buttons. The connect box stands apart from these and hands
 * its work to two events.
 */
#include "social/window/social_friends.h"

#include "domain/constants/translation_defaults.h"
#include "framework/entities/scroll_content.h"
#include "framework/widgets/buttons/button_text.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/blocker.h"
#include "host/services/device.h"
#include "social/accounts/connect_in_game.h"
#include "social/offers/social_offer.h"

namespace {

/// What a sample row is called until friends exist.
constexpr const char* kSampleName = "ShadowStep";
// Tints the offline text; SetIsOnline has to undo it.
const Color kOfflineGrey = Color::FromBytes(130, 130, 130);

// Renders the button before changing its image, place and text, so that these settings apply to
// parts that exist. The height is fixed at 0, which puts the buttons of one parent on a line.
Ref<PButtonText> TextButton(const Ref<MEntity>& parent, const std::string& name, float x, const std::string& text,
                            int fontSize) {
  const Ref<PButtonText> button = New<PButtonText>(MFactory::NULL_WORLD(parent));
  button->Render().SetName(name);
  // The card button at the size of a small row button.
  button->SetImage(MSpriteCache::Get("Cards_Button"), 206, 80).SetPosition(x, 0);
  button->SetText(text, FontID::ETCHED, fontSize);
  return button;
}

/// The platform's name for its game services.
std::string GameServicesName() {
  // There is no default case, so a compiler can warn when a platform is added without a name here.
  switch (host::Device::Current().GetPlatform()) {
    case host::Platform::Android:
      return "Google Play Games";
    case host::Platform::IPhone:
      return "Game Center";
    case host::Platform::Desktop:
      break;
  }
  return "";
}

}  // namespace

// Builds both looks at once, the status and the two buttons, in the same stretch of the row. The
// caller has to pick one afterwards, as PSocialFriend does with SetIsOffline.
void PSocialStatus::RenderPipeline() {
  dot = MFactory::CreateMImage(root, MSpriteCache::Get("Dot_Green"), "dot", 278, 0, 1.5f);
  // Smaller than the design's 70 and 60, so that the status and the small buttons' labels fit the row.
  onlineStatus = MFactory::CreateMText(root, TranslationDefaults::lblOnline, "onlineStatusText", 707, 4.2f, 56);
  onlineStatus->SetAlignment(Anchor::MiddleLeft).SetFont(FontID::GREEN);
  accept = TextButton(root, "Accept", 157, TranslationDefaults::lblAccept, 44);
  decline = TextButton(root, "Decline", 380, TranslationDefaults::lblDecline, 44);
}

// Can follow any other state: it hides the buttons and enables the dot and text again, in case the
// row was pending.
PSocialStatus& PSocialStatus::SetIsOnline() {
  HideAcceptDecline().ShowOnlineStatus();
  dot->SetSprite(MSpriteCache::Get("Dot_Green"));
  onlineStatus->SetText(TranslationDefaults::lblOnline).SetFont(FontID::GREEN);
  // SetIsOffline leaves its grey on this same text, so the colour goes back to full white and the
  // green font shows untinted.
  return After(onlineStatus->SetColor(Color::FromBytes(255, 255, 255), 255));
}

PSocialStatus& PSocialStatus::SetIsOffline() {
  HideAcceptDecline().ShowOnlineStatus();
  dot->SetSprite(MSpriteCache::Get("Dot_Red"));
  onlineStatus->SetText(TranslationDefaults::lblOffline).SetFont(FontID::WHITE);
  return After(onlineStatus->SetColor(kOfflineGrey, 255));
}

// Leaves the dot and the text alone. They share the row with the buttons, so a pending row also
// needs HideOnlineStatus.
PSocialStatus& PSocialStatus::ShowAcceptDecline() {
  accept->Show();
  return After(decline->Show());
}

PSocialStatus& PSocialStatus::HideAcceptDecline() {
  accept->Hide();
  return After(decline->Hide());
}

PSocialStatus& PSocialStatus::ShowOnlineStatus() {
  dot->Enable();
  onlineStatus->Enable();
  return *this;
}

PSocialStatus& PSocialStatus::HideOnlineStatus() {
  dot->Disable();
  onlineStatus->Disable();
  return *this;
}

void PSocialFriend::RenderPipeline() {
  background =
      MFactory::CreateMButton(root, MSpriteCache::Get("Container_Small"), "background", nullptr, 0, 0, 0.7474f);
  background->MImage()->AddLayoutElement(false).SetLayoutElementMinSize(1000, 96);
  flag = MFactory::CreateMImage(background, MSpriteCache::Get("flags/Serbia"), "flag", -434, -2, 1.5f);
  name = MFactory::CreateMText(background, kSampleName, "name", 24, -4, 70)->SetAlignment(Anchor::MiddleLeft);
  status = New<PSocialStatus>(MFactory::NULL_WORLD(background)->AddRaycaster())->Render();
  // A row is offline until told otherwise, which also hides the Accept and Decline buttons that
  // were just built.
  status->SetIsOffline();
}

PSocialFriend& PSocialFriend::SetOnlineStatus() { return After(status->SetIsOnline()); }

PSocialFriend& PSocialFriend::SetOfflineStatus() { return After(status->SetIsOffline()); }

// Pending is the one state put together here from two calls. The online and offline setters
// reverse both halves of it.
PSocialFriend& PSocialFriend::SetPendingStatus() { return After(status->ShowAcceptDecline().HideOnlineStatus()); }

// The base class depends on Self, so its members are reached through this-> here; a bare root
// would not be looked up in it.
template <class Self>
void APSocialFriendsSection<Self>::RenderPipeline() {
  section = MFactory::CreateMSVContent(this->root, SectionName(), Layout::VERTICAL, true, 0, 0);
  section->SetVerticalLayoutParams(Anchor::MiddleCenter, -15);
}

// Render has to come before SetStatus, which works on the status object that Render creates.
template <class Self>
Self& APSocialFriendsSection<Self>::Add() {
  const Ref<PSocialFriend> row = New<PSocialFriend>(section);
  row->Render();
  SetStatus(*row);
  rows.push_back(row);
  return this->mPrefab();
}

// Matches by reference, so a row that is not in the list changes nothing.
template <class Self>
Self& APSocialFriendsSection<Self>::Remove(const Ref<PSocialFriend>& row) {
  std::erase(rows, row);
  return this->mPrefab();
}

// The template's methods are defined in this file alone, so each kind of section is instantiated
// here for the others to link against. A new kind needs its own line.
template class APSocialFriendsSection<PSocialFriendsPending>;
template class APSocialFriendsSection<PSocialFriendsOnline>;
template class APSocialFriendsSection<PSocialFriendsOffline>;

void PSocialOptions::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Social_Options"), "socialOptions", 0, 0, 1);
  // Smaller than the design's 45, so that the labels fit the small buttons.
  viewProfile = TextButton(root, "ViewProfile", -220, TranslationDefaults::lblViewProfile, 32);
  sendMessage = TextButton(root, "SendMessage", 0, "Send Message", 32);
  challenge = TextButton(root, "Challenge", 220, "Challenge", 32);
  close = MFactory::CreateMButton(root, MSpriteCache::Get("Social_Options_Close"), "close", nullptr, 368, 3.6f, 1.4f);
}

// The blocker and the frame are siblings under root, while the text and both buttons hang from the
// frame. DestroyFrame relies on this split.
void PSocialConnectBox::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetDarkness(1);
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Text_Box_Small"), "frame", 0, 0, 1)->BlockInput();
  const std::string text =
      std::string(TranslationDefaults::lblConnectTo) + GameServicesName() + TranslationDefaults::lblToBeAbleToPlay;
  content = MFactory::CreateMText(frame, text, "content", 0, 10, 56);
  // Across the frame, above the button that hangs from its lower edge.
  content->SetSize(860, 240);
  invite = New<PCommonButton>(MFactory::NULL_WORLD(frame))->Render().SetName("connect").SetPosition(0, -180);
  invite->SetText(TranslationDefaults::lblConnect).SetFontSize(70);
  // The event is given this box, so the connect flow can act on it.
  invite->SetScriptedEvent(New<EVENT_SOCIAL_SERVICE_CONNECT>(*this, /*loadedApp=*/false));
  // In the corner, clear of the text.
  close = MFactory::CreateMButton(frame, MSpriteCache::Get("Close"), "X", New<EVENT_SOCIAL_OFFER_CANCEL>(*this), 440,
                                  150, -0.4f);
}

// Goes through the button so that its cancel event runs here too. The button hangs from the frame,
// so use this before DestroyFrame.
PSocialConnectBox& PSocialConnectBox::ExecuteClose() { return After(close->ForceExecute()); }

PSocialConnectBox& PSocialConnectBox::Close() { return DestroyNew(); }

// Takes the text, the Connect button and the X away with the frame; the blocker hangs from root
// and stays.
PSocialConnectBox& PSocialConnectBox::DestroyFrame() {
  frame->Destroy();
  return *this;
}
