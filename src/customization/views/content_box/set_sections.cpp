/*
 * Builds one tile for each set of a section's model and keeps the tiles in setElements, which the
 * later operations walk or index. The model and the box are handed over first, then RenderPipeline
 * makes the section node, and Populate fills it, whole or a range at a time. Commands and swap
 * marks are passed on to the tiles that exist at the time of the call. The swap kind also works
 * out from its model and the player whether its tiles are to be skipped.
 */
#include "customization/views/content_box/set_sections.h"

#include <algorithm>
#include <stdexcept>

#include "customization/model/set_section.h"
#include "customization/views/content_box/card_commands.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

template <class Self, class T, class Model, class Tile>
Self& ACBSetSectionHolder<Self, T, Model, Tile>::SetSharedData(Ref<Model> model) {
  collection = std::move(model);
  return this->mPrefab();
}

// Only stores the box; tiles already made receive it with the next Update or command.
template <class Self, class T, class Model, class Tile>
Self& ACBSetSectionHolder<Self, T, Model, Tile>::SetContentBox(const Ref<IMStackable>& box) {
  contentBox = box;
  return this->mPrefab();
}

template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::RenderPipeline() {
  section = content_box::StackOn(this->root);
  section->SetVerticalLayoutParams(Anchor::MiddleCenter, 0).SetVerticalLayoutConstraints(false, false);
  // A fresh section node has no tiles, so positions start again from zero.
  setElements.clear();
}

template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::Populate(const Ref<MScrollView>& scrollView) {
  this->CheckState();
  Populate(scrollView, 0, collection->size());
}

// Appends the tiles of a range of sets, so calls with successive ranges build a section bit by
// bit. Limiting count to the model's size first keeps a huge count from overflowing the sum: with
// 5 sets, first 3 and the largest int, end is min(5, 3 + 5) = 5, and sets 3 and 4 are made.
template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::Populate(const Ref<MScrollView>& scrollView, int first, int count) {
  this->CheckState();
  const int end = std::min(collection->size(), first + std::min(count, collection->size()));
  for (int index = std::max(first, 0); index < end; ++index) {
    const Ref<Tile> tile = CreateSetElement(collection->get(index));
    // GetSet counts in this order, so a position matches the model's index only when ranges are
    // added from 0 without gaps or repeats.
    setElements.push_back(tile);
    scrollView->AddScrollElement(tile);
  }
}

template <class Self, class T, class Model, class Tile>
Ref<Tile> ACBSetSectionHolder<Self, T, Model, Tile>::CreateSetElement(const Ref<SetType>& set) {
  const Ref<Tile> tile = New<Tile>(section);
  tile->SetSharedData(set)
      .ShowAdditionalData(this->showAdditionalData)
      .ShowLocked(this->showLocked)
      .ShowNew(this->showNew)
      .ShowBackground(this->showBackground);
  tile->SetContentBox(Box()).Render().SetSetColor(set->getSetColor());
  return tile;
}

template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::Update() {
  for (const Ref<Tile>& tile : setElements) {
    tile->SetContentBox(Box());
    tile->Update();
  }
}

// Reaches the tiles made so far; a set populated afterwards is not covered by this call.
template <class Self, class T, class Model, class Tile>
Self& ACBSetSectionHolder<Self, T, Model, Tile>::SetUseScriptedEvent() {
  for (const Ref<Tile>& tile : setElements) tile->SetContentBox(Box()).SetUseScriptedEvent();
  return this->mPrefab();
}

template <class Self, class T, class Model, class Tile>
Self& ACBSetSectionHolder<Self, T, Model, Tile>::SetAbilitiesCBScriptedEvent(
    int row, const Ref<PEquipBackground>& equipBackground) {
  for (const Ref<Tile>& tile : setElements) tile->SetContentBox(Box()).SetAbilitiesScriptedEvent(row, equipBackground);
  return this->mPrefab();
}

template <class Self, class T, class Model, class Tile>
Self& ACBSetSectionHolder<Self, T, Model, Tile>::SetAbilitiesInfoCBScriptedEvent() {
  for (const Ref<Tile>& tile : setElements) tile->SetContentBox(Box()).SetAbilitiesInfoScriptedEvent();
  return this->mPrefab();
}

template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall) {
  for (const Ref<Tile>& tile : setElements) tile->OverrideScriptedEvent(eventToCall);
}

// The reference points into setElements, so copy it before anything that adds tiles or renders
// again.
template <class Self, class T, class Model, class Tile>
const Ref<Tile>& ACBSetSectionHolder<Self, T, Model, Tile>::GetSet(int poolIndex) const {
  if (poolIndex < 0 || poolIndex >= Size()) {
    throw std::out_of_range("A section of " + std::to_string(Size()) + " sets has no set " + std::to_string(poolIndex));
  }
  return setElements[poolIndex];
}

template <class Self, class T, class Model, class Tile>
void ACBSetSectionHolder<Self, T, Model, Tile>::DestroySection() {
  // The section is null until RenderPipeline has run, and then there is nothing to destroy.
  if (section) section->Destroy();
}

// Switches the section node alone; the tiles stay in setElements, so Show needs no rebuilding.
template <class T>
PCBSetSectionBar<T>& PCBSetSectionBar<T>::Hide() {
  this->CheckState();
  this->section->Disable();
  return *this;
}

template <class T>
PCBSetSectionBar<T>& PCBSetSectionBar<T>::Show() {
  this->CheckState();
  this->section->Enable();
  return *this;
}

template <class T>
void PCBSetSectionCustom<T>::SetCharacterScriptedEvent() {
  for (const Ref<PCBSetElementCustom<T>>& tile : this->setElements) tile->SetCharacterScriptedEvent();
}

template <class T>
void PCBSetSectionSwap<T>::SetCharacterScriptedEvent() {
  for (const Ref<PCBSetElementSwap<T>>& tile : this->setElements) tile->SetCharacterScriptedEvent();
}

// Works out the mark from the whole model, including sets that have no tile yet, then gives every
// tile the same one. Each call starts from false, so a new item can also lift an earlier mark.
template <class T>
void PCBSetSectionSwap<T>::SetSwapableItem(const Ref<Item>& item) {
  // One mark for the whole section: its sets hold a single owned item.
  bool mark = false;
  for (const Ref<Set<T>>& set : *this->collection) {
    for (const Ref<T>& candidate : *set) {
      // For a character with id 7 and candidates 4, 7 and 9, the second one sets the mark, and it
      // stays set for the rest.
      if (item->isCharacter() || item->isSkin()) mark = mark || candidate->getId() == item->getId();
      // For an ability the item's own id plays no part: one candidate among the player's active
      // abilities is enough.
      if (item->isAbility()) mark = mark || MDomainCache::player->hasActiveAbilityFullId(candidate->getId());
    }
  }
  for (const Ref<PCBSetElementSwap<T>>& tile : this->setElements) {
    tile->SetSwapableItem(item);
    tile->SetShouldSkip(mark);
  }
}

// Stops at the first tile that built a panel, so a call builds at most one and the work can be
// spread over frames. False means that no tile had one left to build.
template <class T>
bool PCBSetSectionSwap<T>::BuildStatsAhead() {
  for (const Ref<PCBSetElementSwap<T>>& tile : this->setElements) {
    if (tile->BuildStatsAhead()) return true;
  }
  return false;
}

// The template bodies live in this file, so each card type must be instantiated here or its users
// fail to link. The base holder is listed for each kind because instantiating a derived class does
// not instantiate its base's members.
#define QUILLMAR_SET_SECTIONS(T)                                                                        \
  template class ACBSetSectionHolder<PCBSetSection<T>, T, SetSection<T>, PCBSetElement<T>>;             \
  template class ACBSetSectionHolder<PCBSetSectionBar<T>, T, SetSectionBar<T>, PCBSetElementBar<T>>;    \
  template class ACBSetSectionHolder<PCBSetSectionCustom<T>, T, SetSection<T>, PCBSetElementCustom<T>>; \
  template class ACBSetSectionHolder<PCBSetSectionSwap<T>, T, SetSection<T>, PCBSetElementSwap<T>>;     \
  template class PCBSetSection<T>;                                                                      \
  template class PCBSetSectionBar<T>;                                                                   \
  template class PCBSetSectionCustom<T>;                                                                \
  template class PCBSetSectionSwap<T>;

QUILLMAR_SET_SECTIONS(Ability)
QUILLMAR_SET_SECTIONS(Character)
QUILLMAR_SET_SECTIONS(Elixir)
QUILLMAR_SET_SECTIONS(Skin)
