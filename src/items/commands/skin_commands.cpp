#include "items/commands/skin_commands.h"

#include <algorithm>

#include "app/analytics/analytics_events.h"
#include "app/scenes/static_objects.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/model/characters.h"
#include "items/model/skins.h"
#include "items/views/item_info.h"
#include "net/call_kit.h"

namespace {

/// Of a default skin each character has his own copy.
Ref<Skin> CopyToWear(const Character& character, const std::string& id) {
  if (!CONSTANTS_SKINS::isDefault(id)) return MDomainCache::mySkins->find(id);
  const auto own = std::ranges::find(character.getSkins(), id, [](const Ref<Skin>& skin) { return skin->getId(); });
  return own == character.getSkins().end() ? nullptr : *own;
}

void Exchange(const Ref<Character>& character, const Ref<Skin>& off, const Ref<Skin>& on) {
  if (!on->isNotBinded() && !on->isBindedToChar(character)) {
    if (const Ref<Character> wearer = MDomainCache::myCharacters->find(on->getBindedTo())) wearer->equipDefault(on);
  }
  // In this order, as a skin that is put on again is also the one taken off.
  if (!CONSTANTS_SKINS::isDefault(off->getId())) off->resetBind();
  on->bindTo(character->getId(), character->getIcon());
  character->swapSkin(off->getId(), on->getId(), on).calculateOther();
}

}  // namespace

void EVENT_SKIN_BIND::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::EQUIP);
  const Ref<Player> player = MDomainCache::player;
  const Ref<Character> character = MDomainCache::myCharacters->find(player->getCharacter()->getId());
  const Ref<Skin> off = character->getSkinToUnequip(skin->getType());
  const Ref<Skin> on = CopyToWear(*character, skin->getId());
  Exchange(character, off, on);
  player->setCharacter(character);
  // TODO(customization): redraw the equipment tab's badge, the skin's slot, the abilities' stats and the fighter

  MAnalyticsEvents::Instance().A_SkinBind(skin, off->getId());
  if (showMessage) {
    SStaticObjects::Instance().ScreenMessage->ShowMessage(TranslationDefaults::msgSuccessfull, 90, -1128, 0);
  }
  New<SERVER_EVENT_SKIN_BIND>(on->getId(), player->getIdCharacter(), off->getId(), true)->Execute();
  if (itemInfo) itemInfo->Hide();
}

void SERVER_EVENT_SKIN_BIND::CallRest() { Confirm(ApiRest::equip(idSkin, idOff, "skin")); }
