/*
 * Shows what the player's character wears as a card for each piece, with the character's own card
 * among them and a swap box for each type of piece. Rendering takes the cards from `character`,
 * set through `SetSharedData`, but the boxes from the cached player, so both should be the same
 * character. Boxes are filled at once or wait in `boxesLeft` for `FillNextBox`. `BoxOf` ties a
 * type to its box, and nearly every later update goes through it. `Rebind` points the cards at the
 * cached player's character again.
 */
#include "customization/views/active_skins.h"

#include <stdexcept>

#include "customization/commands/card_tap_commands.h"
#include "customization/customization_scene.h"
#include "customization/model/set_sections.h"
#include "customization/views/content_box/content_box.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/character.h"
#include "items/model/constants_skins.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
#include "items/views/cust_stats.h"
#include "items/views/item_card_view.h"

namespace {

constexpr float kCardScale = 0.43f;
constexpr float kCardY = -257;

// Read from the cache at each call, so that a replaced player is picked up without a `Rebind`.
Ref<Character> PlayersCharacter() { return MDomainCache::player->getCharacter(); }

/// What the player's character wears of that type. Every character wears one piece of each of the three.
Ref<Skin> WornPiece(const std::string& type) {
  // Empty slots are skipped; the first piece of the type counts.
  for (const Ref<Skin>& skin : PlayersCharacter()->getSkins()) {
    if (skin && skin->getType() == type) return skin;
  }
  throw std::out_of_range("The character " + PlayersCharacter()->getId() + " wears no " + type);
}

Ref<PCBOptions> Options() { return SCustomization::Instance().PCBOptions; }

}  // namespace

// The boxes are made before the cards, because a card's tap event is handed its box when it is
// made.
void PActiveSkins::RenderPipeline() {
  setBorders.clear();
  setBonus.clear();

  // Sections that still wait from an earlier rendering were meant for boxes that are now replaced.
  boxesLeft.clear();
  pSwapableKimono = MakeBox("CBSwapableKimonos");
  pSwapableGloves = MakeBox("CBSwapableGlovess");
  pSwapableFeets = MakeBox("CBSwapableFeetss");
  pSwapableBelts = MakeBox("CBSwapableBeltss");
  for (const char* type :
       {CONSTANTS_SKINS::KIMONO, CONSTANTS_SKINS::GLOVES, CONSTANTS_SKINS::FEET, CONSTANTS_SKINS::BELT}) {
    // What each holds is found now, so that a piece that is not worn fails the dojo's building, as ever.
    Ref<SetSections<Skin>> sections = SwapableOf(type);
    if (fillBoxesLater) {
      // Keeps the type with the sections, as `FillNextBox` needs it to find the box again.
      boxesLeft.emplace_back(type, std::move(sections));
    } else {
      Fill(type, sections);
    }
  }
  for (const Ref<PContentBox<Skin>>& box : Boxes()) box->Hide();

  kimono = MakeCard("Kimono", -433, character->getKimono(), pSwapableKimono);
  kimono->CreateCardsBar();
  gloves = MakeCard("Gloves", -236, character->getGloves(), pSwapableGloves);
  gloves->CreateCardsBar();
  feet = MakeCard("Feet", -39, character->getFeet(), pSwapableFeets);
  feet->CreateCardsBar();

  pCharacter = New<PCharacter>(MFactory::NULL_WORLD(root)->AddRaycaster());
  pCharacter->SetSharedData(character).ShowAdditionalData(true);
  pCharacter->Render().SetName("Character").SetScale(kCardScale).SetPosition(195, kCardY);
  // The character has no swap box on this deck, so its event gets none.
  pCharacter->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(pCharacter, character, Options(), nullptr, -1));

  // The belt gets no cards bar, which is why `UpdateBeltSlot` passes `withBar` as false.
  belt = MakeCard("Belt", 388, character->getEquipedBelt(), pSwapableBelts);
}

// Returns the box empty and not yet hidden; the caller fills it, or puts that off, and hides it.
Ref<PContentBox<Skin>> PActiveSkins::MakeBox(const char* name) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->OverrideSorting(2);
  canvas->SetName(name);
  const Ref<PContentBox<Skin>> box = New<PContentBox<Skin>>(canvas);
  box->Render().SetPosition(-28, 721);
  box->EnableHider(240);
  return box;
}

// The event keeps the piece it is given here, so a change of piece needs a new event, as in
// `UpdateSlot`.
Ref<PSkin> PActiveSkins::MakeCard(const char* name, float x, const Ref<Skin>& skin, const Ref<PContentBox<Skin>>& box) {
  const Ref<PSkin> card = New<PSkin>(MFactory::NULL_WORLD(root)->AddRaycaster());
  card->SetSharedData(skin).Render().SetName(name).SetScale(kCardScale).SetPosition(x, kCardY);
  card->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(card, skin, Options(), box, -1));
  return card;
}

void PActiveSkins::FillKimons() { Fill(CONSTANTS_SKINS::KIMONO); }

void PActiveSkins::FillGloves() { Fill(CONSTANTS_SKINS::GLOVES); }

void PActiveSkins::FillFeets() { Fill(CONSTANTS_SKINS::FEET); }

void PActiveSkins::FillBelts() { Fill(CONSTANTS_SKINS::BELT); }

// Looks the pieces up afresh and adds them without emptying the box, so clear a box that already
// holds sections first.
void PActiveSkins::Fill(const std::string& type) { Fill(type, SwapableOf(type)); }

Ref<SetSections<Skin>> PActiveSkins::SwapableOf(const std::string& type) {
  const bool isBelt = type == CONSTANTS_SKINS::BELT;
  const Ref<Skins> pieces = (isBelt ? MDomainCache::myBelts : MDomainCache::mySkins)->filterSkins(type);
  // The worn piece goes to the front so that it lands in section 0 of the box, with the others
  // after it. `UpdateSkinCB` and `UpdateItemInCB` count on this order. Belts get no such entry,
  // and both of those methods leave them out.
  if (!isBelt) pieces->addAt(0, WornPiece(type));
  return MDomainAccess::Instance().getSwapableSkins(pieces);
}

void PActiveSkins::Fill(const std::string& type, const Ref<SetSections<Skin>>& sections) {
  const Ref<PContentBox<Skin>> box = BoxOf(type);
  box->AddSectionsSwap(sections, /*renderAdditionalData=*/true, /*renderLocked=*/true, /*renderNew=*/true,
                       /*renderBackground=*/false);
  box->SetUseScriptedEvent();
}

// Two waiting boxes, one without sections and one with a single section of one set of four items,
// give 1 + (1 + 1 + 5) = 8.
int PActiveSkins::BoxWorkLeft() const {
  int left = 0;
  // A box counts for itself too, so that one left with nothing to hold is still armed.
  for (const auto& [type, sections] : boxesLeft) left += 1 + SwapWorkOf(*sections);
  return left;
}

// Fills one box for each call, in the order in which rendering queued them, so a caller can spread
// the work until `BoxWorkLeft` is 0.
void PActiveSkins::FillNextBox() {
  if (boxesLeft.empty()) return;
  // Taken off first, so that a box whose filling fails is not tried again.
  const auto [type, sections] = std::move(boxesLeft.front());
  // The pair was moved out into locals, so erasing its place in the queue does not take the
  // sections away before they are used.
  boxesLeft.erase(boxesLeft.begin());
  Fill(type, sections);
}

// Only stores the character. It has to be set before rendering, which reads the pieces from it;
// afterwards the cards change only through the update methods.
PActiveSkins& PActiveSkins::SetSharedData(Ref<Character> sharedData) {
  character = std::move(sharedData);
  return *this;
}

void PActiveSkins::UpdateCharacter() {
  pCharacter->SetSharedData(character);
  pCharacter->Update();
  // The previous event holds the previous character, so it is replaced along with the card's data.
  pCharacter->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(pCharacter, character, Options(), nullptr, -1));
}

void PActiveSkins::UpdateSkinSlot(const Ref<Skin>& skin, bool calcualte) {
  const Ref<Character> wearer = PlayersCharacter();
  // A piece that is not worn has no card on the deck, so neither the cards nor the character's
  // values change.
  if (!wearer->hasEquipedSkin(skin->getId())) return;
  // Comes before the card is redrawn, so that the card is updated after the new values are in.
  if (calcualte) wearer->calculateActiveSkins();
  const std::string& type = skin->getType();
  if (type == CONSTANTS_SKINS::KIMONO) UpdateKimonoSlot(skin);
  if (type == CONSTANTS_SKINS::GLOVES) UpdateGlovesSlot(skin);
  if (type == CONSTANTS_SKINS::FEET) UpdateFeetSlot(skin);
  if (type == CONSTANTS_SKINS::BELT) UpdateBeltSlot(skin);
}

void PActiveSkins::UpdateKimonoSlot(const Ref<Skin>& skin) { UpdateSlot(kimono, skin, /*withBar=*/true); }

void PActiveSkins::UpdateGlovesSlot(const Ref<Skin>& skin) { UpdateSlot(gloves, skin, /*withBar=*/true); }

void PActiveSkins::UpdateFeetSlot(const Ref<Skin>& skin) { UpdateSlot(feet, skin, /*withBar=*/true); }

void PActiveSkins::UpdateBeltSlot(const Ref<Skin>& skin) { UpdateSlot(belt, skin, /*withBar=*/false); }

// The box follows from the piece's type and not from the card, so the two have to match: a glove
// given to the kimono card would open the gloves' box.
void PActiveSkins::UpdateSlot(const Ref<PSkin>& card, const Ref<Skin>& skin, bool withBar) {
  card->SetSharedData(skin);
  card->SetScriptedEvent(New<EVENT_ELEMENT_BEGIN>(card, skin, Options(), BoxOf(skin->getType()), -1));
  card->Update();
  // The belt's card ends here, as it was built without a bar to update.
  if (!withBar) return;
  card->SetSharedData(skin).UpdateCardsBar().AnimateFill();
}

void PActiveSkins::UpdateSkinCB(const std::string& type, const Ref<Skin>& firstSkin, bool calculate) {
  // Comes before the belt is turned away, so a change of belt still recalculates the character
  // even though no box is touched.
  if (calculate) PlayersCharacter()->calculateActiveSkins();
  if (type == CONSTANTS_SKINS::BELT) return;
  const Ref<PContentBox<Skin>> box = BoxOf(type);
  // Section 0 is the worn piece's own, so this replaces what the box shows as worn.
  if (box) box->UpdateItemInSetSwapable(0, 0, 0, firstSkin);
}

void PActiveSkins::UpdateItemInCB(const Ref<Skin>& skin, int rowIndex) {
  if (skin->getType() == CONSTANTS_SKINS::BELT) return;
  // Section 0 holds the worn piece.
  const Ref<PContentBox<Skin>> box = BoxOf(skin->getType());
  // A `rowIndex` of 0 is the first piece after the worn one and goes to section 1; 2 goes to
  // section 3.
  if (box) box->UpdateItemInSetSwapable(rowIndex + 1, 0, 0, skin);
}

void PActiveSkins::AddElement(const std::string& type, const Ref<SetSection<Skin>>& section) {
  const Ref<PContentBox<Skin>> box = BoxOf(type);
  if (box) box->AddSectionSwap(section, true, true, true, false);
}

// Only prepares the box and hands it back; showing it is left to the caller. Null for an unknown
// type.
Ref<PContentBox<Skin>> PActiveSkins::OpenContentBox(const std::string& type, const Ref<Skin>& skin) {
  const Ref<PContentBox<Skin>> box = BoxOf(type);
  if (!box) return nullptr;
  box->SetUseScriptedEvent().SetSwapableItem(skin);
  return box;
}

PActiveSkins& PActiveSkins::UpdateStats() {
  MDomainCache::player->calculateFinalValues().calculateFinalBonuses();
  // Skipped while the scene is not built yet; the player's values are recalculated either way.
  if (SCustomization::IsBuilt()) SCustomization::Instance().CustStats->Update();
  return *this;
}

bool PActiveSkins::IsSwapingKimono() const { return pSwapableKimono->IsActive(); }

bool PActiveSkins::IsSwapingGloves() const { return pSwapableGloves->IsActive(); }

bool PActiveSkins::IsSwapingFeet() const { return pSwapableFeets->IsActive(); }

void PActiveSkins::FullUpdateCB() {
  // The boxes are filled completely below, so sections still waiting would be added a second time
  // by `FillNextBox`.
  boxesLeft.clear();
  for (const Ref<PContentBox<Skin>>& box : Boxes()) box->ClearSections();
  FillKimons();
  FillGloves();
  FillBelts();
  FillFeets();
}

// For when the cached player's character is a different object: the cards and their events still
// hold the old one and its pieces. The swap boxes are not touched; `FullUpdateCB` rebuilds those.
PActiveSkins& PActiveSkins::Rebind() {
  // Has to come first, as `UpdateCharacter` and the calls after it read this member.
  character = PlayersCharacter();
  UpdateCharacter();
  UpdateKimonoSlot(character->getKimono());
  UpdateGlovesSlot(character->getGloves());
  UpdateFeetSlot(character->getFeet());
  UpdateBeltSlot(character->getEquipedBelt());
  return *this;
}

namespace {

// Takes the common base, so the pieces' cards and the character's card share one switch.
PItemCard& Focus(PItemCard& card, bool focus) { return focus ? card.FocusItemCard() : card.OutOfFocusItemCard(); }

}  // namespace

PActiveSkins& PActiveSkins::FocusKimono(bool focus) { return After(Focus(*kimono, focus)); }

PActiveSkins& PActiveSkins::FocusGloves(bool focus) { return After(Focus(*gloves, focus)); }

PActiveSkins& PActiveSkins::FocusFeet(bool focus) { return After(Focus(*feet, focus)); }

PActiveSkins& PActiveSkins::FocusCharacter(bool focus) { return After(Focus(*pCharacter, focus)); }

PActiveSkins& PActiveSkins::FocusContentKimono() { return After(pSwapableKimono->FocusContent(1)); }

PActiveSkins& PActiveSkins::FocusContentGloves() { return After(pSwapableGloves->FocusContent(1)); }

PActiveSkins& PActiveSkins::FocusContentFeet() { return After(pSwapableFeets->FocusContent(1)); }

// The value goes to the box as it is, without a range check here; the box exists only once
// rendering has run.
PActiveSkins& PActiveSkins::ForceCbKimonoScroll(float value) {
  pSwapableKimono->ScrollTo(value);
  return *this;
}

PActiveSkins& PActiveSkins::ForceCbGlovesScroll(float value) {
  pSwapableGloves->ScrollTo(value);
  return *this;
}

PActiveSkins& PActiveSkins::ForceCbFeetScroll(float value) {
  pSwapableFeets->ScrollTo(value);
  return *this;
}

// Gives null for a type it does not know, and also before rendering has made the boxes. Callers
// that can be handed any type check for this.
Ref<PContentBox<Skin>> PActiveSkins::BoxOf(std::string_view type) const {
  if (type == CONSTANTS_SKINS::KIMONO) return pSwapableKimono;
  if (type == CONSTANTS_SKINS::GLOVES) return pSwapableGloves;
  if (type == CONSTANTS_SKINS::FEET) return pSwapableFeets;
  if (type == CONSTANTS_SKINS::BELT) return pSwapableBelts;
  return nullptr;
}

// A further box has to be listed here as well as in `BoxOf`; otherwise rendering does not hide it
// and `FullUpdateCB` does not clear it.
const std::vector<Ref<PContentBox<Skin>>> PActiveSkins::Boxes() const {
  return {pSwapableKimono, pSwapableGloves, pSwapableFeets, pSwapableBelts};
}
