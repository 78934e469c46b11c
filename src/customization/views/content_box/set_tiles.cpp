/*
 * Builds the frame, card layer, texts and card row of a set tile, then passes commands and
 * refreshes on to that row. RenderPipeline asks the kind for its layout through virtual hooks, so
 * the four kinds differ only in small overrides. The set and the box must be given before
 * rendering, and the command setters work only after it, since the row does not exist until then.
 * Hiding and showing go through the frame, under which all the rest is built.
 */
#include "customization/views/content_box/set_tiles.h"

#include <stdexcept>

#include "customization/model/set.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

namespace {

/// The frame's size, which is also the tile's room in its section.
constexpr float kTileWidth = 940;
constexpr float kTileHeight = 400;
/// What the skins catalogue's default sets show once locked or unlocked whole.
constexpr const char* kLockedCount = "0/3";
constexpr const char* kUnlockedCount = "3/3";

}  // namespace

template <class Self, class T, class SetType, class Row>
Self& ACBSetTile<Self, T, SetType, Row>::SetSharedData(Ref<SetType> set) {
  // Nothing is redrawn here: the new set's id and count reach the texts at the next Update.
  collection = std::move(set);
  return this->mPrefab();
}

template <class Self, class T, class SetType, class Row>
Self& ACBSetTile<Self, T, SetType, Row>::SetContentBox(const Ref<IMStackable>& box) {
  // Held weakly, so the tile does not own its box; each use below locks it again.
  contentBox = box;
  return this->mPrefab();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::RenderPipeline() {
  // The frame comes first because the card layer and the texts are parented to it, which lets one
  // Enable or Disable switch the whole tile.
  background = MFactory::CreateMImage(this->root, MSpriteCache::Get("Customization_Popup_Tile"), "contaner", 0, 0, 1);
  background->RemoveMaterial()
      .AddLayoutElement(/*ignoreLayout=*/false)
      .SetLayoutElementMinSize(kTileWidth, kTileHeight);

  // The layer's place and scale come from the kind. In a grid, a cell of 512 at scale 0.55 comes
  // to 281.6, so three take 844.8 of the frame's 940 before the gaps.
  const Layer layer = CardLayer();
  content = MFactory::NULL_WORLD(background)->AddRaycaster().SetName("setItems");
  if (layer.grid) content->AddGridLayout().SetGridLayoutParams(512, 512, 65, 3);
  content->SetScale(layer.scale).SetPosition(layer.x, layer.y);

  const Count place = CountPlace();
  // The text is built even for kinds that do not show it, because WriteCount, LockAll and
  // UnlockAll write to it without a check.
  countOf = MFactory::CreateMText(background, CountText(), "countOff", place.x, place.y, place.fontSize);
  if (place.alignRight) countOf->SetAlignment(Anchor::MiddleRight);
  if (place.removeMaterial) countOf->RemoveMaterial();
  // Decided once, at render. A later set changes the words through WriteCount but not whether they
  // are visible.
  ShowsCount() ? countOf->Enable() : countOf->Disable();

  name = MFactory::CreateMText(background, collection->getId(), "name", -210, 159, 40)->RemoveMaterial();
  // Runs once the frame exists and before the row, so an override may use the background and the
  // set but not the elements.
  BuildExtras();

  // The row takes the four switches, the set and the box before its own Render, so switches
  // changed on the tile afterwards do not reach it from here.
  elements = New<Row>(content);
  elements->ShowAdditionalData(this->showAdditionalData)
      .ShowLocked(this->showLocked)
      .ShowNew(this->showNew)
      .ShowBackground(this->showBackground)
      .SetSharedData(collection)
      .SetContentBox(contentBox.Lock())
      .Render();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::Update() {
  this->CheckState();
  // Goes through CountText, so a kind that overrides it, as the swap kind does with an empty text,
  // keeps its own wording on refresh.
  WriteCount();
  name->SetText(collection->getId());
  UpdateExtras();
  elements->Update();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::WriteCount() {
  countOf->SetText(CountText());
}

template <class Self, class T, class SetType, class Row>
Self& ACBSetTile<Self, T, SetType, Row>::SetUseScriptedEvent() {
  // The box is handed over again before the commands are made, so they use the tile's current box
  // even if it was set after rendering.
  elements->SetContentBox(contentBox.Lock()).SetUseScriptedEvent();
  return this->mPrefab();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::SetAbilitiesScriptedEvent(int row,
                                                                  const Ref<PEquipBackground>& equipBackground) {
  elements->SetContentBox(contentBox.Lock()).SetAbilitiesScriptedEvent(row, equipBackground);
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::SetAbilitiesInfoScriptedEvent() {
  elements->SetContentBox(contentBox.Lock()).SetAbilitiesInfoScriptedEvent();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall) {
  // No box is passed on here, as the event arrives ready made.
  elements->OverrideScriptedEvent(eventToCall);
}

template <class Self, class T, class SetType, class Row>
Ref<IMCollectable> ACBSetTile<Self, T, SetType, Row>::GetItem(int row) const {
  this->CheckState();
  return elements->GetElement(row);
}

template <class Self, class T, class SetType, class Row>
bool ACBSetTile<Self, T, SetType, Row>::IsOn() const {
  return background->IsActive();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::OnToggleOff() {
  background->Disable();
}

template <class Self, class T, class SetType, class Row>
void ACBSetTile<Self, T, SetType, Row>::OnToggleOn() {
  background->Enable();
}

// The set kind.

template <class T>
auto PCBSetElement<T>::CardLayer() const -> typename PCBSetElement::Layer {
  return {.grid = true, .scale = 0.55f, .x = 0, .y = -4};
}

template <class T>
auto PCBSetElement<T>::CountPlace() const -> typename PCBSetElement::Count {
  return {.x = 395, .y = 140, .fontSize = 70, .alignRight = false, .removeMaterial = true};
}

template <class T>
void PCBSetElement<T>::LockAll() {
  this->CheckState();
  // The row goes first, so when it throws the count still reads as before.
  this->elements->LockAll();  // throws for a short set before anything is written
  // This fixed text lasts until the next Update, which writes the set's own count over it.
  this->countOf->SetText(kLockedCount);
}

template <class T>
void PCBSetElement<T>::UnlockAll() {
  this->CheckState();
  // Same order as in LockAll: a throw from the row leaves the count untouched.
  this->elements->UnlockAll();
  this->countOf->SetText(kUnlockedCount);
}

// The bar kind.

template <class T>
auto PCBSetElementBar<T>::CardLayer() const -> typename PCBSetElementBar::Layer {
  return {.grid = true, .scale = 0.55f, .x = 0, .y = -4};
}

template <class T>
auto PCBSetElementBar<T>::CountPlace() const -> typename PCBSetElementBar::Count {
  return {.x = 395, .y = 140, .fontSize = 70, .alignRight = false, .removeMaterial = true};
}

template <class T>
void PCBSetElementBar<T>::BuildExtras() {
  // Created empty and filled by UpdateExtras, so the wording is kept in one place for both
  // building and refreshing.
  cards = MFactory::CreateMText(this->background, "", "cards", -87, 150, 70)->SetAlignment(Anchor::MiddleRight);
  UpdateExtras();
  cards->Disable();
}

template <class T>
void PCBSetElementBar<T>::UpdateExtras() {
  // Called by every Update of the tile as well, so the number follows the set even while the text
  // is disabled.
  cards->SetText("cards: " + std::to_string(this->collection->getCards()));
}

// The custom kind.

template <class T>
auto PCBSetElementCustom<T>::CardLayer() const -> typename PCBSetElementCustom::Layer {
  return {.grid = false, .scale = 1, .x = 0, .y = 0};
}

template <class T>
auto PCBSetElementCustom<T>::CountPlace() const -> typename PCBSetElementCustom::Count {
  return {.x = 32, .y = 100, .fontSize = 42, .alignRight = true, .removeMaterial = true};
}

template <class T>
bool PCBSetElementCustom<T>::ShowsCount() const {
  // A count of "x5" is shown and one of "2/3" is not. An empty count also passes, leaving an
  // enabled text with nothing in it.
  const std::string& count = this->collection->getCountOf();
  return count.empty() || count.starts_with('x');
}

template <class T>
void PCBSetElementCustom<T>::SetCharacterScriptedEvent() {
  this->CheckState();
  // The row makes the command with the box it already holds; this call does not hand it a new one.
  this->elements->SetCharacterScriptedEvent();
}

// The swap kind.

template <class T>
auto PCBSetElementSwap<T>::CardLayer() const -> typename PCBSetElementSwap::Layer {
  return {.grid = false, .scale = 1, .x = 0, .y = 0};
}

template <class T>
auto PCBSetElementSwap<T>::CountPlace() const -> typename PCBSetElementSwap::Count {
  return {.x = 69, .y = 92, .fontSize = 70, .alignRight = true, .removeMaterial = false};
}

template <class T>
void PCBSetElementSwap<T>::SetCharacterScriptedEvent() {
  this->CheckState();
  this->elements->SetCharacterScriptedEvent();
}

template <class T>
void PCBSetElementSwap<T>::SetItemModel(int row, const Ref<T>& item) {
  this->CheckState();
  // Only the row is told of the item. The name text still comes from the id of the tile's own set.
  this->elements->SetItemModel(row, item);
}

template <class T>
void PCBSetElementSwap<T>::SetSwapableItem(const Ref<Item>& item) {
  this->CheckState();
  // The row does the comparing. Whether the revealer passes over this tile is a separate flag, set
  // through SetShouldSkip.
  this->elements->SetSwapableItem(item);
}

template <class T>
bool PCBSetElementSwap<T>::BuildStatsAhead() {
  // The row's answer is returned as it is, so that a section can go through its tiles and stop at
  // the first that had a panel to build.
  return this->elements->BuildStatsAhead();
}

// The template bodies live in this source file, so other files can link only to the types listed
// here. The shared base is named for each kind because instantiating a derived class explicitly
// does not do the same for the members of its base.
#define QUILLMAR_SET_TILES(T)                                                                    \
  template class ACBSetTile<PCBSetElement<T>, T, Set<T>, PCBSetElementContainer<T>>;             \
  template class ACBSetTile<PCBSetElementBar<T>, T, SetBar<T>, PCBSetElementContainerBar<T>>;    \
  template class ACBSetTile<PCBSetElementCustom<T>, T, Set<T>, PCBSetElementContainerCustom<T>>; \
  template class ACBSetTile<PCBSetElementSwap<T>, T, Set<T>, PCBSetElementContainerSwap<T>>;     \
  template class PCBSetElement<T>;                                                               \
  template class PCBSetElementBar<T>;                                                            \
  template class PCBSetElementCustom<T>;                                                         \
  template class PCBSetElementSwap<T>;

// A further item type needs its own line here, with its full definition included above.
QUILLMAR_SET_TILES(Ability)
QUILLMAR_SET_TILES(Character)
QUILLMAR_SET_TILES(Elixir)
QUILLMAR_SET_TILES(Skin)
