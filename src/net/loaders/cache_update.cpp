/*
 * Writes server data into `MDomainCache` so that a failed write can be taken back. The setters go
 * through `Set` and `Keep`, which record a field's former value in `undoSteps` before it changes,
 * and `Apply` runs those steps when the write throws. The catalogue setters store the pools and
 * then let `MDomainAccess` rebuild the lists that follow from them.
 */
#include "net/loaders/cache_update.h"

#include "chests/model/chest_deffinition.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/log.h"
#include "items/model/abilities.h"
#include "items/model/pools.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"

namespace {

// Lets a list through only if it is there and `RefuseNulls` accepts its entries, so a collection
// is not built from half an answer.
template <class T>
const ListOf<T>& WithoutGaps(const std::optional<ListOf<T>>& list) {
  RefuseNulls(CacheUpdate::Required(list), "parram");
  return *list;
}

}  // namespace

bool CacheUpdate::Apply(const std::function<void(CacheUpdate&)>& write) {
  CacheUpdate update;
  try {
    write(update);
    return true;
  } catch (const std::exception& error) {
    // Runs the newest step first: a field written twice has two steps, and the oldest value must
    // be the one that remains.
    for (; !update.undoSteps.empty(); update.undoSteps.pop_back()) update.undoSteps.back()();
    host::Log(std::string("The server's answer was not taken: ") + error.what());
    return false;
  }
}

void CacheUpdate::SetChestDeffinitions(const Payload<ListOf<ChestDeffinition>>& deffinitions) {
  Set(MDomainCache::chestDeffinitions, New<ChestDeffinitions>(WithoutGaps(deffinitions)));
}

void CacheUpdate::SetElixirs(const Ref<Elixirs>& elixirs) {
  SetRequired(MDomainCache::myElixirs, elixirs);
  Set(MDomainCache::allElixirs, MDomainAccess::Instance().getElixirsContentBox(elixirs));
}

void CacheUpdate::SetAbilityCatalogue(const Payload<ListOf<Abilities>>& pools) {
  Set(MDomainCache::poolAbilities, New<ItemCollection<Abilities>>(WithoutGaps(pools)));
  Keep(MDomainCache::allAbilities);
  MDomainAccess::Instance().refreshAbilityCatalogue(MDomainCache::poolAbilities);
}

void CacheUpdate::SetSkinCatalogue(const Payload<ListOf<Skins>>& pools) {
  Set(MDomainCache::poolSkins, New<ItemCollection<Skins>>(WithoutGaps(pools)));
  Keep(MDomainCache::allSkins);
  for (const Ref<Skin>& skin : MDomainCache::player->getCharacter()->getSkins()) KeepPlace(skin);
  MDomainAccess::Instance().refreshSkinCatalogue(MDomainCache::poolSkins);
}

void CacheUpdate::SetCharacterCatalogue(const Payload<ListOf<PoolCharacters>>& pools) {
  const auto catalogue = New<ItemCollection<ItemCollection<Character>>>();
  for (const Ref<PoolCharacters>& pool : WithoutGaps(pools)) {
    catalogue->add(New<ItemCollection<Character>>(pool->getId(), pool->getCollection()));
  }
  Set(MDomainCache::poolCharacters, catalogue);
  Keep(MDomainCache::allCharacters);
  MDomainAccess::Instance().refreshCharacterCatalogue(catalogue);

  const Ref<Character> character = MDomainCache::player->getCharacter();
  const auto beltPool = catalogue->find(character->getBelt());
  // A missing belt pool and a missing character both give null here, and so both end in the throw
  // below.
  const Ref<Character> entry = beltPool ? beltPool->find(character->getId()) : nullptr;
  if (!entry) throw std::runtime_error("The catalogue lacks the player's character");
  // Has to come before the two setters, as it reads the places that the undo will restore.
  KeepPlace(character);
  character->setBeltIndex(entry->getBeltIndex());
  character->setPoolIndex(entry->getPoolIndex());
}

void CacheUpdate::KeepPlace(const Ref<ItemPool>& item) {
  undoSteps.push_back([item, beltIndex = item->getBeltIndex(), poolIndex = item->getPoolIndex()] {
    item->setBeltIndex(beltIndex);
    item->setPoolIndex(poolIndex);
  });
}
