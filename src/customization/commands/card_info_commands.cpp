#include "customization/commands/card_info_commands.h"

#include "customization/views/battle_deck_card_info.h"
#include "domain/domain_cache.h"
#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"
#include "items/model/ability.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"

namespace {

/// Empty when the player has none, and for the default skins, which have no progress of their own.
Ref<Item> OwnCopyOf(const Item& item) {
  const std::string& id = item.getId();
  if (item.isAbility()) {
    // An entry of the server's catalogue has the move's id, which stands for the first copy.
    const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(id);
    return copy ? copy : MDomainCache::myAbilities->findAbility(id, "0");
  }
  if (item.isCharacter()) return MDomainCache::myCharacters->find(id);
  if (item.isSkin() && !CONSTANTS_SKINS::isDefault(id)) return MDomainCache::mySkins->find(id);
  return nullptr;
}

/// A popup that went with its parent counts as not built.
void ShowCardInfo(Ref<PBattleDeckCardInfo>& cardInfo, const Ref<Item>& item, const Ref<MEntity>& parent) {
  if (cardInfo) {
    cardInfo->SetSharedData(item).Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(parent)->AddRaycaster();
    cardInfo = New<PBattleDeckCardInfo>(canvas)->SetSharedData(item).Render().SetName("CardInfo");
  }
  cardInfo->Animate();
}

}  // namespace

void EVENT_BATTLE_DECK_CARD_SHOW_INFO::ScriptedEvent() {
  const Ref<Item> ownCopy = preview && !item->isLocked() ? OwnCopyOf(*item) : nullptr;
  ShowCardInfo(cardInfo, ownCopy ? ownCopy : item, nullptr);
  cardInfo->SetLayer(6);
}

void EVENT_BATTLE_DECK_CARD_SHOW_OVERLAY::ScriptedEvent() { ShowCardInfo(cardInfo, item, root); }
