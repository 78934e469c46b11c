/*
 * Equips moves and sends the use of an item card on to the command that fits its kind. For a move,
 * the begin command opens either the swap box for a known slot or the overlay on which a slot is
 * picked. The chosen move is then written to the player and the active preset at once, and the
 * flight and the server call follow. Choosing and cancelling both end by enabling the camera's
 * swipe again. The strip on the customization page is looked up at each use, since that page need
 * not be built.
 */
#include "items/commands/ability_equip_commands.h"

#include "app/analytics/analytics_events.h"
#include "customization/commands/content_box_commands.h"
#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/widgets/popups/blocker.h"
#include "items/commands/character_commands.h"
#include "items/commands/item_messages.h"
#include "items/commands/middle_screen_commands.h"
#include "items/commands/skin_commands.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "items/views/equip_background.h"
#include "net/calls/equip_calls.h"

namespace {

constexpr int kEquippedSlots = 4;

void EnableSwipe() { MCamera::Main()->EnableSwipe(); }

SCustomization& Scene() { return SCustomization::Instance(); }

/// The dojo's strip, when the page is built; the commands also run without it.
PActiveAbilities* Strip() { return SCustomization::IsBuilt() ? &*Scene().ActiveAbilities : nullptr; }

}  // namespace

Ref<AMScriptableEvent> EVENT_ITEM_USE::SetNext() {
  // The mark goes first, so it is cleared even when the use ends in nothing but a message.
  item->setIsNew(false);
  if (SCustomization::IsBuilt()) Scene().PCBChooser->UpdateNotifications(item);
  if (item->isAbility()) {
    // A count of four matches the four slots, so no move is left over to swap in. With five, the
    // equipping begins.
    if (MDomainCache::myAbilities->countOfAll() == kEquippedSlots) {
      item_messages::Say(item_messages::kAllEquipped);
      return nullptr;
    }
    return New<EVENT_ABILITY_EQUIP_BEGIN>(item.To<Ability>(), abRow, contentBox);
  }
  if (item->isSkin()) return UseSkin();
  if (item->isCharacter()) return UseCharacter();
  return nullptr;
}

Ref<AMScriptableEvent> EVENT_ITEM_USE::UseSkin() {
  const Ref<Skin> skin = item.To<Skin>();
  // From the catalogue the skin is bound directly. From an equipped card, the code below opens a
  // box of skins of the same type instead.
  if (fromCB) {
    if (MDomainCache::player->getCharacter()->hasEquipedSkin(skin->getId())) {
      item_messages::Say(item_messages::kAlreadyEquipped);
    } else {
      New<EVENT_SKIN_BIND>(skin, contentBox, nullptr, /*showMessage=*/true)->Execute();
    }
    return nullptr;
  }
  // Belts are judged by their own list, where a size of one means that there is nothing to swap.
  // Other skins need at least one owned skin of the same type, and the empty list is ruled out
  // before it is filtered.
  const bool swaps = skin->isBelt() ? MDomainCache::myBelts->size() != 1
                                    : !MDomainCache::mySkins->isEmpty() &&
                                          !MDomainCache::mySkins->filterSkins(skin->getType())->isEmpty();
  if (!swaps) {
    item_messages::Say(item_messages::kAllEquipped);
    return nullptr;
  }
  if (!SCustomization::IsBuilt()) return nullptr;
  const Ref<IMStackable> box = Scene().ActiveSkins->OpenContentBox(skin->getType(), skin);
  // Without a box there is no next command, and the use ends here.
  return box ? New<EVENT_CONTENTBOX_OPEN>(box, nullptr, "") : nullptr;
}

Ref<AMScriptableEvent> EVENT_ITEM_USE::UseCharacter() {
  const Ref<Character> character = item.To<Character>();
  if (fromCB) {
    if (character->getId() == MDomainCache::player->getIdCharacter()) {
      item_messages::Say(item_messages::kAlreadyEquipped);
      return nullptr;
    }
    return New<EVENT_CHARACTER_EQUIP>(character, contentBox, nullptr, /*fromFight=*/false, /*callServer=*/true);
  }
  // With a single owned character there is no other to swap to, so the box is not opened.
  if (MDomainCache::myCharacters->size() == 1) {
    item_messages::Say(item_messages::kAllEquipped);
    return nullptr;
  }
  if (!SCustomization::IsBuilt()) return nullptr;
  return New<EVENT_CONTENTBOX_OPEN>(Scene().PCBChooser->OpenSwapableCharacterContentBox(), nullptr, "");
}

void EVENT_ABILITY_EQUIP_BEGIN::ScriptedEvent() {
  // A known row returns before the check below. The card then belongs to a move that is already
  // equipped, and that check would refuse each such swap.
  if (row >= 0) {
    if (PActiveAbilities* strip = Strip()) strip->OpenAbilitiesForSwapingCB(row);
    return;
  }
  if (MDomainCache::player->hasActiveAbility(ability)) {
    item_messages::Say(item_messages::kAlreadyEquipped);
    return;
  }
  New<EVENT_MIDDLESCREEN_ABILITY_HIDE>(middleScreen)->Execute();
  if (PActiveAbilities* strip = Strip()) strip->OpenEquip(ability).MakeOffer().SetActiveAbilitiesChosenEvent(ability);
}

Routine EVENT_ABILITY_CHOSEN::iPipeline() {
  // Only a choice from the swap box has a box to close, and the overlay is given the move here
  // before it animates.
  if (!fromActive) {
    New<EVENT_CONTENTBOX_CLOSE>(contentBox)->Execute();
    equipBackground->SetSharedData(abilityToEquip).AnimateAutoEquip();
  }
  equipBackground->DisableBlock();
  // On a refusal Equip() has already hidden the overlay and enabled swiping, so the flight and the
  // server call are simply left out.
  if (!Equip()) co_return;
  if (PActiveAbilities* strip = Strip()) strip->DisableAbilitiesOrdering().StopOffer();
  co_await iEquipAbility();
}

bool EVENT_ABILITY_CHOSEN::Equip() {
  const Ref<Player> player = MDomainCache::player;
  // The way through the swap box skips the check in EVENT_ABILITY_EQUIP_BEGIN, so it is made here
  // for both ways, before any slot changes.
  if (player->hasActiveAbility(abilityToEquip)) {
    equipBackground->Hide();
    if (PActiveAbilities* strip = Strip()) {
      strip->SetSharedData(player).Update();
      strip->DisableAbilitiesOrdering().StopOffer();
    }
    // Shown where the player can see it; swiping back and the offer stopped, which the choice left switched off
    // and running.
    item_messages::Say(TranslationDefaults::msgAbilityAlreadyEnchanted, 80);
    EnableSwipe();
    return false;
  }
  // Reported before the swap, while the row still holds the move that is being replaced.
  MAnalyticsEvents::Instance().A_AbilityEquiped(player->getAbilities().at(row), abilityToEquip);
  player->swapAbility(abilityToEquip, row);
  // The active preset, if there is one, gets the same change, so that it keeps matching the
  // player's slots.
  if (const Ref<Preset> preset = MDomainCache::myPresets->getByPresetId(player->getActivePreset())) {
    preset->swapAbility(abilityToEquip, row);
  }
  // The owned copies come first, because the active moves are calculated from them.
  MDomainCache::myAbilities->calculateOther();
  player->calculateActiveAbilities(MDomainCache::myAbilities);
  return true;
}

Routine EVENT_ABILITY_CHOSEN::iEquipAbility() {
  // Also when a reload stops the flight.
  const ScopeExit release([overlay = equipBackground] {
    // The overlay is captured by value and the strip is looked up when the guard runs, so the
    // release does not reach back into this command.
    overlay->Hide();
    if (PActiveAbilities* strip = Strip()) strip->Unlock();
    EnableSwipe();
  });
  if (PActiveAbilities* strip = Strip()) strip->Lock();
  if (fromActive) {
    equipBackground->SwapNormal(row);
  } else {
    // This way waits 0.5 seconds before the flight and 1 second for it, so the server call goes
    // out after 1.5 seconds. From the strip it goes out after 1.
    co_await WaitSeconds(kFromSwapBoxWait);
    equipBackground->SwapFromActive(row);
  }
  co_await WaitSeconds(kFlightWait);

  New<SERVER_EVENT_ABILITY_EQUIP>(abilityToEquip->getId(), row, true)->Execute();
  // Asked for again after the waits, since the page may have gone in the meantime.
  if (PActiveAbilities* strip = Strip()) strip->SetSharedData(MDomainCache::player).Update();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::ENCHANT);
}

void EVENT_ABILITY_EQUIP_CANCEL::ScriptedEvent() {
  // No slot has been changed while the player is still choosing, so only the views need to be put
  // back.
  equipBackground->Cancel();
  blocker->Hide();
  if (PActiveAbilities* strip = Strip()) {
    strip->Update();
    strip->StopOffer().DisableAbilitiesOrdering();
  }
  EnableSwipe();
}

void EVENT_SWAP_ALL_ABILITIES::ScriptedEvent() {
  const Ref<Player> player = MDomainCache::player;
  const std::vector<Ref<Ability>> copies = MDomainCache::myAbilities->getAbilities(abilities);
  // All or nothing: a copy that is not owned changes no slot.
  for (const Ref<Ability>& copy : copies) {
    if (!copy) throw std::out_of_range("A preset names a move that is not owned");
  }
  // The position in the list is the slot: the third id goes to row 2, and an empty list changes
  // nothing. Unlike Equip(), this does not write to a preset, as the moves come from one.
  for (int row = 0; row < int(copies.size()); ++row) player->swapAbility(copies[row], row);
  MDomainCache::myAbilities->calculateOther();
  player->calculateActiveAbilities(MDomainCache::myAbilities);
  if (PActiveAbilities* strip = Strip()) strip->Update();
}
