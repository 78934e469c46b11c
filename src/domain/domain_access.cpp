// Looking things up in the cache, and building the content boxes' models from it.
#include "domain/domain_access.h"

#include "chests/model/chest_preview_items.h"
#include "chests/model/reward.h"
#include "customization/model/dummy_item.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/model/ais_holder.h"
#include "items/model/abilities.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"
#include "social/model/rank.h"

namespace {

// The player's own item wins, and the reward's flag is then left alone. Otherwise the reward is
// marked as not owned and the catalogue's entry is returned, which is null for an id that the
// catalogue lacks.
template <class T>
Ref<T> OwnedOrListed(Reward& reward, const ItemCollection<T>& owned, const SetSections<T>& catalogue) {
  if (const Ref<T> item = owned.find(reward.getId())) return item;
  reward.setOwned(false);
  return catalogue.findItem(reward.getId());
}

// A card and a base are looked up differently: a card by the player's copy, a base by the room
// left in its slot.
Ref<Ability> FindAbility(Reward& reward) {
  if (reward.isAbilityCard()) {
    if (const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(reward.getId())) return copy;
  } else {
    const Ref<AbilitySlot> slot = MDomainCache::myAbilities->find(reward.getId());
    // A base stands for a further copy, so it still counts as new while the slot is below its
    // limit, even if the player has some copies already.
    if (!slot || slot->size() < AbilitySlot::kMaxCopies) reward.setOwned(false);
  }
  // Row 0 is the first copy in the catalogue. Bases end up here whether owned or not, and so do
  // cards of which the player has no copy.
  return MDomainCache::allAbilities->findItem(Ability::CopyId(reward.getId(), 0));
}

/// The first card of every set.
template <class T>
std::vector<Ref<T>> FirstCards(const auto& catalogue) {
  std::vector<Ref<T>> cards;
  for (const auto& section : catalogue) {
    for (const auto& set : *section) cards.push_back(set->getFirst());
  }
  return cards;
}

// Unlike FirstCards, this keeps all the cards of a set, because the skins in one set are to be
// previewed separately.
std::vector<Ref<Skin>> AllCards(const SetSections<Skin>& catalogue) {
  std::vector<Ref<Skin>> cards;
  for (const auto& section : catalogue) {
    for (const auto& set : *section) cards.insert(cards.end(), set->begin(), set->end());
  }
  return cards;
}

/// An ability counts as legendary by its move, so one of a lesser rarity is listed twice.
template <class T>
void AddRarestFirst(ItemCollection<Item>& preview, const std::vector<Ref<T>>& cards) {
  for (const Ref<T>& card : cards) {
    if (card->isLegendary()) preview.add(card);
  }
  // One pass per rarity keeps the cards of equal rarity in the order in which they came. Legendary
  // is missing here because the pass above has dealt with it.
  for (const Rareness rareness : {Rareness::EPIC, Rareness::RARE, Rareness::COMMON}) {
    for (const Ref<T>& card : cards) {
      if (card->getRareness() == rareness) preview.add(card);
    }
  }
}

// Each card gets a section of its own, in the order of the input, so an empty input gives an empty
// box.
template <class T>
Ref<SetSections<T>> SwapBoxOf(const std::vector<Ref<T>>& cards) {
  const auto box = New<SetSections<T>>();
  for (const Ref<T>& card : cards) box->add(MDomainAccess::Instance().makeSetSection(card));
  return box;
}

/// `makeSets` takes a pool's items, the pool's index and its belt index.
template <class Catalogue>
Ref<Catalogue> CatalogueOf(const auto& pools, const auto& makeSets) {
  using Section = typename Catalogue::List::value_type::Element;

  const auto catalogue = New<Catalogue>();
  // Starts below zero so that the first pool with items gets belt index 0.
  int beltIndex = -1;
  for (const auto& pool : pools) {
    // An empty pool keeps its section but uses up no belt index. For the pools A, empty, C the
    // pairs of pool index and belt index are 0 and 0, 1 and 0, 2 and 1.
    if (!pool->isEmpty()) ++beltIndex;
    // The size is read before the new section is added, so it equals the index of the current
    // pool.
    catalogue->add(
        New<Section>(pool->getId() + " belt", makeSets(pool->getCollection(), catalogue->size(), beltIndex)));
  }
  return catalogue;
}

}  // namespace

// Created on the first call and shared from then on. It has no fields of its own: the state lies
// in MDomainCache, so the cache must be filled before the lookups are used.
MDomainAccess& MDomainAccess::Instance() {
  static MDomainAccess instance;
  return instance;
}

// Although const, this may change the reward that is passed in, through its owned flag. The reward
// must not be null. A kind that none of the tests match, such as a currency, gives null.
Ref<Item> MDomainAccess::findItem(const Ref<Reward>& reward) const {
  if (reward->isAbilityCard() || reward->isAbilityBase()) return FindAbility(*reward);
  if (reward->isSkin()) return OwnedOrListed(*reward, *MDomainCache::mySkins, *MDomainCache::allSkins);
  if (reward->isCharacter()) return OwnedOrListed(*reward, *MDomainCache::myCharacters, *MDomainCache::allCharacters);
  if (reward->isElixir()) return OwnedOrListed(*reward, *MDomainCache::myElixirs, *MDomainCache::allElixirs);
  // Chests are not looked up in the cache. A dummy carries the reward's id and type instead, with
  // the lowest of the rarities used here.
  if (reward->isChest()) return New<DummyItem>(reward->getId(), Rareness::COMMON, reward->getType());
  return nullptr;
}

// Answers for skins and characters only; any other kind of card gives false, even if the player
// has it.
bool MDomainAccess::hasCard(const Ref<ItemCard>& itemCard) const {
  if (itemCard->isSkin()) return MDomainCache::mySkins->contains(itemCard->getId());
  return itemCard->isCharacter() && MDomainCache::myCharacters->contains(itemCard->getId());
}

Ref<Ai> MDomainAccess::getAi(const std::string& idTournament, const std::string& belt,
                             const std::string& currentAiLvl) const {
  // Null here means that no opponents are held for this tournament, which callers must expect.
  const Ref<Ais> opponents = MDomainCache::myAis->getAisOnTournament(idTournament);
  if (!opponents) return nullptr;
  // A boss is known by its level alone.
  return AisHolder::isAiByLvl(idTournament) ? opponents->findByLvl(currentAiLvl + belt)
                                            : opponents->getAiByLvl(currentAiLvl);
}

// Any type other than WEEKLY selects the long-running ranking. The result is the cache's own
// handle, so it can be null for players too if that ranking has not been filled.
Ref<Ranks> MDomainAccess::GetRanks(RanksCategory category, RanksType type) const {
  const bool weekly = type == RanksType::WEEKLY;
  switch (category) {
    case RanksCategory::PLAYERS:
      return weekly ? MDomainCache::playersWeeklyRanks : MDomainCache::playersRanks;
    case RanksCategory::IN_COUNTRY:
      return weekly ? MDomainCache::playersRankInCountryWeekly : MDomainCache::playersRankInCountry;
    case RanksCategory::COUNTRIES:
      return weekly ? nullptr : MDomainCache::countriesRanks;
  }
  // Reached only by a value outside the listed categories, since each case returns.
  return nullptr;
}

// The counterpart of GetRanks for the period that has ended: last week for the weekly type, last
// season otherwise.
Ref<Ranks> MDomainAccess::GetRanksPrevious(RanksCategory category, RanksType type) const {
  const bool weekly = type == RanksType::WEEKLY;
  switch (category) {
    case RanksCategory::PLAYERS:
      return weekly ? MDomainCache::lastWeekRanks : MDomainCache::lastSeasonPlayerRanks;
    case RanksCategory::IN_COUNTRY:
      return weekly ? MDomainCache::lastWeekRanksByCountry : MDomainCache::lastSeasonPlayerRanksInCountry;
    case RanksCategory::COUNTRIES:
      return weekly ? nullptr : MDomainCache::lastSeasonCountriesRanks;
  }
  return nullptr;
}

// Sorts nothing itself and only sets a flag on the rankings of players. Country rankings and those
// of past periods are left as they are.
void MDomainAccess::SetShouldSortRanks() {
  for (const Ref<Ranks>& ranks : {MDomainCache::playersWeeklyRanks, MDomainCache::playersRanks,
                                  MDomainCache::playersRankInCountryWeekly, MDomainCache::playersRankInCountry}) {
    // A ranking that has not been loaded is null and is passed over.
    if (ranks) ranks->shouldSort = true;
  }
}

// Needs all three catalogues in place, as each is dereferenced. The preview is a snapshot: it has
// to be built again after a catalogue is replaced.
void MDomainAccess::populateShopChestsPreview() {
  const auto preview = New<ChestPreviewItems>();
  AddRarestFirst(*preview, FirstCards<Ability>(*MDomainCache::allAbilities));
  AddRarestFirst(*preview, FirstCards<Character>(*MDomainCache::allCharacters));
  AddRarestFirst(*preview, AllCards(*MDomainCache::allSkins));
  // Assigned last, so the cache keeps the former preview until the new one is complete.
  MDomainCache::shopChestPreview = preview;
}

// Goes by copies, so a move owned three times gets three sections.
Ref<SetSections<Ability>> MDomainAccess::getSwapableAbilities(const Ref<MyAbilities>& abilities) const {
  return SwapBoxOf(abilities->getAllCopies());
}

Ref<SetSections<Skin>> MDomainAccess::getSwapableSkins(const Ref<Skins>& mySkins) const {
  return SwapBoxOf(mySkins->getCollection());
}

Ref<SetSections<Character>> MDomainAccess::getSwapableCharacters(const Ref<Characters>& myCharacters) const {
  return SwapBoxOf(myCharacters->getCollection());
}

Ref<SetSectionsBar<Ability>> MDomainAccess::getPoolsAbilityContentBox(
    const Ref<ItemCollection<Abilities>>& poolsAbilities, const Ref<MyAbilities>& ownedAbilityNews) const {
  // The pool's list is wrapped in a temporary Abilities because the sets are made by a method of
  // that class. Moves need both indexes; the skins and characters below ignore the pool's own.
  const auto makeSets = [&](const Abilities::List& moves, int modelBeltIndex, int beltIndex) {
    return Abilities(moves).createCBSets(modelBeltIndex, beltIndex, ownedAbilityNews);
  };
  return CatalogueOf<SetSectionsBar<Ability>>(*poolsAbilities, makeSets);
}

Ref<SetSections<Skin>> MDomainAccess::getPoolsSkinContentBox(const Ref<ItemCollection<Skins>>& poolsSkins,
                                                             const Ref<Skins>& ownedSkins) const {
  const auto makeSets = [&](const Skins::List& skins, int /*modelBeltIndex*/, int beltIndex) {
    return Skins(skins).createCBSets(beltIndex, ownedSkins);
  };
  return CatalogueOf<SetSections<Skin>>(*poolsSkins, makeSets);
}

Ref<SetSections<Character>> MDomainAccess::getPoolsCharacterNewsContentBox(
    const Ref<ItemCollection<ItemCollection<Character>>>& allCharacters, const Ref<Characters>& myCharacters) const {
  const auto makeSets = [&](const Characters::List& characters, int /*modelBeltIndex*/, int beltIndex) {
    return Characters(characters).createCBSets(beltIndex, myCharacters);
  };
  return CatalogueOf<SetSections<Character>>(*allCharacters, makeSets);
}

// Elixirs have no pools, so their catalogue is one section that holds all the sets.
Ref<SetSections<Elixir>> MDomainAccess::getElixirsContentBox(const Ref<Elixirs>& myElixirs) const {
  const auto catalogue = New<SetSections<Elixir>>();
  catalogue->add(New<SetSection<Elixir>>("elixirs", myElixirs->createCBSets()->getCollection()));
  return catalogue;
}

// Replaces the whole catalogue, so a section or card fetched from the former one is no longer part
// of what the cache shows. The player's abilities must be loaded first.
void MDomainAccess::refreshAbilityCatalogue(const Ref<ItemCollection<Abilities>>& pools) const {
  MDomainCache::allAbilities = getPoolsAbilityContentBox(pools, MDomainCache::myAbilities);
}

void MDomainAccess::refreshCharacterCatalogue(const Ref<ItemCollection<ItemCollection<Character>>>& pools) const {
  MDomainCache::allCharacters = getPoolsCharacterNewsContentBox(pools, MDomainCache::myCharacters);
}

// The player and his character must be set first, because the character's pieces are read here.
void MDomainAccess::refreshSkinCatalogue(const Ref<ItemCollection<Skins>>& pools) const {
  // Merging into a new collection keeps the character's pieces out of mySkins, where they would
  // pass for skins won separately.
  const auto owned = New<Skins>(MDomainCache::mySkins->getCollection());
  owned->addAll(MDomainCache::player->getCharacter()->getSkins());
  MDomainCache::allSkins = getPoolsSkinContentBox(pools, owned);
}
