/*
 * Draws a count on an icon and animates that icon. Rendering comes first, since all the other
 * methods use the icon it creates.
 */
#include "customization/views/notification_badge.h"

void PCBNotification::RenderPipeline() {
  icon = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Notification"), "icon", -42, 57, 0.8f);
  // The text is a child of the icon, so hiding the icon hides the count too.
  amount = MFactory::CreateMText(icon, "", "count", -1.2f, 5.5f, 45);

  MAnimations& animations = icon->EnableAnimations().Animations();
  // Clips are added by path but played by the last part of it.
  animations.AddPreMadeAnimation("navbar/notificationAlert").AddPreMadeAnimation("navbar/notificationAggressive");
  animations.PlayAutomatically(false);
  icon->Disable();
}

PCBNotification& PCBNotification::UpdateNotification(int notificationNumber) {
  if (notificationNumber == 0) {
    icon->Disable();
    return *this;
  }
  icon->Enable();
  const bool oneDigit = notificationNumber < 10;
  // Two digits need smaller type: 9 is drawn at size 45 and y 5.5, 12 at size 38 and y 4.2.
  amount->SetText(notificationNumber).SetFontSize(oneDigit ? 45 : 38).SetPosition(-3.3f, oneDigit ? 5.5f : 4.2f);
  return *this;
}

PCBNotification& PCBNotification::Animate() { return After(icon->Animations().Play("notificationAlert")); }

PCBNotification& PCBNotification::AnimateAgressiveStart() {
  return After(icon->Animations().Play("notificationAggressive", WrapMode::Loop));
}

PCBNotification& PCBNotification::AnimateAgressiveStop() { return After(icon->Animations().Stop()); }
