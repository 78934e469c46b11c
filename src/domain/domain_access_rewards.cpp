// Applying rewards to what the player owns. The screens that show it hear of each change through `DomainHooks`.
#include <functional>
#include <utility>

#include "chests/model/cooldown_chests.h"
#include "chests/model/reward.h"
#include "customization/model/presets.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/hooks.h"
#include "domain/model/exceptions.h"
#include "domain/player/player.h"
#include "fight/model/ais_holder.h"
#include "host/core/log.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"

namespace {

constexpr int kDiamondsForSurplusCopy = 10;
constexpr int kParticlesInBundle = 3;
/// The tutorial's first win brings the first medal, and no screen is refreshed for it.
constexpr int kFirstWinMedals = 1;

// Returns a null pointer constant so that a caller can log and return in one statement, whatever
// kind of Ref it gives back.
std::nullptr_t Unknown(const Reward& reward) {
  host::LogError("Skipped a reward of an unknown " + reward.getType() + ": " + reward.getId());
  return nullptr;
}

/// Tells the screens of a change, if they have asked to hear of it.
template <class... Args, class... Given>
void Tell(const std::function<void(Args...)>& hook, Given&&... given) {
  if (hook) hook(std::forward<Given>(given)...);
}

void MarkAsNew(Item& item) { item.setIsNew(true).setNotSeen(true); }

// Decides between a new copy and cards for the slot. A base gives a copy while there is room, and
// a card gives one when the slot has none yet. In all other cases the slot judges by the number of
// cards won.
bool GivesNewCopy(const Reward& reward, const AbilitySlot& slot) {
  if (reward.isAbilityBase() && slot.size() < AbilitySlot::kMaxCopies) return true;
  if (reward.isAbilityCard() && slot.isEmpty()) return true;
  return slot.shouldGiveNew(reward.getCount());
}

Ref<Ability> AddCopy(const Reward& reward, const Ref<AbilitySlot>& slotRef) {
  AbilitySlot& slot = *slotRef;
  // Read before the copy is added, since the same row has to name the copy, find it in the
  // catalogue and be passed to the hook.
  const int row = slot.getAbRow();
  const std::string copyId = Ability::CopyId(slot.getId(), row);
  const auto section = MDomainCache::allAbilities->findSectionOf(copyId);
  // Checked before anything is changed, so an unknown id leaves slot and catalogue untouched.
  if (!section) return Unknown(reward);

  // Two objects are involved: the catalogue's entry, which is unlocked, and the player's copy,
  // which is marked as new and returned.
  const Ref<Ability> listed = section->findItem(copyId);
  const Ref<Ability> copy = MDomainCache::myAbilities->addAbility(listed);
  listed->setLocked(false);
  MarkAsNew(*copy);
  slot.wonCards(reward.getCount());
  section->unlockedNew(copy);
  Tell(DomainHooks::abilityCopyAdded, copy, slotRef, row);
  return copy;
}

/// Unlocks a character or a skin in its catalogue, and returns the player's own copy of it.
template <class Card>
Ref<Card> Unlock(const Reward& reward, const SetSections<Card>& catalogue) {
  // The lookup comes first, so that an unknown id changes nothing. Adding the card to the player's
  // collection is left to the caller.
  const auto section = catalogue.findSectionOf(reward.getId());
  if (!section) return Unknown(reward);

  const Ref<Card> listed = section->findItem(reward.getId());
  const auto owned = New<Card>(*listed);
  listed->setLocked(false);
  if (reward.getCount() >= 2) owned->increaseCount(reward.getCount());
  MarkAsNew(*owned);
  // The set gains one card however many the reward brings, because it is one more kind unlocked.
  section->findSetOf(reward.getId())->increaseCountOf(false, 1);
  section->unlockedNew(owned);
  return owned;
}

Ref<Character> AddNewCharacter(const Reward& reward) {
  const Ref<Character> character = Unlock(reward, *MDomainCache::allCharacters);
  if (!character) return nullptr;

  // Belts won earlier are given to the newcomer here. addBelt covers the other order, giving a new
  // belt to the characters already owned.
  character->addSkins(MDomainCache::myBelts->getCollection());
  MDomainCache::myCharacters->add(character);
  // Comes after the character is added, so that the size passed on includes it: the second
  // character is announced with 2.
  MDomainCache::myPresets->gotNewCharacter(character, MDomainCache::myCharacters->size());
  Tell(DomainHooks::characterAdded, character);
  return character;
}

Ref<Skin> AddNewSkin(const Reward& reward) {
  const Ref<Skin> skin = Unlock(reward, *MDomainCache::allSkins);
  if (!skin) return nullptr;

  MDomainCache::mySkins->add(skin);
  Tell(DomainHooks::skinAdded, skin);
  return skin;
}

}  // namespace

// Balances are refreshed once after the loop, so a bundle of five currencies causes one refresh
// and not five. The medal part runs if at least one of them was a medal. A reward that is neither
// item nor currency is passed over.
void MDomainAccess::addRewards(const std::vector<Ref<Reward>>& rewards) {
  bool sawValute = false;
  bool sawMedal = false;
  for (const Ref<Reward>& reward : rewards) {
    if (!reward) continue;
    if (reward->isItem()) {
      addItem(reward);
    } else if (reward->isValute()) {
      addValute(reward);
      sawValute = true;
      sawMedal |= reward->isMedal();
    }
  }
  if (sawValute) valuteRefresh(sawMedal);
}

// The returned null can mean an unhandled kind, which is not logged here, as well as an id that
// was not found.
Ref<Item> MDomainAccess::addItem(const Ref<Reward>& reward) {
  if (reward->isAbilityCard() || reward->isAbilityBase()) return addAbility(reward);
  if (reward->isCharacter()) return addCharacter(reward);
  if (reward->isSkin()) return addSkin(reward);
  if (reward->isElixir()) return addElixir(reward);
  return nullptr;
}

Ref<Ability> MDomainAccess::addAbility(const Ref<Reward>& reward) {
  const Ref<AbilitySlot> slot = MDomainCache::myAbilities->find(reward->getId());
  if (!slot) return Unknown(*reward);
  if (GivesNewCopy(*reward, *slot)) return AddCopy(*reward, slot);

  // Cards that bring no copy are credited to the slot, and so is a base when the slot is full. The
  // first copy stands for the slot in the result.
  if (reward->isAbilityCard() || slot->size() == AbilitySlot::kMaxCopies) {
    slot->wonCards(reward->getCount());
    Tell(DomainHooks::abilityCardsWon, slot);
    return slot->getFirst();
  }
  addRewards({New<Reward>(CONSTANTS_VALUTE::DIAMOND, kDiamondsForSurplusCopy)});
  return nullptr;
}

Ref<Character> MDomainAccess::addCharacter(const Ref<Reward>& reward) {
  Ref<Character> character = MDomainCache::myCharacters->find(reward->getId());
  if (character) {
    character->increaseCount(reward->getCount());
    Tell(DomainHooks::ownedCharacterCounted, character);
  } else {
    character = AddNewCharacter(*reward);
    if (!character) return nullptr;
  }

  // If the player is using this character, he is pointed at the owned object, so that its new
  // count and belts are the ones in use.
  if (MDomainCache::player->getIdCharacter() == character->getId()) {
    MDomainCache::player->setCharacter(character);
    Tell(DomainHooks::characterInUseChanged, character);
  }
  // Sent for new and repeated characters alike, after the more specific hooks, when the model is
  // already up to date.
  Tell(DomainHooks::characterCardChanged, character);
  return character;
}

Ref<Skin> MDomainAccess::addSkin(const Ref<Reward>& reward) {
  // Belts have to branch off first: they are kept in myBelts and on the characters, not in
  // mySkins.
  if (reward->isBelt()) return addBelt(reward);

  Ref<Skin> skin = MDomainCache::mySkins->find(reward->getId());
  if (skin) {
    skin->increaseCount(reward->getCount());
    Tell(DomainHooks::ownedSkinCounted, skin);
  } else {
    skin = AddNewSkin(*reward);
    if (!skin) return nullptr;
  }
  Tell(DomainHooks::skinCardChanged, skin);
  return skin;
}

Ref<Skin> MDomainAccess::addBelt(const Ref<Reward>& reward) {
  // An empty belt reward is an expected case and passes silently, whereas an id missing from
  // allBelts is logged.
  if (!reward->exists()) return nullptr;
  const Ref<Skin> belt = MDomainCache::allBelts->find(reward->getId());
  if (!belt) return Unknown(*reward);

  // A new belt brings new opponents.
  MDomainCache::myAis->clear();
  MarkAsNew(*belt);
  // The entry of allBelts itself is added, with no copy made, so the new mark set above shows in
  // both collections.
  MDomainCache::myBelts->add(belt);
  MDomainCache::myCharacters->addSkinToAllCharacters(belt);
  MDomainCache::myPresets->gotNewBelt(belt->getBelt());
  Tell(DomainHooks::beltAdded, belt);
  return belt;
}

// Elixirs are never unlocked here: the player's collection must already list the elixir, if only
// with a count of zero, or the reward counts as unknown.
Ref<Elixir> MDomainAccess::addElixir(const Ref<Reward>& reward) {
  const Ref<Elixir> elixir = MDomainCache::myElixirs->find(reward->getId());
  if (!elixir) return Unknown(*reward);

  elixir->increaseCount(reward->getCount());
  // The catalogue is searched by name, not by id. A missing set is no error; the hook is told
  // whether the catalogue's count changed too.
  const auto set = MDomainCache::allElixirs->findSet(elixir->getName());
  if (set) set->increaseCountOf(true, reward->getCount());
  Tell(DomainHooks::elixirsCounted, /*inCatalogue=*/static_cast<bool>(set));
  return elixir;
}

// The balance always grows, but progress towards the medal chest is counted only while such a
// chest can be had.
void MDomainAccess::addValute(const Ref<Reward>& reward) {
  addParticle(reward);
  if (reward->isMedal() && MDomainCache::myMedalChests->canGetMedalChest()) {
    MDomainCache::player->increaseMedalsForMedalChest(reward->getCount());
  }
}

void MDomainAccess::addParticle(const Ref<Reward>& reward) { MDomainCache::player->addParticle(reward); }

void MDomainAccess::addParticles(const std::vector<Ref<Reward>>& rewards) {
  // Checked before the loop, so a short bundle throws without being partly applied. Entries after
  // the third are ignored. The balances are not refreshed here; the caller does that.
  if (rewards.size() < kParticlesInBundle) throw SizeNotValidException(std::to_string(kParticlesInBundle));
  for (int i = 0; i < kParticlesInBundle; ++i) addParticle(rewards[i]);
}

// Call this after the rewards are applied, because the test looks at the player's medal total and
// not at what was just won. A total of exactly 1 skips both the balances and the chests.
void MDomainAccess::valuteRefresh(bool shouldRefreshMedal) {
  if (MDomainCache::player->getMedals() == kFirstWinMedals) return;

  Tell(DomainHooks::balancesChanged);
  if (!shouldRefreshMedal) return;
  // The chests are sorted before the hook is called, so that a listener reads them in their new
  // order.
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  Tell(DomainHooks::medalChestsSorted);
}
