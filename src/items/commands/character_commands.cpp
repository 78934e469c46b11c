/*
 * Upgrades an owned character or changes the one in use: the models change first, then the dojo if
 * it is built, and the server call goes out last. The upgrade looks up the owned copy by id and
 * raises that one, while the change works on the very character it was given. A refused payment
 * ends the upgrade before the character is changed or a call is sent.
 */
#include "items/commands/character_commands.h"

#include <algorithm>
#include <utility>
#include "app/analytics/analytics_events.h"
#include "app/scenes/main_menu.h"

#include "customization/commands/content_box_commands.h"
#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/gui_player.h"
#include "customization/views/presets/presets_bar.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/commands/item_messages.h"
#include "items/commands/upgrade_payment.h"
#include "items/model/characters.h"
#include "items/model/constants_skins.h"
#include "items/model/skins.h"
#include "items/views/item_info.h"
#include "net/calls/card_upgrade_calls.h"
#include "net/calls/equip_calls.h"
#include "social/profiles/player_info_new.h"

namespace {

/// The character's own copy of one of its default pieces.
Ref<Skin> OwnDefault(const Character& character, const std::string& id) {
  // Empty when the character has no piece with that id; Redraw then leaves the swap box of that
  // kind as it was.
  const auto own = std::ranges::find(character.getSkins(), id,
                                     [](const Ref<Skin>& skin) -> const std::string& { return skin->getId(); });
  return own == character.getSkins().end() ? nullptr : *own;
}

/// The dojo after a change of character: swap boxes, skins row, stats, preview and presets bar.
void Redraw(const Ref<Player>& player, const Ref<Character>& character) {
  SCustomization& scene = SCustomization::Instance();
  PActiveSkins& skins = *scene.ActiveSkins;
  for (const auto& [type, id] : {std::pair{CONSTANTS_SKINS::KIMONO, character->getDefaultKimono()},
                                 std::pair{CONSTANTS_SKINS::GLOVES, character->getDefaultGloves()},
                                 std::pair{CONSTANTS_SKINS::FEET, character->getDefaultFeet()}}) {
    if (const Ref<Skin> piece = OwnDefault(*character, id)) skins.UpdateSkinCB(type, piece, /*calculate=*/false);
  }
  scene.PCBChooser->PCBSkin()->SetActiveSkins(character);

  skins.SetSharedData(character).UpdateCharacter();
  // Read from the player and not from the defaults of `character`, because the slots show what is
  // worn, which may differ from the default pieces put in the boxes above. A slot without a piece
  // is skipped.
  const Ref<Character> worn = player->getCharacter();
  for (const Ref<Skin>& piece : {worn->getKimono(), worn->getEquipedBelt(), worn->getGloves(), worn->getFeet()}) {
    if (piece) skins.UpdateSkinSlot(piece, /*calcualte=*/false);
  }

  scene.ActiveAbilities->SetSharedData(player).UpdateStats();
  scene.GUI_FIGHTER->PlayHalo().SetSharedData(player).ReloadFighter().SetDefaultPosition();
  scene.PresetsNew->Update(character);
}

}  // namespace

void EVENT_CHARACTER_ENCHANT::ScriptedEvent() {
  const Ref<Character> owned = MDomainCache::myCharacters->find(character->getId());
  // True means that the cost is already gone from the player, so the enchant has to follow; on
  // false nothing was taken.
  if (!upgrade_payment::TryToPay(*owned, itemInfo, missingParticle)) return;
  owned->enchant();
  const bool shown = SCustomization::IsBuilt();
  if (shown) {
    const Ref<PContentBox<Character>>& box = SCustomization::Instance().PCBChooser->PCBCharacter();
    box->UpdateItemInSetCustom(owned->getBeltIndex(), owned->getPoolIndex(), 0, owned);
    box->Update();
  }
  const Ref<Player> player = MDomainCache::player;
  if (player->getCharacter()->getId() == owned->getId()) {
    // Hands the raised copy to the player, whose reference may point to another object with the
    // same id and the old level.
    player->setCharacter(owned);
    if (shown) SCustomization::Instance().ActiveSkins->SetSharedData(owned).UpdateCharacter();
  }
  if (shown) SCustomization::Instance().ActiveSkins->UpdateStats();
  if (itemInfo) New<PIPELINE_ITEM_AFTER_UPGRADE>(owned, itemInfo)->Execute();
  New<SERVER_EVENT_CHARACTER_ENCHANT>(owned)->Execute();
}

void EVENT_CHARACTER_EQUIP::ScriptedEvent() {
  const Ref<Player> player = MDomainCache::player;
  // Must run before equipCharacter: the second argument is the character being left, and
  // afterwards getCharacter would give the new one.
  MAnalyticsEvents::Instance().A_CharacterChanged(character, player->getCharacter());
  player->equipCharacter(character);
  if (const Ref<Preset> preset = MDomainCache::myPresets->getByPresetId(player->getActivePreset())) {
    preset->swapCharacter(character);
  }
  player->getCharacter()->calculateActiveSkins();
  if (SCustomization::IsBuilt()) Redraw(player, character);
  if (SMainMenu::IsBuilt() && SMainMenu::Instance().PlayerInfo) SMainMenu::Instance().PlayerInfo->UpdateCharacter();
  // Opened from the item info, `fromFight` is false and `callServer` true, so the box closes, the
  // popup hides, the message shows and the call goes out. With `fromFight` true the first three
  // are skipped, and `callServer` alone decides on the call.
  if (!fromFight) {
    if (contentBox) New<EVENT_CONTENTBOX_CLOSE>(contentBox)->Execute();
    if (itemInfo) itemInfo->Hide();
    item_messages::SaySuccess(TranslationDefaults::msgSuccessfull);
  }
  if (callServer) New<SERVER_EVENT_CHARACTER_EQUIP>(character->getIdCharacter(), true)->Execute();
}
