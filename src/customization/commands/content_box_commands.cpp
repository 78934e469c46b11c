/*
 * A press clears the unseen marks, stops the card options' tracking, and then toggles the box
 * against the static `current`, which the open commands share. A different box has the one in
 * `current` force-hidden before it is pushed and takes its place there. Closing leaves `current`
 * alone, so the next press on the same box finds it again.
 */
#include "customization/commands/content_box_commands.h"

#include "app/scenes/main_overlay.h"
#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "customization/views/notification_badge.h"
#include "domain/domain_cache.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"

EVENT_CONTENTBOX_OPEN::EVENT_CONTENTBOX_OPEN(Ref<IMStackable> contentBox, Ref<PCBNotification> notification,
                                             std::string domain)
    : contentBox(std::move(contentBox)), notification(std::move(notification)), domain(std::move(domain)) {
  // The parameter of the same name has been moved from by now, hence `this->`.
  if (!current) current = this->contentBox.To<IMScrollable>();
}

void EVENT_CONTENTBOX_OPEN::ClearUnseen(const std::string& domain) {
  if (domain == "a") MDomainCache::myAbilities->iSeeYou();
  if (domain == "s") MDomainCache::mySkins->iSeeYou();
  if (domain == "c") MDomainCache::myCharacters->iSeeYou();
  if (domain == "e") MDomainCache::myElixirs->iSeeYou();
}

void EVENT_CONTENTBOX_OPEN::ScriptedEvent() {
  ClearUnseen(domain);
  SCustomization::Instance().PCBOptions->TrackIfPressed(false);

  const Ref<IMScrollable> box = contentBox.To<IMScrollable>();
  if (box == current) {
    if (contentBox->IsActive()) {
      contentBox->Pop();
    } else {
      contentBox->Push(nullptr);
    }
  } else {
    const Ref<IMStackable> open = current.As<IMStackable>();
    // The last box may have been closed since, so it is hidden only while active.
    if (open && open->IsActive()) current->ForceHide();
    contentBox->Push(nullptr);
    current = box;
  }

  // Reached on closing as well as on opening, so either press sets the badge to 0.
  if (notification) notification->UpdateNotification(0);
  SMainOverlay::Instance().UpdateNotification();
}

void EVENT_CONTENTBOX_CLOSE::ScriptedEvent() {
  if (!contentBox) return;
  contentBox->Pop();
  // A box may be shown without the page.
  if (SCustomization::IsBuilt()) SCustomization::Instance().PCBOptions->ClickedOnPCBable().TrackIfPressed(false);
}
