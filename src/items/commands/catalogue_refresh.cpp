#include "items/commands/catalogue_refresh.h"

#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/character.h"
#include "items/model/skins.h"

void EVENT_ABILITIES_REFRESH::ScriptedEvent() {
  MDomainCache::allAbilities =
      MDomainAccess::Instance().getPoolsAbilityContentBox(allAbilities, MDomainCache::myAbilities);
}

void EVENT_CHARACTERS_REFRESH::ScriptedEvent() {
  MDomainCache::allCharacters =
      MDomainAccess::Instance().getPoolsCharacterNewsContentBox(allCharacters, MDomainCache::myCharacters);
}

void EVENT_SKINS_REFRESH::ScriptedEvent() {
  const auto owned = New<Skins>(MDomainCache::mySkins->getCollection());
  owned->addAll(MDomainCache::player->getCharacter()->getSkins());
  MDomainCache::allSkins = MDomainAccess::Instance().getPoolsSkinContentBox(poolSkins, owned);
}
