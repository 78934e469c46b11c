// Applying rewards to what the player owns, and showing them at once on the dojo.
#include <exception>

#include "app/scenes/main_menu.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/reward.h"
#include "chests/views/cooldown_chest_slots.h"
#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/presets/presets_bar.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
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

std::nullptr_t Unknown(const Reward& reward) {
  host::LogError("Skipped a reward of an unknown " + reward.getType() + ": " + reward.getId());
  return nullptr;
}

/// Redraws the dojo, if it is built: after the tutorial's first win it is not yet. A redraw that fails is logged and
/// costs the player nothing, as the reward is already his.
template <class Action>
void Redraw(const char* what, const Action& action) {
  if (!SCustomization::IsBuilt()) return;
  try {
    action(SCustomization::Instance());
  } catch (const std::exception& error) {
    host::LogError(std::string("Could not redraw ") + what + ": " + error.what());
  }
}

/// The slot's set in the catalogue, its copies in the swap box, the equipped moves and the badge.
void RedrawSlot(SCustomization& scene, const Ref<AbilitySlot>& slot) {
  scene.PCBChooser->PCBAbility()->UpdateSet(slot->getBeltIndex(), slot->getPoolIndex(), slot->getAsSet());
  scene.ActiveAbilities->UpdateSwapableAbility(MDomainCache::myAbilities->getIndexAtSwapableAbilities(slot), 0, 0,
                                               MDomainCache::myAbilities->getAbilitiesAtSwapableAbilities(slot));
  scene.ActiveAbilities->Update();
  scene.PCBChooser->UpdateAbilityNotification();
}

/// A skin's swap box of its type; the worn piece's box alone if that fails.
template <class Action>
void RedrawSwapBox(const Ref<Skin>& skin, const Action& action) {
  Redraw("a skin's swap box", [&](SCustomization& scene) {
    try {
      action(*scene.ActiveSkins);
    } catch (const std::exception& error) {
      host::LogError(std::string("Redrew the worn piece's box only: ") + error.what());
      const Ref<Skin> worn = MDomainCache::player->getCharacter()->getEquipedSkin(skin->getType());
      if (worn) scene.ActiveSkins->UpdateSkinCB(skin->getType(), worn, /*calculate=*/false);
    }
  });
}

void MarkAsNew(Item& item) { item.setIsNew(true).setNotSeen(true); }

bool GivesNewCopy(const Reward& reward, const AbilitySlot& slot) {
  if (reward.isAbilityBase() && slot.size() < AbilitySlot::kMaxCopies) return true;
  if (reward.isAbilityCard() && slot.isEmpty()) return true;
  return slot.shouldGiveNew(reward.getCount());
}

Ref<Ability> AddCopy(const Reward& reward, const Ref<AbilitySlot>& slotRef) {
  AbilitySlot& slot = *slotRef;
  const int row = slot.getAbRow();
  const std::string copyId = Ability::CopyId(slot.getId(), row);
  const auto section = MDomainCache::allAbilities->findSectionOf(copyId);
  if (!section) return Unknown(reward);

  const Ref<Ability> listed = section->findItem(copyId);
  const Ref<Ability> copy = MDomainCache::myAbilities->addAbility(listed);
  listed->setLocked(false);
  MarkAsNew(*copy);
  slot.wonCards(reward.getCount());
  section->unlockedNew(copy);
  Redraw("a new move", [&](SCustomization& scene) {
    const Ref<PContentBox<Ability>>& box = scene.PCBChooser->PCBAbility();
    box->UpdateItemInSetBar(copy->getBeltIndex(), copy->getPoolIndex(), row, copy);
    box->UpdateSet(slot.getBeltIndex(), slot.getPoolIndex(), slot.getAsSet());
    scene.ActiveAbilities->Update();
    scene.ActiveAbilities->AddSwapableAbility(MDomainAccess::Instance().makeSetSection(copy),
                                              MDomainCache::myAbilities->getIndexAtSwapableOfNewAbility(slot.getId()));
    scene.ActiveAbilities->UpdateSwapableAbility(MDomainCache::myAbilities->getIndexAtSwapableAbilities(slotRef), 0, 0,
                                                 MDomainCache::myAbilities->getAbilitiesAtSwapableAbilities(slotRef));
    scene.PCBChooser->UpdateAbilityNotification();
  });
  return copy;
}

/// Unlocks a character or a skin in its catalogue, and returns the player's own copy of it.
template <class Card>
Ref<Card> Unlock(const Reward& reward, const SetSections<Card>& catalogue) {
  const auto section = catalogue.findSectionOf(reward.getId());
  if (!section) return Unknown(reward);

  const Ref<Card> listed = section->findItem(reward.getId());
  const auto owned = New<Card>(*listed);
  listed->setLocked(false);
  if (reward.getCount() >= 2) owned->increaseCount(reward.getCount());
  MarkAsNew(*owned);
  section->findSetOf(reward.getId())->increaseCountOf(false, 1);
  section->unlockedNew(owned);
  return owned;
}

Ref<Character> AddNewCharacter(const Reward& reward) {
  const Ref<Character> character = Unlock(reward, *MDomainCache::allCharacters);
  if (!character) return nullptr;

  character->addSkins(MDomainCache::myBelts->getCollection());
  MDomainCache::myCharacters->add(character);
  MDomainCache::myPresets->gotNewCharacter(character, MDomainCache::myCharacters->size());
  Redraw("a new character", [&](SCustomization& scene) {
    scene.PresetsNew->CheckForCharactersWhenNot3(character);
    if (const auto set =
            MDomainCache::allCharacters->findSectionOf(character->getId())->findSetOf(character->getId())) {
      scene.PCBChooser->PCBCharacter()->UpdateSetCustom(character->getBeltIndex(), character->getPoolIndex(), set);
    }
    scene.PCBChooser->SwapableCharacters()
        ->AddSectionSwap(MDomainAccess::Instance().makeSetSection(character), /*renderAdditionalData=*/true,
                         /*renderLocked=*/true, /*renderNew=*/true, /*renderBackground=*/false)
        .SetCharacterEquipScriptedEvent();
  });
  return character;
}

Ref<Skin> AddNewSkin(const Reward& reward) {
  const Ref<Skin> skin = Unlock(reward, *MDomainCache::allSkins);
  if (!skin) return nullptr;

  MDomainCache::mySkins->add(skin);
  Redraw("a new skin's set", [&](SCustomization& scene) {
    if (const auto set = MDomainCache::allSkins->findSectionOf(skin->getId())->findSetOf(skin->getId())) {
      scene.PCBChooser->PCBSkin()->UpdateSet(skin->getBeltIndex(), skin->getPoolIndex(), set);
    }
  });
  RedrawSwapBox(skin, [&](PActiveSkins& skins) {
    skins.AddElement(skin->getType(), MDomainAccess::Instance().makeSetSection(skin));
  });
  return skin;
}

}  // namespace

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

  if (reward->isAbilityCard() || slot->size() == AbilitySlot::kMaxCopies) {
    slot->wonCards(reward->getCount());
    Redraw("a move's cards", [&](SCustomization& scene) { RedrawSlot(scene, slot); });
    return slot->getFirst();
  }
  addRewards({New<Reward>(CONSTANTS_VALUTE::DIAMOND, kDiamondsForSurplusCopy)});
  return nullptr;
}

Ref<Character> MDomainAccess::addCharacter(const Ref<Reward>& reward) {
  Ref<Character> character = MDomainCache::myCharacters->find(reward->getId());
  if (character) {
    character->increaseCount(reward->getCount());
    Redraw("an owned character", [&](SCustomization& scene) {
      scene.PCBChooser->SwapableCharacters()->UpdateItemInSetSwapable(MDomainCache::myCharacters->getIndexOf(character),
                                                                      0, 0, character);
    });
  } else {
    character = AddNewCharacter(*reward);
    if (!character) return nullptr;
  }

  if (MDomainCache::player->getIdCharacter() == character->getId()) {
    MDomainCache::player->setCharacter(character);
    Redraw("the character in use",
           [&](SCustomization& scene) { scene.ActiveSkins->SetSharedData(character).UpdateCharacter(); });
  }
  Redraw("a character's card", [&](SCustomization& scene) {
    scene.PCBChooser->PCBCharacter()->UpdateItemInSetCustom(character->getBeltIndex(), character->getPoolIndex(), 0,
                                                            character);
    scene.PCBChooser->UpdateCharactersNotification();
  });
  return character;
}

Ref<Skin> MDomainAccess::addSkin(const Ref<Reward>& reward) {
  if (reward->isBelt()) return addBelt(reward);

  Ref<Skin> skin = MDomainCache::mySkins->find(reward->getId());
  if (skin) {
    skin->increaseCount(reward->getCount());
    RedrawSwapBox(skin, [&](PActiveSkins& skins) {
      skins.UpdateItemInCB(skin, MDomainCache::mySkins->getIndexOf(skin->getType(), skin));
    });
  } else {
    skin = AddNewSkin(*reward);
    if (!skin) return nullptr;
  }
  Redraw("a skin's card", [&](SCustomization& scene) {
    scene.PCBChooser->PCBSkin()->UpdateItemInSet(skin->getBeltIndex(), skin->getPoolIndex(), skin->getSetPosition(),
                                                 skin);
    scene.ActiveSkins->UpdateSkinSlot(skin, /*calcualte=*/false);
    scene.PCBChooser->UpdateEquipmentNotification();
  });
  return skin;
}

Ref<Skin> MDomainAccess::addBelt(const Ref<Reward>& reward) {
  if (!reward->exists()) return nullptr;
  const Ref<Skin> belt = MDomainCache::allBelts->find(reward->getId());
  if (!belt) return Unknown(*reward);

  // A new belt brings new opponents.
  MDomainCache::myAis->clear();
  MarkAsNew(*belt);
  MDomainCache::myBelts->add(belt);
  MDomainCache::myCharacters->addSkinToAllCharacters(belt);
  MDomainCache::myPresets->gotNewBelt(belt->getBelt());
  Redraw("a new belt", [&](SCustomization& scene) {
    scene.ActiveSkins->AddElement(belt->getType(), MDomainAccess::Instance().makeSetSection(belt));
  });
  return belt;
}

Ref<Elixir> MDomainAccess::addElixir(const Ref<Reward>& reward) {
  const Ref<Elixir> elixir = MDomainCache::myElixirs->find(reward->getId());
  if (!elixir) return Unknown(*reward);

  elixir->increaseCount(reward->getCount());
  if (const auto set = MDomainCache::allElixirs->findSet(elixir->getName())) {
    set->increaseCountOf(true, reward->getCount());
    Redraw("the elixirs", [](SCustomization& scene) { scene.PCBChooser->UpdateElixirCB(); });
  }
  Redraw("the elixirs' badge", [](SCustomization& scene) { scene.PCBChooser->UpdateElixirsNotification(); });
  return elixir;
}

void MDomainAccess::addValute(const Ref<Reward>& reward) {
  addParticle(reward);
  if (reward->isMedal() && MDomainCache::myMedalChests->canGetMedalChest()) {
    MDomainCache::player->increaseMedalsForMedalChest(reward->getCount());
  }
}

void MDomainAccess::addParticle(const Ref<Reward>& reward) { MDomainCache::player->addParticle(reward); }

void MDomainAccess::addParticles(const std::vector<Ref<Reward>>& rewards) {
  if (rewards.size() < kParticlesInBundle) throw SizeNotValidException(std::to_string(kParticlesInBundle));
  for (int i = 0; i < kParticlesInBundle; ++i) addParticle(rewards[i]);
}

void MDomainAccess::valuteRefresh(bool shouldRefreshMedal) {
  if (MDomainCache::player->getMedals() == kFirstWinMedals) return;

  Redraw("the equipped moves", [](SCustomization& scene) {
    scene.ActiveAbilities->Update();
    scene.ActiveAbilities->UpdateBlock();
  });
  if (!shouldRefreshMedal) return;
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  if (!SMainMenu::IsBuilt()) return;
  if (const Ref<ChestMedal> first = MDomainCache::myMedalChests->getFirst()) {
    SMainMenu::Instance().MedalChestSlot->SetSharedData(first).Update();
  }
}
