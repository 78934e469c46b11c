/*
 * Upgrades an owned skin, or puts one on the character in use. Wearing is an exchange: the piece
 * in the slot comes off, the new one is bound to the character, and an owned character who wore it
 * before goes back to a default. Both commands change the models first, then redraw the dojo if it
 * is built, and send the server call after that.
 */
#include "items/commands/skin_commands.h"

#include <algorithm>
#include <stdexcept>

#include "app/analytics/analytics_events.h"
#include "customization/commands/content_box_commands.h"
#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/gui_player.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/commands/item_messages.h"
#include "items/commands/upgrade_payment.h"
#include "items/model/characters.h"
#include "items/model/skins.h"
#include "items/views/item_info.h"
#include "net/calls/card_upgrade_calls.h"
#include "net/calls/equip_calls.h"

namespace {

/// Of a default skin each character has his own copy.
Ref<Skin> CopyToWear(const Character& character, const std::string& id) {
  // The id of a default does not say whose piece it is, so it is looked up in this character's
  // list, and other ids in the player's collection.
  if (!CONSTANTS_SKINS::isDefault(id)) return MDomainCache::mySkins->find(id);
  const auto own = std::ranges::find(character.getSkins(), id,
                                     [](const Ref<Skin>& skin) -> const std::string& { return skin->getId(); });
  return own == character.getSkins().end() ? nullptr : *own;
}

// With S worn by character 1 and T by character 2, putting T on 1 sends 2 back to his default,
// unbinds S, binds T to 1 and swaps S for T. The old wearer must go first, as bindTo replaces the
// id he is found by.
void Exchange(const Ref<Character>& character, const Ref<Skin>& off, const Ref<Skin>& on) {
  // A wearer who is not among the owned characters keeps his clothes: there is nobody to re-dress.
  if (!on->isNotBinded() && !on->isBindedToChar(character)) {
    if (const Ref<Character> wearer = MDomainCache::myCharacters->find(on->getBindedTo())) wearer->equipDefault(on);
  }
  // Unbound before the bind rather than after: a skin put on again is also the one taken off, and would stay unbound.
  if (!CONSTANTS_SKINS::isDefault(off->getId())) off->resetBind();
  on->bindTo(character->getId(), character->getIcon());
  character->swapSkin(off->getId(), on->getId(), on).calculateOther();
}

}  // namespace

void EVENT_SKIN_ENCHANT::ScriptedEvent() {
  const Ref<Skin> owned = MDomainCache::mySkins->find(skin->getId());
  if (!upgrade_payment::TryToPay(*owned, itemInfo, missingParticle)) return;
  owned->enchant();
  if (SCustomization::IsBuilt()) {
    SCustomization& scene = SCustomization::Instance();
    scene.ActiveSkins->UpdateSkinSlot(owned, /*calcualte=*/true);
    scene.PCBChooser->PCBSkin()->UpdateItemInSet(owned->getBeltIndex(), owned->getPoolIndex(), owned->getSetPosition(),
                                                 owned);
    scene.ActiveSkins->UpdateStats();
  }
  if (itemInfo) New<PIPELINE_ITEM_AFTER_UPGRADE>(owned, itemInfo)->Execute();
  New<SERVER_EVENT_SKIN_ENCHANT>(owned)->Execute();
  MAnalyticsEvents::Instance().A_SkinUpgraded(owned);
}

void EVENT_SKIN_BIND::ScriptedEvent() {
  const Ref<Player> player = MDomainCache::player;
  // The exchange is done on the owned instance, which is then given to the player, so that the
  // collection and the player both get the new skin.
  const Ref<Character> character = MDomainCache::myCharacters->find(player->getCharacter()->getId());
  if (!character) throw std::out_of_range("The character in use is not owned: " + player->getCharacter()->getId());
  const Ref<Skin> off = character->getSkinToUnequip(skin->getType());
  const Ref<Skin> on = CopyToWear(*character, skin->getId());
  // Checked before anything changes, so that a skin that cannot be found changes and sends nothing.
  if (!off || !on) throw std::out_of_range("No " + skin->getType() + " to exchange for " + skin->getId());

  MAudioPlayer::Play(CONSTANTS_SOUNDS::EQUIP);
  Exchange(character, off, on);
  player->setCharacter(character);
  if (SCustomization::IsBuilt()) {
    SCustomization& scene = SCustomization::Instance();
    scene.PCBChooser->UpdateEquipmentNotification();
    // Draws `on` and not `skin`: for a default that is the character's own copy, the one just
    // bound.
    scene.ActiveSkins->UpdateSkinSlot(on, /*calcualte=*/true);
    scene.ActiveAbilities->SetSharedData(player).UpdateStats();
    scene.GUI_FIGHTER->PlayHalo().SetSharedData(player).ReloadFighter().SetDefaultPosition();
  }

  MAnalyticsEvents::Instance().A_SkinBind(skin, off->getId());
  if (showMessage) item_messages::SaySuccess(TranslationDefaults::msgSuccessfull);
  // Both ids go out, the new one first and the old one after the character. `off` was fetched
  // before the exchange, since afterwards the slot would give the new skin.
  New<SERVER_EVENT_SKIN_BIND>(on->getId(), player->getIdCharacter(), off->getId(), true)->Execute();
  if (contentBox) New<EVENT_CONTENTBOX_CLOSE>(contentBox)->Execute();
  if (itemInfo) itemInfo->Hide();
}
