// Shows the rewards at once on the dojo and on the main menu.
#include <exception>

#include "app/hooks.h"
#include "app/scenes/main_menu.h"
#include "chests/model/cooldown_chests.h"
#include "chests/views/cooldown_chest_slots.h"
#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/presets/presets_bar.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/hooks.h"
#include "domain/player/player.h"
#include "host/core/log.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skins.h"

namespace {

/// Redraws the dojo, if it is built: after the tutorial's first win it is not yet. A redraw that fails is logged and
/// costs the player nothing, as the reward is already his.
template <class Action>
void Redraw(const char* what, const Action& action) {
  // Tested before Instance() is asked for. Nothing is kept for later: a redraw that comes before
  // the dojo is built is dropped, not queued.
  if (!SCustomization::IsBuilt()) return;
  try {
    action(SCustomization::Instance());
  } catch (const std::exception& error) {
    // A throw ends the action where it stands: the steps before it stay drawn, the later ones are
    // skipped. That is why redraws that must not depend on each other go in separate Redraw calls.
    // Only what derives from std::exception is caught.
    host::LogError(std::string("Could not redraw ") + what + ": " + error.what());
  }
}

/// The slot's set in the catalogue, its copies in the swap box, the equipped moves and the badge.
void RedrawSlot(const Ref<AbilitySlot>& slot) {
  Redraw("a move's cards", [&](SCustomization& scene) {
    scene.PCBChooser->PCBAbility()->UpdateSet(slot->getBeltIndex(), slot->getPoolIndex(), slot->getAsSet());
    // The catalogue finds a set by belt and pool, but the swap box goes by the slot's index among
    // the swapable abilities. Both the index and the list are read from the cache at this moment,
    // so the cache must hold the new cards before the hook is called.
    scene.ActiveAbilities->UpdateSwapableAbility(MDomainCache::myAbilities->getIndexAtSwapableAbilities(slot), 0, 0,
                                                 MDomainCache::myAbilities->getAbilitiesAtSwapableAbilities(slot));
    scene.ActiveAbilities->Update();
    scene.PCBChooser->UpdateAbilityNotification();
  });
}

// For a copy the player did not have yet: it is put in its row of the set's bar, and the swap box
// gets a section of its own for it.
void RedrawNewCopy(const Ref<Ability>& copy, const Ref<AbilitySlot>& slot, int row) {
  Redraw("a new move", [&](SCustomization& scene) {
    const Ref<PContentBox<Ability>>& box = scene.PCBChooser->PCBAbility();
    box->UpdateItemInSetBar(copy->getBeltIndex(), copy->getPoolIndex(), row, copy);
    box->UpdateSet(slot->getBeltIndex(), slot->getPoolIndex(), slot->getAsSet());
    scene.ActiveAbilities->Update();
    // The section is added before the slot's entry is updated, and the two calls look up their
    // index differently: the new section's place comes from the slot's id, the entry's from the
    // slot itself.
    scene.ActiveAbilities->AddSwapableAbility(MDomainAccess::Instance().makeSetSection(copy),
                                              MDomainCache::myAbilities->getIndexAtSwapableOfNewAbility(slot->getId()));
    scene.ActiveAbilities->UpdateSwapableAbility(MDomainCache::myAbilities->getIndexAtSwapableAbilities(slot), 0, 0,
                                                 MDomainCache::myAbilities->getAbilitiesAtSwapableAbilities(slot));
    scene.PCBChooser->UpdateAbilityNotification();
  });
}

void RedrawNewCharacter(const Ref<Character>& character) {
  Redraw("a new character", [&](SCustomization& scene) {
    scene.PresetsNew->CheckForCharactersWhenNot3(character);
    // A character without a set in the catalogue skips only this step; the swap box below still
    // gets its section.
    if (const auto set =
            MDomainCache::allCharacters->findSectionOf(character->getId())->findSetOf(character->getId())) {
      scene.PCBChooser->PCBCharacter()->UpdateSetCustom(character->getBeltIndex(), character->getPoolIndex(), set);
    }
    scene.PCBChooser->SwapableCharacters()
        ->AddSectionSwap(MDomainAccess::Instance().makeSetSection(character), /*renderAdditionalData=*/true,
                         /*renderLocked=*/true, /*renderNew=*/true, /*renderBackground=*/false)
        .SetCharacterEquipScriptedEvent();
  });
}

void RedrawOwnedCharacter(const Ref<Character>& character) {
  Redraw("an owned character", [&](SCustomization& scene) {
    // The character's index in the player's own list serves as the position in the swap box, so
    // the list and the box have to keep the same order.
    scene.PCBChooser->SwapableCharacters()->UpdateItemInSetSwapable(MDomainCache::myCharacters->getIndexOf(character),
                                                                    0, 0, character);
  });
}

// The character is bound before the update, so that the view draws the new one and not the one it
// held.
void RedrawCharacterInUse(const Ref<Character>& character) {
  Redraw("the character in use",
         [&](SCustomization& scene) { scene.ActiveSkins->SetSharedData(character).UpdateCharacter(); });
}

// The catalogue's counterpart of RedrawOwnedCharacter: the card is found by belt and pool, not by
// the index in the player's list, and the badge follows it.
void RedrawCharacterCard(const Ref<Character>& character) {
  Redraw("a character's card", [&](SCustomization& scene) {
    scene.PCBChooser->PCBCharacter()->UpdateItemInSetCustom(character->getBeltIndex(), character->getPoolIndex(), 0,
                                                            character);
    scene.PCBChooser->UpdateCharactersNotification();
  });
}

/// A skin's swap box of its type; the worn piece's box alone if that fails.
template <class Action>
void RedrawSwapBox(const Ref<Skin>& skin, const Action& action) {
  Redraw("a skin's swap box", [&](SCustomization& scene) {
    // This inner try makes room for the fallback. Should the fallback throw as well, Redraw
    // catches that and logs it under its own text.
    try {
      action(*scene.ActiveSkins);
    } catch (const std::exception& error) {
      host::LogError(std::string("Redrew the worn piece's box only: ") + error.what());
      // The piece of the same type on the character in use, which need not be the skin that was
      // won. If none is worn, nothing more is drawn.
      const Ref<Skin> worn = MDomainCache::player->getCharacter()->getEquipedSkin(skin->getType());
      if (worn) scene.ActiveSkins->UpdateSkinCB(skin->getType(), worn, /*calculate=*/false);
    }
  });
}

// The catalogue and the swap box are redrawn by separate calls, so a failure in the first does not
// keep the new skin out of the second.
void RedrawNewSkin(const Ref<Skin>& skin) {
  Redraw("a new skin's set", [&](SCustomization& scene) {
    if (const auto set = MDomainCache::allSkins->findSectionOf(skin->getId())->findSetOf(skin->getId())) {
      scene.PCBChooser->PCBSkin()->UpdateSet(skin->getBeltIndex(), skin->getPoolIndex(), set);
    }
  });
  RedrawSwapBox(skin, [&](PActiveSkins& skins) {
    skins.AddElement(skin->getType(), MDomainAccess::Instance().makeSetSection(skin));
  });
}

void RedrawOwnedSkin(const Ref<Skin>& skin) {
  RedrawSwapBox(skin, [&](PActiveSkins& skins) {
    // The index counts within the skin's type, as the lookup takes the type too.
    skins.UpdateItemInCB(skin, MDomainCache::mySkins->getIndexOf(skin->getType(), skin));
  });
}

void RedrawSkinCard(const Ref<Skin>& skin) {
  Redraw("a skin's card", [&](SCustomization& scene) {
    // A skin is placed by its own position in the set, where a character's card passes 0.
    scene.PCBChooser->PCBSkin()->UpdateItemInSet(skin->getBeltIndex(), skin->getPoolIndex(), skin->getSetPosition(),
                                                 skin);
    scene.ActiveSkins->UpdateSkinSlot(skin, /*calcualte=*/false);
    scene.PCBChooser->UpdateEquipmentNotification();
  });
}

// Goes through Redraw and not RedrawSwapBox, so a failure is only logged, without falling back to
// the worn piece. The catalogue is not touched.
void RedrawNewBelt(const Ref<Skin>& belt) {
  Redraw("a new belt", [&](SCustomization& scene) {
    scene.ActiveSkins->AddElement(belt->getType(), MDomainAccess::Instance().makeSetSection(belt));
  });
}

// With false only the badge is redrawn. With true both are, and the badge even when the
// catalogue's redraw fails.
void RedrawElixirs(bool inCatalogue) {
  if (inCatalogue) Redraw("the elixirs", [](SCustomization& scene) { scene.PCBChooser->UpdateElixirCB(); });
  Redraw("the elixirs' badge", [](SCustomization& scene) { scene.PCBChooser->UpdateElixirsNotification(); });
}

void RedrawEquippedMoves() {
  Redraw("the equipped moves", [](SCustomization& scene) {
    scene.ActiveAbilities->Update();
    scene.ActiveAbilities->UpdateBlock();
  });
}

void RedrawMedalChest() {
  // This one draws on the main menu, so it needs that scene's own test instead of Redraw, which
  // asks for the dojo.
  if (!SMainMenu::IsBuilt()) return;
  // Takes the list in its present order and sorts nothing itself, unlike
  // SMainMenu::UpdateCooldownChests. With no medal chest the button keeps what it shows.
  if (const Ref<ChestMedal> first = MDomainCache::myMedalChests->getFirst()) {
    SMainMenu::Instance().MedalChestSlot->SetSharedData(first).Update();
  }
}

}  // namespace

// Has to run before the first reward for these redraws to be reached through the hooks. Each hook
// is assigned, not appended to, so a second call changes nothing.
void InstallRewardRedraws() {
  DomainHooks::abilityCardsWon = RedrawSlot;
  DomainHooks::abilityCopyAdded = RedrawNewCopy;
  DomainHooks::characterAdded = RedrawNewCharacter;
  DomainHooks::ownedCharacterCounted = RedrawOwnedCharacter;
  DomainHooks::characterInUseChanged = RedrawCharacterInUse;
  DomainHooks::characterCardChanged = RedrawCharacterCard;
  DomainHooks::skinAdded = RedrawNewSkin;
  DomainHooks::ownedSkinCounted = RedrawOwnedSkin;
  DomainHooks::skinCardChanged = RedrawSkinCard;
  DomainHooks::beltAdded = RedrawNewBelt;
  DomainHooks::elixirsCounted = RedrawElixirs;
  // A change of balances redraws the equipped moves and their block; the currency bar is not
  // touched here.
  DomainHooks::balancesChanged = RedrawEquippedMoves;
  DomainHooks::medalChestsSorted = RedrawMedalChest;
}
