/*
 * Shows the player's four equipped moves and the block as cards, along with the swap box and the
 * equip overlay that serve to change them. Rendering reads `_player`, so `SetSharedData` has to
 * come first; later refreshes take the player from `MDomainCache`. The event set on a card decides
 * what a tap does: `SetNormalTap` gives it its options, `SetActiveAbilitiesChosenEvent` makes it
 * take a move, and `choosing` records that the second is in force. `boxLeft` holds the sections of
 * a swap box whose filling was put off, until `FillLeftBox` or `FullUpdateCB` clears it.
 */
#include "customization/views/active_abilities.h"

#include <utility>

#include "customization/commands/card_tap_commands.h"
#include "customization/commands/content_box_commands.h"
#include "customization/customization_scene.h"
#include "customization/model/set_sections.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/block_commands.h"
#include "items/model/ability.h"
#include "items/views/ability_view.h"
#include "items/views/cust_stats.h"
#include "items/views/equip_background.h"

namespace {

constexpr float kCardScale = 0.43f;
constexpr float kCardY = 47;
constexpr float kCardX[PActiveAbilities::kSlots] = {-432, -237, -40, 155};
constexpr const char* kCardNames[PActiveAbilities::kSlots] = {"abOne", "abTwo", "abThree", "abFour"};
constexpr const char* kOfferClip = "abMakeOffer";
// Has to stay below `kOfferedLayer`, which is 6, for the offered cards to lie above the overlay.
constexpr int kEquipOrder = 5;

Ref<PCBOptions> Options() { return SCustomization::Instance().PCBOptions; }

}  // namespace

// The overlay and the swap box come before the cards, because each card's tap event is handed the
// box when it is made.
void PActiveAbilities::RenderPipeline() {
  equipBackground = New<PEquipBackground>(MFactory::NULL_WORLD(root)->AddRaycaster().OverrideSorting(kEquipOrder));
  equipBackground->Render().SetPosition(0, 500).SetName("EquipBG");

  pcbAbilitiesToSwap = New<PContentBox<Ability>>(MFactory::NULL_WORLD(root)->OverrideSorting(2));
  pcbAbilitiesToSwap->Render().SetName("ContentBoxSwapable ab").SetPosition(-28, 721);
  pcbAbilitiesToSwap->EnableHider(240);
  // Drops what an earlier rendering may have left waiting, as that was meant for the old box.
  boxLeft = nullptr;
  if (fillBoxLater) {
    // Only looks the sections up; their cards, the larger part of the work, are built in
    // `FillLeftBox`.
    boxLeft = MDomainAccess::Instance().getSwapableAbilities(MDomainCache::myAbilities);
  } else {
    FillSwapableAbilities();
  }
  pcbAbilitiesToSwap->Hide();

  // Emptied so that a second rendering does not append to the old cards. A card's index is its
  // slot, and the other methods rely on that.
  pAbilities.clear();
  const auto& abilities = _player->getAbilities();
  for (int row = 0; row < kSlots; ++row) {
    // `at` throws if the player has fewer than four moves, so a shorter list fails the rendering.
    const Ref<PAbility> card = Add(abilities.at(row), row);
    card->SetName(kCardNames[row]).SetScale(kCardScale).SetPosition(kCardX[row], kCardY);
    pAbilities.push_back(card);
  }

  // The block is no equipped move: it is built from the player's block level, and `UpdateBlock`
  // has to build another when that level changes.
  block = New<Ability>(_player->getBlockLvl());
  pBlock = New<PAbility>(MFactory::NULL_WORLD(root)->AddRaycaster());
  pBlock->SetSharedData(block).Render().SetName("block").SetPosition(376, 12.5f).SetScale(kCardScale);
  pBlock->ShowAdditionalData(true).RenderAdditionalData();
  pBlock->SetScriptedEvent(New<EVENT_BLOCK_INFO_SHOW>(block, _player));

  // Registers the offer's clip without starting it; `MakeOffer` plays it.
  root->EnableAnimations().Animations().AddPreMadeAnimation("ability/abMakeOffer").PlayAutomatically(false);
}

Ref<PAbility> PActiveAbilities::Add(const Ref<Ability>& ability, int row) {
  const Ref<PAbility> card = New<PAbility>(MFactory::NULL_WORLD(root)->AddRaycaster());
  card->SetSharedData(ability).Render();
  // Reads the flag at this moment, so changing it later does not reach a card that is already
  // built.
  card->ShowAdditionalData(showAdditionalData).RenderAdditionalData();
  card->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(card, ability, Options(), pcbAbilitiesToSwap, row));
  return card;
}

PActiveAbilities& PActiveAbilities::SetSharedData(Ref<Player> sharedData) {
  _player = std::move(sharedData);
  return *this;
}

void PActiveAbilities::Update() {
  CheckState();
  // The cached player may be another object than the one that was rendered, so the reference is
  // renewed before any move is read.
  _player = MDomainCache::player;
  // A choice that was still open is over; the equip commands switch the swiping back on along with this.
  choosing = false;
  const auto& abilities = _player->getAbilities();
  for (int row = 0; row < kSlots; ++row) {
    PAbility& card = *pAbilities.at(row);
    card.SetSharedData(abilities.at(row));
    card.Update();
    // The old event still carries the move that was in the slot when it was made, so new data
    // alone would leave the tap pointing at the previous move.
    SetNormalTap(row);
    card.RenderAdditionalData();
  }
  UpdateStats();
}

void PActiveAbilities::SetNormalTap(int row) {
  const Ref<PAbility>& card = pAbilities.at(row);
  const Ref<Ability> ability = _player->getAbilities().at(row);
  card->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(card, ability, Options(), pcbAbilitiesToSwap, row));
}

// Recalculates the final values and then the bonuses before the stats view reads them.
PActiveAbilities& PActiveAbilities::UpdateStats() {
  _player = MDomainCache::player;
  _player->calculateFinalValues().calculateFinalBonuses();
  // This can run before the scene is built; then only the player's numbers are brought up to date.
  if (SCustomization::IsBuilt()) SCustomization::Instance().CustStats->Update();
  return *this;
}

PActiveAbilities& PActiveAbilities::UpdateBlock() {
  block = New<Ability>(MDomainCache::player->getBlockLvl());
  pBlock->SetSharedData(block);
  pBlock->Update();
  pBlock->RenderAdditionalData();
  return *this;
}

PActiveAbilities& PActiveAbilities::FillSwapableAbilities() {
  Fill(MDomainAccess::Instance().getSwapableAbilities(MDomainCache::myAbilities));
  return *this;
}

// Does not empty the box first. `FullUpdateCB` does that itself before it fills the box again.
void PActiveAbilities::Fill(const Ref<SetSections<Ability>>& sections) {
  pcbAbilitiesToSwap->AddSectionsSwap(sections, /*renderAdditionalData=*/true, /*renderLocked=*/true,
                                      /*renderNew=*/false, /*renderBackground=*/true);
}

// One section with three sets of two items costs 1 + 3 * (1 + 2) = 10, so the box reports 11. A
// waiting box without sections still reports 1, which tells it from a filled one at 0.
int PActiveAbilities::BoxWorkLeft() const { return boxLeft ? 1 + SwapWorkOf(*boxLeft) : 0; }

// Does nothing when no box is waiting, so an extra call does no harm.
void PActiveAbilities::FillLeftBox() {
  // Taken off first, so that a box whose filling fails is not tried again.
  if (const Ref<SetSections<Ability>> sections = std::exchange(boxLeft, nullptr)) Fill(sections);
}

void PActiveAbilities::FullUpdateCB() {
  // Otherwise a later `FillLeftBox` would add the waiting sections on top of those filled in here.
  boxLeft = nullptr;
  pcbAbilitiesToSwap->ClearSections();
  FillSwapableAbilities();
}

void PActiveAbilities::AddSwapableAbility(const Ref<SetSection<Ability>>& section, int index) {
  pcbAbilitiesToSwap->AddSectionSwap(section, index, /*renderAdditionalData=*/true, /*renderLocked=*/true,
                                     /*renderNew=*/false, /*renderBackground=*/true);
}

void PActiveAbilities::UpdateSwapableAbility(const std::vector<int>& beltIndex, int poolIndex, int row,
                                             const std::vector<Ref<Ability>>& ability) {
  pcbAbilitiesToSwap->UpdateItemInSetSwapable(beltIndex, poolIndex, row, ability);
}

// The box learns the slot and the move that now fills it before the open event runs. The move
// comes from the cached player, so it is current even if `_player` has not been renewed yet.
PActiveAbilities& PActiveAbilities::OpenAbilitiesForSwapingCB(int row) {
  pcbAbilitiesToSwap->SetAbilitiesCBScriptedEvent(row, equipBackground);
  pcbAbilitiesToSwap->SetSwapableItem(MDomainCache::player->getAbilities().at(row));
  New<EVENT_CONTENTBOX_OPEN>(pcbAbilitiesToSwap, nullptr, "")->Execute();
  return *this;
}

bool PActiveAbilities::IsSwappingActive() const { return pcbAbilitiesToSwap->IsActive(); }

// Asks the chooser's box of moves, whereas `IsSwappingActive` asks this prefab's own swap box.
bool PActiveAbilities::IsSwapping() const { return SCustomization::Instance().PCBChooser->PCBAbility()->IsActive(); }

PActiveAbilities& PActiveAbilities::FocusContent() {
  pcbAbilitiesToSwap->FocusContent(0);
  return *this;
}

PActiveAbilities& PActiveAbilities::OpenEquip(const Ref<Ability>& ability) {
  equipBackground->SetSharedData(ability).AnimateWithChoice();
  return *this;
}

PActiveAbilities& PActiveAbilities::HideEquip() {
  equipBackground->Hide();
  return *this;
}

// Each event carries its own row, so the card that is tapped decides which slot the move goes to.
// The normal taps are gone until `SetNormalTap` runs again for each row, as it does in `Update`.
PActiveAbilities& PActiveAbilities::SetActiveAbilitiesChosenEvent(const Ref<Ability>& ability) {
  for (int row = 0; row < kSlots; ++row) {
    pAbilities.at(row)->SetScriptedEvent(
        New<EVENT_ABILITY_CHOSEN>(row, ability, pcbAbilitiesToSwap, equipBackground, /*fromActive=*/true));
  }
  // The overlay's choice switches the swiping off 0.4 s later, and drops that switch when it is cancelled.
  choosing = true;
  return *this;
}

PActiveAbilities& PActiveAbilities::MakeOffer() {
  // Raises the cards above the overlay, which would otherwise cover them. `StopOffer` does not
  // undo this; `DisableAbilitiesOrdering` is a separate step.
  for (const Ref<PAbility>& card : pAbilities) card->SetLayer(kOfferedLayer);
  root->Animations().Play(kOfferClip, WrapMode::Loop);
  return *this;
}

PActiveAbilities& PActiveAbilities::StopOffer() {
  // Plays the clip once more without looping, rather than halting it.
  root->Animations().Play(kOfferClip, WrapMode::Once);
  return *this;
}

PActiveAbilities& PActiveAbilities::DisableAbilitiesOrdering() {
  for (const Ref<PAbility>& card : pAbilities) card->DisableLayerOrdering();
  return *this;
}

// Covers the four cards only; the block still takes taps. `Disable` takes in the block too.
PActiveAbilities& PActiveAbilities::Lock() {
  for (const Ref<PAbility>& card : pAbilities) card->RootCanvas()->DisableRaycaster();
  return *this;
}

PActiveAbilities& PActiveAbilities::Unlock() {
  for (const Ref<PAbility>& card : pAbilities) card->RootCanvas()->EnableRaycaster();
  return *this;
}

PActiveAbilities& PActiveAbilities::Disable() {
  Lock();
  pBlock->RootCanvas()->DisableRaycaster();
  return *this;
}

PActiveAbilities& PActiveAbilities::FocusBlock() { return After(pBlock->FocusAbility()); }

PActiveAbilities& PActiveAbilities::OutOfFocusBlock() { return After(pBlock->OutOfFocusAbility()); }

PActiveAbilities& PActiveAbilities::FocusTutorialAbility(int i) { return After(pAbilities.at(i)->FocusAbility()); }

PActiveAbilities& PActiveAbilities::OutOfFocusTutorialAbility(int i) {
  return After(pAbilities.at(i)->OutOfFocusAbility());
}

bool PActiveAbilities::CanEnchantTutorial(int i) const { return pAbilities.at(i)->CanEnchantTutorial(); }

PActiveAbilities& PActiveAbilities::ShowAdditionalData(bool value) {
  showAdditionalData = value;
  return *this;
}

PActiveAbilities& PActiveAbilities::SetBlockPos(float x, float y) { return After(pBlock->SetPosition(x, y)); }

PActiveAbilities& PActiveAbilities::SetBlockScale(float scale) { return After(pBlock->SetScale(scale)); }

PActiveAbilities& PActiveAbilities::ReleaseAfterReload() {
  // Has to be read before `Update`, which resets `choosing`; read afterwards, a choice known only
  // from that flag would leave the offer's clip looping. The overlay is asked as well, since it
  // keeps a state of its own.
  const bool wasChoosing = choosing || equipBackground->IsChoosing();
  // The overlay's choice or flight may have switched the swiping off.
  const bool owesSwipe = wasChoosing || equipBackground->IsActive();
  Update();
  if (wasChoosing) StopOffer();
  DisableAbilitiesOrdering();
  Unlock();
  // Asked afresh, as `wasChoosing` may be true through `choosing` alone. It has to come before
  // `HideEquip`, while the overlay's own state still stands.
  if (equipBackground->IsChoosing()) equipBackground->DisableBlock();
  HideEquip();
  // Left alone when neither a choice nor the overlay was under way, so that swiping switched off
  // for another reason stays off.
  if (owesSwipe) MCamera::Main()->EnableSwipe();
  return *this;
}
