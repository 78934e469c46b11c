/*
 * Makes and drives the cards of one set tile. The shared base goes through the set's items when it
 * is rendered and calls the virtual Create for each, which builds a card, applies the row's
 * switches and binds a tap command; the custom and swap rows replace that step to place a single
 * card and put a panel beside it. Later calls refresh the cards or rebind their taps by index, so
 * card and item must keep the same position. The set and the content box have to be given before
 * rendering, because Create reads both. The swap row also keeps one panel that compares its items
 * with an equipped one.
 */
#include "customization/views/content_box/card_rows.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "customization/views/content_box/card_commands.h"
#include "customization/views/content_box/card_extras.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

namespace {

/// Where a single card sits on the left of its tile.
constexpr float kSingleCardX = -327;
constexpr float kSingleCardY = -4;
constexpr float kSingleCardScale = 0.55f;
/// How many cards the default sets of the skins catalogue hold.
constexpr int kDefaultSetSize = 3;

}  // namespace

// Only the reference changes here: cards that are already built go on showing the items they were
// made with until they get a new model.
template <class Self, class T>
Self& ACBCardRow<Self, T>::SetSharedData(Ref<ItemCollection<T>> set) {
  collection = std::move(set);
  return this->mPrefab();
}

// A tap command takes the box when it is made, so a card that is already bound keeps the earlier
// one until its command is set again.
template <class Self, class T>
Self& ACBCardRow<Self, T>::SetContentBox(const Ref<IMStackable>& box) {
  contentBox = box;
  return this->mPrefab();
}

template <class Self, class T>
void ACBCardRow<Self, T>::RenderPipeline() {
  // Cards of an earlier render would otherwise stay in front and shift card i away from item i.
  elements.clear();
  Populate();
}

template <class Self, class T>
void ACBCardRow<Self, T>::Populate() {
  // A null card is stored too, which keeps the positions aligned: if the second of three items has
  // no card, index 2 still means the third item.
  for (const Ref<T>& item : Items()) elements.push_back(Create(item));
}

template <class Self, class T>
Ref<IMCollectable> ACBCardRow<Self, T>::Build(const Ref<MEntity>& parent, const Ref<T>& item) {
  // The tap is left to the caller, since the rows bind different commands.
  const Ref<IMCollectable> card = content_box::MakeCard(parent, item);
  if (!card) return nullptr;
  content_box::ApplySwitches(card, this->showAdditionalData, this->showLocked, this->showNew, this->showBackground);
  return card;
}

template <class Self, class T>
Ref<IMCollectable> ACBCardRow<Self, T>::Create(const Ref<T>& item) {
  // Each card has a node of its own, which the tile's grid places in the next cell.
  const Ref<IMCollectable> card = Build(MFactory::NULL_RECT(this->root), item);
  if (card) card->SetScriptedEvent(content_box::DefaultTap(card, item, Box()));
  return card;
}

template <class Self, class T>
void ACBCardRow<Self, T>::Update() {
  for (const Ref<IMCollectable>& card : elements) {
    // The list holds the cards as IMCollectable, so the refresh goes through their second
    // interface, which a card type used here must also implement.
    if (card) card.template To<IMUpdatable>()->Update();
  }
}

template <class Self, class T>
Self& ACBCardRow<Self, T>::SetUseScriptedEvent() {
  for (int i = 0; i < Size(); ++i) {
    // The item is read from the set's current list and not from the card, so one written by
    // SetItemModel is the one used. If the list has become shorter than the row, at() throws.
    if (elements[i]) elements[i]->SetScriptedEvent(content_box::ItemUse(Items().at(i), Box(), -1));
  }
  return this->mPrefab();
}

// The row argument is only passed on to the command; i alone picks the card and its item.
template <class Self, class T>
void ACBCardRow<Self, T>::SetAbilitiesScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground) {
  for (int i = 0; i < Size(); ++i) {
    if (elements[i]) {
      elements[i]->SetScriptedEvent(content_box::AbilityChosen(row, Items().at(i), Box(), equipBackground));
    }
  }
}

template <class Self, class T>
void ACBCardRow<Self, T>::SetAbilitiesInfoScriptedEvent() {
  for (int i = 0; i < Size(); ++i) {
    if (elements[i]) elements[i]->SetScriptedEvent(content_box::ItemInfo(Items().at(i), Box()));
  }
}

// The cards share the one event object, which takes the place of their own commands.
template <class Self, class T>
void ACBCardRow<Self, T>::OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall) {
  for (const Ref<IMCollectable>& card : elements) {
    if (card) card->SetScriptedEvent(eventToCall);
  }
}

// Null has two meanings: the row is past the end, or no card could be made for that item. With
// three cards, 2 gives the third, 3 gives null and -1 throws.
template <class Self, class T>
Ref<IMCollectable> ACBCardRow<Self, T>::GetElement(int row) const {
  if (row < 0) throw std::out_of_range("A card row has no card " + std::to_string(row));
  return row < Size() ? elements[row] : nullptr;
}

/// Binds the character-equip command on every card of a row.
static void BindCharacterEquip(const std::vector<Ref<IMCollectable>>& cards, const Ref<IMStackable>& box) {
  for (const Ref<IMCollectable>& card : cards) {
    // The character comes from the card's own data, as this helper is given no list of items.
    if (card) card->SetScriptedEvent(content_box::CharacterEquip(card->GetSharedData().To<Character>(), box));
  }
}

// The set kind.

template <class T>
Ref<IMCollectable> PCBSetElementContainer<T>::GetElement(int row) const {
  return ACBCardRow<PCBSetElementContainer<T>, T>::GetElement(row);
}

template <class T>
void PCBSetElementContainer<T>::LockAll() {
  SetLockedFirstThree(true);
}

template <class T>
void PCBSetElementContainer<T>::UnlockAll() {
  SetLockedFirstThree(false);
}

template <class T>
void PCBSetElementContainer<T>::SetLockedFirstThree(bool locked) {
  // A short set is refused before anything changes.
  if (this->Items().size() < kDefaultSetSize || this->Size() < kDefaultSetSize) {
    throw std::out_of_range("Only a set of three can be locked or unlocked whole");
  }
  for (int i = 0; i < kDefaultSetSize; ++i) {
    const Ref<T>& item = this->Items()[i];
    // The item changes first, so that the refresh and the new command below both work from the new
    // state.
    item->setLocked(locked);
    const Ref<IMCollectable>& card = this->elements[i];
    // An item without a card has still had its lock changed by now.
    if (!card) continue;
    card.template To<IMUpdatable>()->Update();
    card->SetScriptedEvent(content_box::DefaultTap(card, item, this->Box()));
  }
}

// The custom kind.

template <class T>
Ref<IMCollectable> PCBSetElementContainerCustom<T>::Create(const Ref<T>& item) {
  // The card is built on the card layer itself, so placing it moves the layer, and its side panel with it.
  const Ref<MEntity> layer = this->root;
  // The layer belongs to the tile, so its name is put back after the card has been built on it.
  const std::string layerName = layer->GetName();
  const Ref<IMCollectable> card = this->Build(layer, item);
  layer->SetName(layerName);
  // Items of other kinds get neither a position nor a panel here, and their layer stays where the
  // tile put it.
  if (item->isCharacter()) {
    layer->SetPosition(kSingleCardX, kSingleCardY).SetScale(kSingleCardScale);
    New<PCBCustomAdditionalDataCharacter>(layer)->SetSharedData(item).Render();
  } else if (item->isElixir()) {
    layer->SetPosition(-319, -26).SetScale(kSingleCardScale);
    // Only the elixir's panel is kept for Update, as its daily line can change; the character's
    // panel has no update of its own.
    updatables.push_back(New<PCBCustomAdditionalDataElixir>(layer)->SetSharedData(item).Render());
  }
  if (card) card->SetScriptedEvent(content_box::DefaultTap(card, item, this->Box()));
  return card;
}

template <class T>
void PCBSetElementContainerCustom<T>::Update() {
  ACBCardRow<PCBSetElementContainerCustom<T>, T>::Update();
  for (const Ref<IMUpdatable>& panel : updatables) panel->Update();
}

template <class T>
void PCBSetElementContainerCustom<T>::SetCharacterScriptedEvent() {
  BindCharacterEquip(this->elements, this->Box());
}

// The swap kind.

template <class T>
Ref<IMCollectable> PCBSetElementContainerSwap<T>::Create(const Ref<T>& item) {
  // The card gets a canvas of its own, so its position and scale do not reach the panels, which
  // hang from the row's root.
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(this->root)->AddRaycaster();
  const Ref<IMCollectable> card = this->Build(holder, item);
  holder->SetName("pItem");
  // An elixir returns before the comparison, and its command is given no box.
  if (item->isElixir()) {
    holder->SetPosition(kSingleCardX, kSingleCardY).SetScale(0.6f);
    updatables.push_back(New<PCBCustomAdditionalDataElixir>(this->root)->SetSharedData(item).Render());
    if (card) card->SetScriptedEvent(content_box::ItemInfo(item, nullptr));
    return card;
  }
  holder->SetPosition(kSingleCardX, kSingleCardY).SetScale(kSingleCardScale);
  if (item->isCharacter()) {
    New<PCBCustomAdditionalDataCharacter>(this->root)->SetSharedData(item).Render().HidDescription();
  }
  // Does nothing while no equipped item is known; the panel then comes with SetSwapableItem or
  // BuildStatsAhead.
  PopulateStats(item);
  if (card) card->SetScriptedEvent(content_box::DefaultTap(card, item, this->Box()));
  return card;
}

template <class T>
void PCBSetElementContainerSwap<T>::Update() {
  ACBCardRow<PCBSetElementContainerSwap<T>, T>::Update();
  for (const Ref<IMUpdatable>& panel : updatables) panel->Update();
  // The items share one panel, so in a row of several the last comparison is the one that stays.
  for (const Ref<T>& item : this->Items()) PopulateStats(item);
}

template <class T>
void PCBSetElementContainerSwap<T>::SetCharacterScriptedEvent() {
  BindCharacterEquip(this->elements, this->Box());
}

// With null, an existing panel is left as it stands, because PopulateStats returns at once.
template <class T>
void PCBSetElementContainerSwap<T>::SetSwapableItem(const Ref<Item>& item) {
  itemToSwap = item;
  Update();
}

template <class T>
void PCBSetElementContainerSwap<T>::PopulateStats(const Ref<Item>& item) {
  if (!itemToSwap) return;
  if (itemStats) {
    // The equipped item goes first, since a difference is the second item's stat less the first's:
    // 5 fire equipped against 7 on the card shows +2.
    itemStats->SetSharedData(itemToSwap, item).Update();
    // A panel built ahead shows from its first binding on, as one built then would.
    if (std::exchange(statsAhead, false)) itemStats->Root()->Enable();
    return;
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(this->root)->SetName("swapableStats");
  itemStats = New<PCBSwapableItemStats>(canvas);
  itemStats->SetSharedData(itemToSwap, item).Render().SetPosition(204, -27);
  // Drawn at once, so that a new panel does not claim that every piece is worn by the placeholder portrait.
  itemStats->Update();
}

template <class T>
bool PCBSetElementContainerSwap<T>::BuildStatsAhead() {
  // A row gets its panel at its first comparison, for its first item; a row without items never does.
  if (itemStats || itemToSwap || this->Items().empty()) return false;
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(this->root)->SetName("swapableStats");
  // Switched off before the panel is made, so that no unbound figures appear.
  canvas->Disable();
  itemStats = New<PCBSwapableItemStats>(canvas);
  // Its lines are written when it is bound, so their first figures do not matter.
  itemStats->Render().SetPosition(204, -27);
  // Tells PopulateStats to enable the canvas at the first binding.
  statsAhead = true;
  return true;
}

// Changes the list only. The card keeps its model, so the caller has to set that separately, as
// the content box does for a swap tile.
template <class T>
void PCBSetElementContainerSwap<T>::SetItemModel(int row, const Ref<T>& item) {
  if (row < 0) throw std::out_of_range("A card row has no item " + std::to_string(row));
  std::vector<Ref<T>>& items = this->collection->getCollection();
  if (row < int(items.size())) items[row] = item;
}

// The member definitions are in this source file, so each item type that other code uses must be
// instantiated here; a type without its line fails at link time.
#define QUILLMAR_CARD_ROWS(T)                                    \
  template class ACBCardRow<PCBSetElementContainer<T>, T>;       \
  template class ACBCardRow<PCBSetElementContainerBar<T>, T>;    \
  template class ACBCardRow<PCBSetElementContainerCustom<T>, T>; \
  template class ACBCardRow<PCBSetElementContainerSwap<T>, T>;   \
  template class PCBSetElementContainer<T>;                      \
  template class PCBSetElementContainerBar<T>;                   \
  template class PCBSetElementContainerCustom<T>;                \
  template class PCBSetElementContainerSwap<T>;

QUILLMAR_CARD_ROWS(Ability)
QUILLMAR_CARD_ROWS(Character)
QUILLMAR_CARD_ROWS(Elixir)
QUILLMAR_CARD_ROWS(Skin)
