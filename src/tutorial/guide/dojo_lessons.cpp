#include "tutorial/guide/dojo_lessons.h"

#include <algorithm>
#include <array>

#include "app/analytics/analytics_events.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "customization/views/gui_player.h"
#include "domain/constants/animation_names.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "framework/events/coroutine.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "host/ui/button.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/constants_skins.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
#include "items/views/ability_view.h"
#include "items/views/block_info.h"
#include "items/views/item_info.h"
#include "tutorial/guide/dojo_watch.h"
#include "tutorial/guide/mask.h"

using namespace dojo_watch;

namespace {

constexpr std::array kSkinTypes{CONSTANTS_SKINS::KIMONO, CONSTANTS_SKINS::GLOVES, CONSTANTS_SKINS::FEET};
constexpr int kSkinSlots = int(kSkinTypes.size());
/// Where the options open for the equipped character's card.
constexpr Vec2 kEquippedCharacterOptions{-893, -584};
/// Over the fighter, where the sheet behind the item's popup closes it.
constexpr float kAbovePopupY = 30;
/// Over the dojo, and below the block card and its popup.
constexpr int kBlockSheetOrder = 8;

Ref<Character> Worn() { return MDomainCache::player->getCharacter(); }

Ref<Skin> WornAt(int slot) {
  const Ref<Character> character = Worn();
  switch (slot) {
    case 0:
      return character->getKimono();
    case 1:
      return character->getGloves();
    default:
      return character->getFeet();
  }
}

}  // namespace

// Skin bind.

bool EVENT_TUTORIAL_SKIN_BIND::IsDefault(int slot) {
  const Ref<Skin> skin = WornAt(slot);
  return !skin || skin->isDefaultSkin();
}

bool EVENT_TUTORIAL_SKIN_BIND::CanBind(int slot) {
  if (!IsDefault(slot)) return false;
  const Ref<Skins> pieces = MDomainCache::mySkins->filterSkins(kSkinTypes.at(slot));
  return std::ranges::any_of(*pieces, [](const Ref<Skin>& piece) { return !piece->isDefaultSkin(); });
}

int EVENT_TUTORIAL_SKIN_BIND::FirstDefaultSlot() {
  for (int slot = 0; slot < kSkinSlots; ++slot) {
    if (CanBind(slot)) return slot;
  }
  for (int slot = 0; slot < kSkinSlots; ++slot) {
    if (IsDefault(slot)) return slot;
  }
  return kSkinSlots - 1;
}

bool EVENT_TUTORIAL_SKIN_BIND::Swapping() {
  const PActiveSkins& skins = *Dojo().ActiveSkins;
  return skins.IsSwapingKimono() || skins.IsSwapingGloves() || skins.IsSwapingFeet();
}

bool EVENT_TUTORIAL_SKIN_BIND::CatalogueIsOpen() { return Dojo().PCBChooser->PCBSkin()->IsActive(); }

void EVENT_TUTORIAL_SKIN_BIND::ScriptedEvent() { MCoroutine::Instance().Init(iPhaseTwo()); }

Routine EVENT_TUTORIAL_SKIN_BIND::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  // A default slot with nothing won to put there could never be mended, and FIGHT would stay locked.
  const bool anyToBind = CanBind(0) || CanBind(1) || CanBind(2);
  if (!anyToBind) {
    MCoroutine::Instance().Init(iPhaseFour());
    co_return;
  }
  MCoroutine::Instance().Init(PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo());
  co_await WaitUntil([&] { return CanContinue(); });

  MPlayerPrefs::Instance().SetTutorialPhase("3");
  skinToHighlight = FirstDefaultSlot();
  if (const Ref<PMask> mask = Mask()) {
    mask->SetPosition(PMask::kCustomizationX, 0).BlankMaskSize(0, 0).Show(0);
    mask->LoopHand(PMask::ReturnStrikeHandPosX(skinToHighlight), -48, 220, false);
  }
  co_await WaitUntil([] { return CardWasTapped(); });

  posXPCB = Options().GetPosition().x;
  posYPCB = Options().GetPosition().y;
  if ((posXPCB > -900 && posYPCB < 0) || (posYPCB > 0 && !CatalogueIsOpen())) {
    skinToHighlight = 0;
    RestartPhaseTwo();
    co_return;
  }
  if (posYPCB < 0) {
    skinToHighlight = SkinSlotAt(posXPCB);
    if (!CanBind(skinToHighlight)) {
      RestartPhaseTwo();
      co_return;
    }
  }
  Options().HideInfo();
  const Ref<PMask> mask = Mask();
  if (mask && posYPCB < 0) mask->LoopHand(PMask::ReturnStrikeHandPosX(skinToHighlight) - 2, -48, 220, false);
  const Routine tap = iPressAndRelease();
  co_await tap;

  if (Swapping() || CatalogueIsOpen()) {
    MCoroutine::Instance().Init(iPhaseThree());
  } else {
    RestartPhaseTwo();
  }
}

Routine EVENT_TUTORIAL_SKIN_BIND::iPhaseThree() {
  const ScopeExit reload = ResumeIfReloaded();
  MPlayerPrefs::Instance().SetTutorialPhase("4");
  Options().ShowInfo();
  const Ref<PMask> mask = Mask();
  if (mask && Swapping()) mask->Show(10).LoopHand(-20, 35, 105, false).SetAlpha(0).BlankMaskSize(0, 0);
  co_await WaitUntil(
      [&] { return (TappedInCatalogue() && !CatalogueIsOpen()) || (!TappedInCatalogue() && !Swapping()); });

  MAnalyticsEvents::Instance().A_TutorialSkinBind(skinToHighlight);
  if (IsDefault(0) || IsDefault(1) || IsDefault(2)) {
    skinToHighlight = FirstDefaultSlot();
    RestartPhaseTwo();
    co_return;
  }
  Options().ShowInfo();
  MCoroutine::Instance().Init(iPhaseFour());
}

Routine EVENT_TUTORIAL_SKIN_BIND::iPhaseFour() {
  const ScopeExit reload = ResumeIfReloaded();
  FinishStep(true);
  co_await NextFrame();
}

// Character enchant.

bool EVENT_TUTORIAL_CHARACTER_ENCHANT::HasCards() {
  return !MDomainCache::myCharacters->isEmpty() && MDomainCache::myCharacters->getFirst()->hasCards();
}

bool EVENT_TUTORIAL_CHARACTER_ENCHANT::CanUpgrade() {
  if (!HasCards()) return false;
  const Ref<Character> character = Worn();
  const std::string element = character->getElement();
  return MDomainCache::player->hasParticles(character->getEnchantCost(), element == "fire", element == "water",
                                            element == "wind");
}

bool EVENT_TUTORIAL_CHARACTER_ENCHANT::InfoIsOpen() {
  const Ref<PItemInfo>& info = SStaticObjects::Instance().ItemInfo;
  return info && info->IsActive();
}

bool EVENT_TUTORIAL_CHARACTER_ENCHANT::TapCounts() const {
  const bool onEquipped = posXPCB == kEquippedCharacterOptions.x && posYPCB == kEquippedCharacterOptions.y;
  return onEquipped || (Dojo().PCBChooser->PCBCharacter()->IsActive() && posYPCB > 0);
}

void EVENT_TUTORIAL_CHARACTER_ENCHANT::ScriptedEvent() { MCoroutine::Instance().Init(iPhaseTwo()); }

Routine EVENT_TUTORIAL_CHARACTER_ENCHANT::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  if (!CanUpgrade()) {
    EndWithFightStep();
    co_return;
  }
  MCoroutine::Instance().Init(PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo());
  co_await WaitUntil([&] { return CanContinue(); });

  MPlayerPrefs::Instance().SetTutorialPhase("3");
  if (const Ref<PMask> mask = Mask()) {
    mask->BlankMaskSize(0, 0).SetPosition(PMask::kCustomizationX, 0).Show(0).LoopHand(12, -45, 315, false);
  }
  co_await WaitUntil([] { return CardWasTapped(); });

  posXPCB = Options().GetPosition().x;
  posYPCB = Options().GetPosition().y;
  if (!TapCounts()) {
    RestartPhaseTwo();
    co_return;
  }
  Options().HideUse();
  if (const Ref<PMask> mask = Mask()) {
    const bool inCatalogue = posYPCB > 0;
    inCatalogue ? mask->LoopHand(-20, posYPCB - 176, 105, false) : mask->LoopHand(12, -53, 315, false);
  }
  const Routine tap = iPressAndRelease();
  co_await tap;

  if (TapCounts() && InfoIsOpen()) {
    MCoroutine::Instance().Init(iPhaseThree());
  } else {
    RestartPhaseTwo();
  }
}

Routine EVENT_TUTORIAL_CHARACTER_ENCHANT::iPhaseThree() {
  const ScopeExit reload = ResumeIfReloaded();
  MPlayerPrefs::Instance().SetTutorialPhase("4");
  const Ref<PMask> mask = Mask();
  if (mask)
    mask->Show(0).SetPosition(PMask::kCustomizationX, 0).LoopHand(0, -18, 105, false).SetAlpha(0).BlankMaskSize(0, 0);
  Options().ShowUse();
  co_await WaitUntil([] { return !InfoIsOpen() || !HasCards(); });

  if (HasCards() && !InfoIsOpen()) {
    RestartPhaseTwo();
    co_return;
  }
  MAnalyticsEvents::Instance().A_TutCharacterUpgrade();
  // In place of hiding, the hand taps the dark sheet above the popup, which closes it: else nothing would show the
  // way on. It waits, hidden, while the upgrade plays, for the locked sheet would lose the tap.
  if (mask) mask->HideHand();
  co_await WaitUntil([] { return !InfoIsOpen() || SStaticObjects::Instance().ItemInfo->Blocker()->IsEnabled(); });
  if (mask) mask->LoopHand(0, kAbovePopupY, 105, false);
  co_await WaitUntil([] { return !InfoIsOpen(); });
  MAnalyticsEvents::Instance().A_TutorialCharacterUpgrade();
  EndWithFightStep();
}

// Block.

bool EVENT_TUTORIAL_BLOCK::HasHighlight() { return MSpriteCache::Exists("masks/Highlight_Block_" + Worn()->getName()); }

bool EVENT_TUTORIAL_BLOCK::CanUpgrade() {
  const Player& player = *MDomainCache::player;
  return !player.isBlockMax() && player.hasMoney(player.getBlockCost(), "rock");
}

void EVENT_TUTORIAL_BLOCK::ScriptedEvent() { MCoroutine::Instance().Init(iPhaseTwo()); }

Routine EVENT_TUTORIAL_BLOCK::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  // Without the rock for it the block could never be upgraded, and FIGHT would stay locked.
  if (!HasHighlight() || !CanUpgrade()) {
    EndBasicTraining();
    co_return;
  }
  MCoroutine::Instance().Init(PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo());
  co_await WaitUntil([&] { return CanContinue(); });

  MPlayerPrefs::Instance().SetTutorialPhase("3");
  const Ref<PMask> mask = Mask();
  if (mask) {
    mask->BlankMaskSize(1080, 1920).SetPosition(PMask::kCustomizationX, 0).Show(kBlockSheetOrder);
  }
  // The block card and its popup stand elsewhere than where the lesson's numbers would point, so the hand goes to
  // them.
  const auto pointAtBlock = [&] { mask->LoopHandAt(*Dojo().ActiveAbilities->BlockCard()->Root(), 105); };
  if (mask) pointAtBlock();
  Dojo().GUI_FIGHTER->PlayAnimation("", false);
  const int level = MDomainCache::player->getBlockLvl();
  Dojo().ActiveAbilities->FocusBlock();
  // However the lesson ends, the card goes back among the others: lifted, it would stand above every later popup of
  // the dojo.
  ScopeExit putBack([] {
    if (!SCustomization::IsBuilt()) return;
    Dojo().ActiveAbilities->BlockCard()->DisableLayerOrdering();
    Dojo().GUI_FIGHTER->PlayAnimation(AnimationNames::IDLE, true);
  });
  bool pointingAtPopup = false;
  while (MDomainCache::player->getBlockLvl() == level) {
    const bool open = PopupIsOpen();
    // The sheet would lie over the block's popup, whose upgrade button must be reached.
    if (mask) open ? mask->BlankMaskSize(0, 0) : mask->BlankMaskSize(1080, 1920);
    if (mask && open != pointingAtPopup) {
      if (open) {
        mask->LoopHandAt(*SStaticObjects::Instance().BlockInfo->UpgradeButton()->Button(), 105);
      } else {
        pointAtBlock();
      }
      pointingAtPopup = open;
    }
    co_await NextFrame();
  }

  putBack.RunNow();
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.SetTutorialPhase("");
  prefs.SetTutorialStep("");
  // The popup stays open over the dojo, and its sheet would take the tap on the bar that the finish points at: the
  // player is shown how to close it first.
  MCoroutine::Instance().Init(iClosePopup());
}

bool EVENT_TUTORIAL_BLOCK::PopupIsOpen() {
  const Ref<PBlockInfo>& info = SStaticObjects::Instance().BlockInfo;
  return info && info->IsActive();
}

namespace {

bool OffTheDojo() { return MCamera::Main()->GetCameraPosition().x >= 0; }

}  // namespace

Routine EVENT_TUTORIAL_BLOCK::iClosePopup() {
  // The step is emptied already, so the start-up rule would not finish basic training after a reload: this does.
  const ScopeExit reload = PReconnect::IfStoppedByReload([] { MCoroutine::Instance().Init(iClosePopup()); });
  const Ref<PMask> mask = Mask();
  if (mask) mask->BlankMaskSize(0, 0).HideHand();
  // The popup takes no taps while the upgrade plays; its button and its sheet come back together.
  // A player who swipes away from the dojo with the popup still open is met by the finish on the main page.
  co_await WaitUntil([] {
    return !PopupIsOpen() || OffTheDojo() ||
           SStaticObjects::Instance().BlockInfo->UpgradeButton()->Button()->GetButton().IsEnabled();
  });
  if (mask && PopupIsOpen() && !OffTheDojo()) mask->LoopHand(0, kAbovePopupY, 105, false);
  co_await WaitUntil([] { return !PopupIsOpen() || OffTheDojo(); });
  if (mask) mask->HideHand();
  MCoroutine::Instance().Init(iFinish(true));
}
