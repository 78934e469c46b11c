/*
 * Builds the catalogue tabs with their boxes and badges, fills the boxes with cards and refreshes
 * them when items change. RenderPipeline either fills everything at once or, with
 * fillCataloguesLater set beforehand, leaves it to repeated calls of FillSets. The cursor of
 * nextCatalogue, nextSection and nextSet records how far that has come, and swapableLeft tells
 * whether the fifth box is still waiting. WorkLeft prices the rest from the same state, so the
 * cursor, the order of catalogues and the counting helpers must agree. The update methods redraw a
 * box, set its badge from the domain cache and pass the change on to the main overlay.
 */
#include "customization/views/cb_chooser.h"

#include <algorithm>
#include <utility>

#include "app/scenes/main_overlay.h"
#include "customization/commands/content_box_commands.h"
#include "customization/model/set_sections.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/notification_badge.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
#include "shop/model/elixir.h"

namespace {

constexpr float kTabScale = 1.01f;
constexpr float kBadgeScale = 1.2f;
constexpr float kBoxX = -29;
constexpr float kBoxY = 747;

// The overlay is asked for only once it is built, so the chooser can also be updated without one.
void RefreshNavbarBadge() {
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().UpdateNotification();
}

}  // namespace

void PCBChooser::RenderPipeline() {
  elixirCB = MakeTab("elixirCB", "Customization_Icon_Elixir", -460, 229);
  characterCB = MakeTab("characterCB", "Customization_Icon_Karatekas", -261.9f, 255);
  abilityCB = MakeTab("abilityCB", "Customization_Icon_Abilities", -32.3f, 263);
  equipmentCB = MakeTab("equipmentCB", "Customization_Icon_Equipment", 197, 255);
  // This is a plain image and not a button from MakeTab, so it gets no box, badge or open command
  // here.
  presetsCB =
      MFactory::CreateMImage(root, MSpriteCache::Get("Customization_Icon_Presets"), "presetsCB", 396, 229, kTabScale);

  // The boxes must exist before the badges below, because Badge hands each tab's box to the
  // command that opens it.
  pcbAbility = MakeBox<Ability>("ContentBoxAbility", 240);
  pcbSkin = MakeBox<Skin>("ContentBoxSkin", 270);
  pcbElixir = MakeBox<Elixir>("ContentBoxElixir", 240);
  pcbCharacter = MakeBox<Character>("ContentBoxCharacter", 240);
  // When filling is put off, the cursor stays at its zeros, and the first FillSets starts with the
  // first set of the abilities.
  if (!fillCataloguesLater) FillCatalogues();
  pcbAbility->Hide().SetHighlighBtn(abilityCB);
  pcbSkin->Hide().SetHighlighBtn(equipmentCB);
  pcbElixir->Hide().SetHighlighBtn(elixirCB);
  pcbCharacter->Hide().SetHighlighBtn(characterCB);

  abilityCBNotification = Badge(abilityCB, pcbAbility, MDomainCache::myAbilities->numberOfNew(), Vec2(89, -37), "a");
  equipmentCBNotification = Badge(equipmentCB, pcbSkin, MDomainCache::mySkins->numberOfNew(), Vec2(75, -37), "s");
  elixirCBNotification = Badge(elixirCB, pcbElixir, MDomainCache::myElixirs->numberOfNew(), Vec2(61, -36), "e");
  characterCBNotification =
      Badge(characterCB, pcbCharacter, MDomainCache::myCharacters->numberOfNew(), Vec2(94, -32), "c");

  // These are the steps of MakeBox, repeated by hand because this box sits at y 746 instead of
  // 747. It has no tab, so no button is given to it for highlighting.
  const Ref<MCanvas> swapCanvas = MFactory::NULL_WORLD(root)->OverrideSorting(2);
  swapCanvas->SetName("ContentBox swapablecharacters");
  pSwapableCharacters = New<PContentBox<Character>>(swapCanvas);
  pSwapableCharacters->Render().SetPosition(kBoxX, kBoxY - 1);
  pSwapableCharacters->EnableHider(240);
  const Ref<SetSections<Character>> swapable =
      MDomainAccess::Instance().getSwapableCharacters(MDomainCache::myCharacters);
  // The list is fetched at render time in both cases. Put off, it is kept in swapableToFill until
  // FillSets reaches it or FullUpdateCB drops it.
  if (fillCataloguesLater) {
    swapableLeft = true;
    swapableToFill = swapable;
  } else {
    FillSwapableCharacters(swapable);
  }
  pSwapableCharacters->Hide();
}

Ref<MButton> PCBChooser::MakeTab(const char* name, const char* sprite, float x, float y) {
  const Ref<MButton> tab = MFactory::CreateMButton(root, MSpriteCache::Get(sprite), name, nullptr, x, y, kTabScale);
  // The selection clip is only registered here and must not start by itself, as no tab is selected
  // yet.
  tab->EnableAnimations().Animations().AddPreMadeAnimation("contentBox/cbBtnSelected").PlayAutomatically(false);
  tab->ActivateToggable();
  return tab;
}

// The template can be defined in this source file because it is private and RenderPipeline, its
// only caller, is here too. Each box gets a canvas of its own under the root.
template <class T>
Ref<PContentBox<T>> PCBChooser::MakeBox(const char* name, float treshold) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->OverrideSorting(2);
  canvas->SetName(name);
  const Ref<PContentBox<T>> box = New<PContentBox<T>>(canvas);
  box->Render().SetPosition(kBoxX, kBoxY);
  box->EnableHider(treshold);
  return box;
}

Ref<PCBNotification> PCBChooser::Badge(const Ref<MButton>& tab, const Ref<IMStackable>& box, int count, Vec2 at,
                                       const char* domain) {
  // The badge hangs under its tab, and the tab's command holds it together with the box. The
  // caller must keep the returned reference, since the later updates set the count through it.
  const Ref<PCBNotification> badge = New<PCBNotification>(MFactory::NULL_WORLD(tab));
  badge->Render().UpdateNotification(count).SetPosition(at).SetName("Notification").SetScale(kBadgeScale);
  tab->AddScriptedEvent(New<EVENT_CONTENTBOX_OPEN>(box, badge, domain));
  return badge;
}

namespace {

/// Moves, characters, equipment and elixirs, in the order in which they are filled.
constexpr int kCatalogues = 4;

}  // namespace

void PCBChooser::FillCatalogues() {
  // Whole sections, in the order in which `FillSets` adds their sets.
  pcbAbility->AddSections(MDomainCache::allAbilities, true, true, true, false).AddDummySectionFix();
  pcbCharacter->AddSectionsCustom(MDomainCache::allCharacters, true, true, true, false).AddDummySectionFix();
  pcbSkin->AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  pcbElixir->AddSectionsCustom(MDomainCache::allElixirs, false, false, false, false).AddDummySectionFix();
  // The cursor goes past the last catalogue, so HasWorkLeft and FillSets see nothing left of the
  // four. Without this, a full rebuild in the middle of a gradual fill would be followed by the
  // same sets again.
  nextCatalogue = kCatalogues;
  nextSection = nextSet = 0;
}

namespace {

/// Calls `act` with the catalogue, of its own type, and gives what it gives; `otherwise` for no such catalogue.
template <class Act>
int WithCatalogue(int catalogue, const Act& act, int otherwise = 0) {
  // The catalogues have different types, so act has to be a generic lambda that returns an int for
  // each of them. The case numbers are the cursor's values and must match the switch in FillSets.
  switch (catalogue) {
    case 0:
      return act(MDomainCache::allAbilities);
    case 1:
      return act(MDomainCache::allCharacters);
    case 2:
      return act(MDomainCache::allSkins);
    case 3:
      return act(MDomainCache::allElixirs);
    default:
      return otherwise;
  }
}

int SectionsOf(int catalogue) {
  return WithCatalogue(catalogue, [](const auto& sections) { return sections ? sections->size() : 0; });
}

/// The sets of a section, none for one that is empty or missing.
int SetsOf(int catalogue, int section) {
  return WithCatalogue(catalogue, [section](const auto& sections) {
    // The cursor can stand at section 0 of an empty catalogue, so the bounds are checked before
    // the section is fetched.
    if (!sections || section >= sections->size()) return 0;
    const auto& held = sections->get(section);
    return held && !held->isNull() ? held->size() : 0;
  });
}

/// What adding a section's sets from `firstSet` on costs, as `UnitsOf` counts it, for each section of a box's.
template <class Sections>
int UnitsOfAll(const Sections& sections) {
  int units = 0;
  // At least one round is made, so a missing or empty list still costs 1. A section with sets of 3
  // and 5 items costs 1 + 4 + 6 = 11.
  for (int section = 0; section < std::max(sections ? sections->size() : 0, 1); ++section) {
    units += 1;
    if (!sections || section >= sections->size()) continue;
    const auto& held = sections->get(section);
    if (!held || held->isNull()) continue;
    for (int set = 0; set < held->size(); ++set) units += 1 + held->get(set)->size();
  }
  return units;
}

/// What adding a section's sets from `firstSet` on costs, of the units of `WorkLeft`: the section's one comes with its
/// first set, and a section without sets is one.
int UnitsOf(int catalogue, int section, int firstSet) {
  return WithCatalogue(catalogue, [section, firstSet](const auto& sections) {
    // For sets of 3 and 5 items, starting at set 0 gives 1 + 4 + 6 = 11. Starting at set 1 gives
    // 6, as the section's own unit went with the first set.
    int units = firstSet == 0 ? 1 : 0;
    if (!sections || section >= sections->size()) return units;
    const auto& held = sections->get(section);
    if (!held || held->isNull()) return units;
    for (int set = firstSet; set < held->size(); ++set) units += 1 + held->get(set)->size();
    return units;
  });
}

}  // namespace

int PCBChooser::WorkLeft() const {
  int left = 0;
  for (int catalogue = nextCatalogue; catalogue < kCatalogues; ++catalogue) {
    // An empty or missing catalogue still takes one step of FillSets, which adds its spacer, so it
    // is counted as one section.
    const int sections = std::max(SectionsOf(catalogue), 1);
    // Only the catalogue under the cursor can be partly done, so it alone starts from nextSection
    // and nextSet. Those after it count in full, and those before it are finished.
    const bool current = catalogue == nextCatalogue;
    for (int section = current ? nextSection : 0; section < sections; ++section)
      left += UnitsOf(catalogue, section, current && section == nextSection ? nextSet : 0);
  }
  return left + (swapableLeft ? UnitsOfAll(swapableToFill) : 0);
}

bool PCBChooser::HasWorkLeft() const { return nextCatalogue < kCatalogues || swapableLeft; }

void PCBChooser::FillSets(int count) {
  while (count > 0 && nextCatalogue < kCatalogues) {
    const int catalogue = nextCatalogue;
    const int section = nextSection;
    const int set = nextSet;
    // The comparison is not an equality, so that a section without sets is done after one step.
    // Take a catalogue whose two sections hold 2 sets and none: set 0 moves to set 1, set 1 moves
    // to section 1, and the third step finishes the catalogue.
    const bool sectionDone = set + 1 >= SetsOf(catalogue, section);
    const bool last = sectionDone && section + 1 >= SectionsOf(catalogue);
    // Moved on first, so that a set whose adding fails is not tried again.
    if (!sectionDone) {
      ++nextSet;
    } else if (!last) {
      ++nextSection;
      nextSet = 0;
    } else {
      ++nextCatalogue;
      nextSection = nextSet = 0;
    }
    --count;
    // The switch goes by the saved position, since the cursor has already moved on. The four flags
    // of each call must equal those in FillCatalogues, or a gradual fill would differ from one
    // made at once.
    switch (catalogue) {
      case 0:
        pcbAbility->AddSets(MDomainCache::allAbilities, true, true, true, false, section, set, 1);
        if (last) pcbAbility->AddDummySectionFix();
        break;
      case 1:
        pcbCharacter->AddSetsCustom(MDomainCache::allCharacters, true, true, true, false, section, set, 1);
        if (last) pcbCharacter->AddDummySectionFix();
        break;
      case 2:
        pcbSkin->AddSets(MDomainCache::allSkins, true, true, true, false, section, set, 1);
        if (last) pcbSkin->AddDummySectionFix();
        break;
      // The loop's condition keeps the catalogue below 4, so this is number 3, the elixirs.
      default:
        pcbElixir->AddSetsCustom(MDomainCache::allElixirs, false, false, false, false, section, set, 1);
        if (last) pcbElixir->AddDummySectionFix();
        break;
    }
  }
  // The fifth box needs a step of its own: if the last set used up the count, it waits for the
  // next call. Any count left over after it is dropped.
  if (count > 0 && swapableLeft) {
    // The flag and the stored list are both cleared before the box is filled, so a failure here is
    // not tried again either.
    swapableLeft = false;
    FillSwapableCharacters(std::exchange(swapableToFill, nullptr));
  }
}

void PCBChooser::FillSwapableCharacters(const Ref<SetSections<Character>>& sections) {
  // The equip command is set after the sections are added, and once more in
  // OpenSwapableCharacterContentBox.
  pSwapableCharacters->AddSectionsSwap(sections, true, true, true, false).SetCharacterEquipScriptedEvent();
}

PCBChooser& PCBChooser::UpdateAbilityCB() {
  // The box is redrawn before its badge. UpdateAbilityNotification does the same work the other
  // way round, and the overlay comes last in both, after the badge is set.
  pcbAbility->Update();
  abilityCBNotification->UpdateNotification(MDomainCache::myAbilities->numberOfNotSeen());
  RefreshNavbarBadge();
  return *this;
}

PCBChooser& PCBChooser::UpdateCharacterCB() {
  pcbCharacter->Update();
  characterCBNotification->UpdateNotification(MDomainCache::myCharacters->numberOfNotSeen());
  RefreshNavbarBadge();
  return *this;
}

PCBChooser& PCBChooser::UpdateSkinCB() {
  pcbSkin->Update();
  equipmentCBNotification->UpdateNotification(MDomainCache::mySkins->numberOfNotSeen());
  RefreshNavbarBadge();
  return *this;
}

PCBChooser& PCBChooser::UpdateElixirCB() {
  pcbElixir->Update();
  elixirCBNotification->UpdateNotification(MDomainCache::myElixirs->numberOfNotSeen());
  RefreshNavbarBadge();
  return *this;
}

void PCBChooser::UpdateAbilityNotification() {
  abilityCBNotification->UpdateNotification(MDomainCache::myAbilities->numberOfNotSeen());
  pcbAbility->Update();
  RefreshNavbarBadge();
}

void PCBChooser::UpdateCharactersNotification() {
  characterCBNotification->UpdateNotification(MDomainCache::myCharacters->numberOfNotSeen());
  pcbCharacter->Update();
  RefreshNavbarBadge();
}

void PCBChooser::UpdateEquipmentNotification() {
  equipmentCBNotification->UpdateNotification(MDomainCache::mySkins->numberOfNotSeen());
  pcbSkin->Update();
  RefreshNavbarBadge();
}

void PCBChooser::UpdateElixirsNotification() {
  elixirCBNotification->UpdateNotification(MDomainCache::myElixirs->numberOfNotSeen());
  pcbElixir->Update();
  RefreshNavbarBadge();
}

// The item must not be null. One of no listed kind changes nothing, not even the overlay's badge.
void PCBChooser::UpdateNotifications(const Ref<Item>& item) {
  if (item->isAbility()) {
    UpdateAbilityNotification();
  } else if (item->isCharacter()) {
    UpdateCharactersNotification();
  } else if (item->isSkin()) {
    UpdateEquipmentNotification();
  } else if (item->isElixir()) {
    UpdateElixirsNotification();
  }
}

// The overlay is refreshed four times, once for each catalogue. The box of characters to change to
// is not redrawn here; FullUpdateCB rebuilds it.
void PCBChooser::Update() {
  UpdateAbilityCB();
  UpdateCharacterCB();
  UpdateSkinCB();
  UpdateElixirCB();
}

Ref<IMStackable> PCBChooser::OpenSwapableCharacterContentBox() {
  // The player's character is read at each call, because it may have changed since the box was
  // filled.
  pSwapableCharacters->SetSwapableItem(MDomainCache::player->getCharacter()).SetCharacterEquipScriptedEvent();
  return pSwapableCharacters;
}

void PCBChooser::FullUpdateCB() {
  // Each box is emptied before it is filled, as the fill methods only add sections and would
  // otherwise double them.
  pcbAbility->ClearSections();
  pcbCharacter->ClearSections();
  pcbSkin->ClearSections();
  pcbElixir->ClearSections();
  FillCatalogues();
  pSwapableCharacters->ClearSections();
  // A list still waiting for FillSets is dropped, since the box is filled right below from a newly
  // fetched one. Leaving the flag set would add the characters a second time.
  swapableLeft = false;
  swapableToFill = nullptr;
  FillSwapableCharacters(MDomainAccess::Instance().getSwapableCharacters(MDomainCache::myCharacters));
}

bool PCBChooser::IsCBClicked() const {
  // The four catalogue tabs are asked, but not the presets image, which is no button.
  return abilityCB->IsPressed() || equipmentCB->IsPressed() || elixirCB->IsPressed() || characterCB->IsPressed();
}

bool PCBChooser::IsSwappingCharacter() const { return pcbCharacter->IsActive(); }

PCBChooser& PCBChooser::FocusCharacterContent(int child) { return After(pcbCharacter->FocusContent(child)); }

PCBChooser& PCBChooser::DisableSingleCharacter(int section, int character) {
  return After(pcbCharacter->DisableSingleElement(section, character));
}
