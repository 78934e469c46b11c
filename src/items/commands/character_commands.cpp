#include "items/commands/character_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_menu.h"
#include "customization/model/presets.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/commands/item_messages.h"
#include "items/commands/upgrade_payment.h"
#include "items/model/characters.h"
#include "items/views/item_info.h"
#include "net/calls/card_upgrade_calls.h"
#include "net/calls/equip_calls.h"
#include "social/profiles/player_info_new.h"

void EVENT_CHARACTER_ENCHANT::ScriptedEvent() {
  const Ref<Character> owned = MDomainCache::myCharacters->find(character->getId());
  if (!upgrade_payment::TryToPay(*owned, itemInfo, missingParticle)) return;
  owned->enchant();
  // TODO(customization): PCBChooser.PCBCharacter UpdateItemInSetCustom(belt index, pool index, 0, owned) and Update()
  const Ref<Player> player = MDomainCache::player;
  if (player->getCharacter()->getId() == owned->getId()) {
    player->setCharacter(owned);
    // TODO(customization): ActiveSkins.SetSharedData(owned).UpdateCharacter()
  }
  // TODO(customization): ActiveSkins.UpdateStats()
  if (itemInfo) New<PIPELINE_ITEM_AFTER_UPGRADE>(owned, itemInfo)->Execute();
  New<SERVER_EVENT_CHARACTER_ENCHANT>(owned)->Execute();
}

void EVENT_CHARACTER_EQUIP::ScriptedEvent() {
  const Ref<Player> player = MDomainCache::player;
  MAnalyticsEvents::Instance().A_CharacterChanged(character, player->getCharacter());
  player->equipCharacter(character);
  if (const Ref<Preset> preset = MDomainCache::myPresets->getByPresetId(player->getActivePreset())) {
    preset->swapCharacter(character);
  }
  player->getCharacter()->calculateActiveSkins();
  // TODO(customization): ActiveSkins.UpdateSkinCB(kimono, gloves, feet defaults), PCBSkin.SetActiveSkins(character)
  // TODO(customization): ActiveSkins.SetSharedData(character).UpdateCharacter() and UpdateSkinSlot of its four skins
  // TODO(customization): ActiveAbilities.SetSharedData(player).UpdateStats(); GUI_FIGHTER halo, reload, default place
  // TODO(customization): PresetsNew.Update(character)
  if (SMainMenu::IsBuilt() && SMainMenu::Instance().PlayerInfo) SMainMenu::Instance().PlayerInfo->UpdateCharacter();
  if (!fromFight) {
    // TODO(customization): EVENT_CONTENTBOX_CLOSE(contentBox)
    if (itemInfo) itemInfo->Hide();
    item_messages::SaySuccess(TranslationDefaults::msgSuccessfull);
  }
  if (callServer) New<SERVER_EVENT_CHARACTER_EQUIP>(character->getIdCharacter(), true)->Execute();
}
