/*
 * Routes the info tap of a card to the view for its kind of item, and opens and closes those
 * views. The ability screen replaces the page: opening it hides the page and the navigation bar
 * and stops swiping, and hiding it has to undo all three. The item info is a popup, one instance
 * shared by skins and characters, so each opening sets its data, commands and buttons anew.
 */
#include "items/commands/middle_screen_commands.h"

#include "app/navigation/menu_pages.h"
#include "app/navigation/swipe_controller.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "items/commands/character_commands.h"
#include "items/commands/skin_commands.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/constants_skins.h"
#include "items/model/skin.h"
#include "items/views/ability_screen.h"
#include "items/views/cust_stats.h"
#include "items/views/item_info.h"
#include "shop/elixirs/elixir_card.h"
#include "shop/model/elixir.h"
#include "tutorial/guide/mask.h"

namespace {

/// The customization page's place among the three.
constexpr Vec2 kPagePlace{-1120, 0};
// One below the 6 that upgrade_payment.cpp gives the offer of missing particles, which is placed
// under this popup's root.
constexpr int kItemInfoOrder = 5;

void ShowPage(bool shown) {
  if (SMainOverlay::IsBuilt()) shown ? SMainOverlay::Instance().ShowNavbar() : SMainOverlay::Instance().HideNavbar();
  if (SCustomization::IsBuilt()) shown ? SCustomization::Instance().Show() : SCustomization::Instance().Hide();
}

/// Made on first use, and kept by the overlays.
Ref<PItemInfo> ItemInfoFor(const Ref<ItemCard>& itemCard) {
  // A reference to the slot in the overlays, so that the assignment below fills the slot itself;
  // with a copy, every opening would build another popup.
  Ref<PItemInfo>& itemInfo = SStaticObjects::Instance().ItemInfo;
  if (itemInfo) {
    itemInfo->SetSharedData(itemCard).Update().Show().Animate();
    return itemInfo;
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(kItemInfoOrder).AddRaycaster();
  itemInfo = New<PItemInfo>(canvas)->SetSharedData(itemCard).Render().SetName("PItemInfo").SetPosition(kPagePlace);
  itemInfo->Animate();
  return itemInfo;
}

}  // namespace

void EVENT_MIDDLESCREEN_CHOOSE::ScriptedEvent() {
  if (item->isAbility()) {
    New<EVENT_MIDDLESCREEN_ABILITY_OPEN>(item.To<Ability>(), contentBox)->Execute();
  } else if (item->isSkin() || item->isCharacter()) {
    New<EVENT_ITEM_INFO_OPEN>(item.To<ItemCard>(), contentBox)->Execute();
  } else if (item->isElixir()) {
    New<EVENT_ELIXIR_INFO_OPEN>(item.To<Elixir>(), contentBox)->Execute();
  }
}

void EVENT_MIDDLESCREEN_ABILITY_OPEN::ScriptedEvent() {
  ShowPage(false);
  if (SCustomization::IsBuilt()) SCustomization::Instance().PCBOptions->Hide();
  PMSAbility::Open(pmsAbility, ability, contentBox);
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  // The screen stands on the dojo's page, so the camera settles there even if a glide to another page was under way.
  SwipeController::KeepToPage(kCustomizationPageX);
}

void EVENT_MIDDLESCREEN_ABILITY_HIDE::ScriptedEvent() {
  // Empty when no screen was passed; the screen's own steps are then skipped, while the page, the
  // stats and swiping still come back.
  const Ref<PMSAbility> screen = pmsAbility.As<PMSAbility>();
  if (screen) screen->StopElementSound();
  ShowPage(true);
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().ShowMask();
  if (screen) screen->Leave();
  if (SCustomization::IsBuilt()) SCustomization::Instance().CustStats->Update();
  MCamera::Main()->EnableSwipe();
  // The last step needs a mask that exists and is not active, and a player still in the tutorial;
  // otherwise it leaves the mask as it is.
  const Ref<PMask> mask = SStaticObjects::HasInstance() ? SStaticObjects::Instance().Mask : nullptr;
  if (mask && !mask->IsActive() && MDomainCache::player->isTutorialPhase()) mask->Show();
}

void EVENT_ABILITY_NEXT::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::MENUCLICK);
  pmsAbility.To<PMSAbility>()->ShowAbility(ability);
}

void EVENT_ITEM_INFO_OPEN::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::MENUCLICK);
  if (SCustomization::IsBuilt()) SCustomization::Instance().PCBOptions->TrackIfPressed(false);
  const Ref<PItemInfo> itemInfo = ItemInfoFor(itemCard);
  itemInfo->AnimateStatsBars();

  // Both answers only set up the buttons; TryToPay tests cards and particles again at the tap. A
  // fire and water card with a cost of 40 needs 40 of each element.
  const bool hasCards = itemCard->hasCards();
  const bool hasMoney = MDomainCache::player->hasParticles(itemCard->getEnchantCost(), itemCard->isFire(),
                                                           itemCard->isWater(), itemCard->isWind());
  const Ref<Player> player = MDomainCache::player;
  if (const Ref<Skin> skin = itemCard.As<Skin>()) {
    // The popup is shared, so without this it would keep the commands of the item shown before.
    itemInfo->SetEvents(New<EVENT_SKIN_BIND>(skin, contentBox, itemInfo, /*showMessage=*/true),
                        New<EVENT_SKIN_ENCHANT>(skin, itemInfo));
    const bool worn = player->getCharacter()->hasEquipedSkin(skin->getId());
    // A default skin gets no upgrade, worn or not. Another skin can only be upgraded while it is
    // worn, and can be both used and upgraded while it is not.
    if (CONSTANTS_SKINS::isDefault(skin->getId())) {
      itemInfo->SetUseOnly(worn);
    } else if (worn) {
      itemInfo->SetUpgradeOnly(hasCards, hasMoney);
    } else {
      itemInfo->SetUseAndUpgrade(hasCards, hasMoney);
    }
  } else if (const Ref<Character> character = itemCard.As<Character>()) {
    itemInfo->SetEvents(New<EVENT_CHARACTER_EQUIP>(character, contentBox, itemInfo, false, /*callServer=*/true),
                        New<EVENT_CHARACTER_ENCHANT>(character, itemInfo));
    if (character->getId() == player->getIdCharacter()) {
      itemInfo->SetUpgradeOnly(hasCards, hasMoney);
    } else {
      itemInfo->SetUseAndUpgrade(hasCards, hasMoney);
    }
  }
  // The mark is cleared before the chooser is told, so that it finds the item already seen; a
  // second opening skips both.
  if (itemCard->getIsNew()) {
    itemCard->setIsNew(false);
    if (SCustomization::IsBuilt()) SCustomization::Instance().PCBChooser->UpdateNotifications(itemCard);
  }
}
