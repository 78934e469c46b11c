/*
 * Draws one tab: a label, an invisible button and a badge. Focus is shown by one clip, played
 * forwards when the tab loses the focus and backwards when it gains it. The flag `isPlaying`
 * outlives the hiding of the badge, so a pulse can resume when the player leaves the tab.
 */
#include "app/navigation/navbar_item.h"

#include "customization/views/notification_badge.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"

namespace {

/// It runs from the focused look to the other.
constexpr const char* kFocusClip = "navSelect";

}  // namespace

void PNavbarItem::RenderPipeline() {
  name = MFactory::CreateMText(root, TranslationDefaults::lblHome, "name", 0, 9, 65);
  // The touch area is 364 wide and the bar sets its tabs 366 apart, so neighbouring areas stay 2
  // units clear of each other.
  action = MFactory::CreateMButton(root, nullptr, "action", nullptr, 0, 0, 1)->SetSize(364, 97);
  action->MImage()->SetAlpha(0);

  const Ref<MCanvas> badgeRoot = MFactory::NULL_WORLD(name)->SetName("notification");
  notification = New<PCBNotification>(badgeRoot)->Render().SetPosition(194, -68).SetScale(1.5f);
  UpdateNotification();

  root->EnableAnimations().Animations().AddPreMadeAnimation("navbar/navSelect").PlayAutomatically(false);
}

PNavbarItem& PNavbarItem::OnFocus() {
  root->Animations().Reverse(kFocusClip);
  // Hides the badge but leaves `isPlaying` set; clearing it here would keep `OnOutOfFocus` from
  // bringing the pulse back.
  if (isPlaying) HideNotification();
  return *this;
}

PNavbarItem& PNavbarItem::OnOutOfFocus() {
  root->Animations().Play(kFocusClip);
  // The belt is checked again here, because the pulse may have been started without that check.
  if (isPlaying && !MDomainCache::player->isWhiteBelt()) ShowNotification().AnimateNotificationAgressiveStart();
  return *this;
}

PNavbarItem& PNavbarItem::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(action->AddScriptedEvent(std::move(scriptedEvent)));
}

PNavbarItem& PNavbarItem::SetNotificationCount(int count) {
  notificationCount = count;
  return *this;
}

void PNavbarItem::UpdateNotification() { notification->UpdateNotification(notificationCount); }

PNavbarItem& PNavbarItem::ShowNotification() { return After(notification->Show()); }

PNavbarItem& PNavbarItem::HideNotification() { return After(notification->Hide()); }

PNavbarItem& PNavbarItem::AnimateNotification() { return After(notification->Animate()); }

PNavbarItem& PNavbarItem::AnimateNotificationAgressiveStart() {
  isPlaying = true;
  return After(notification->AnimateAgressiveStart());
}

PNavbarItem& PNavbarItem::AnimateNotificationAgressiveStop() {
  // Clearing the flag also keeps the next loss of focus from showing the badge again.
  isPlaying = false;
  return After(notification->AnimateAgressiveStop());
}
