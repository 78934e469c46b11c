/*
 * Fills a grid with one card for each item of a plain section and gives the cards their tap
 * commands. The section builds a stack, puts the grid in it and forwards nearly all calls to it.
 * The grid needs its model, box and switches first, then Render, then Populate, because cards are
 * created under the rendered content. Populate keeps cards and items at equal positions, which the
 * commands that look up an item by position rely on.
 */
#include "customization/views/content_box/simple_section.h"

#include <stdexcept>

#include "customization/model/simple_sections.h"
#include "customization/views/content_box/card_commands.h"
#include "framework/entities/scroll_content.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

// The grid.

template <class T>
PCBElements<T>& PCBElements<T>::SetSharedData(Ref<ItemCollection<T>> items) {
  collection = std::move(items);
  // Only the references are dropped here; the old cards go when the next Render destroys the grid
  // that holds them. The model must not be null, as its size is read at once.
  elements.clear();
  elements.reserve(collection->size());
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::SetContentBox(const Ref<IMStackable>& box) {
  contentBox = box;
  return *this;
}

template <class T>
void PCBElements<T>::RenderPipeline() {
  if (content) content->Destroy();  // a grid that is built again for a new model leaves no empty one behind
  // Since the content is new on each Render, layout changes made through the grid setters below
  // have to be made again afterwards.
  content = MFactory::CreateMSVContent(this->root, "Elements", Layout::GRID, /*destroyFitter=*/true, 0, 0);
  // Cells of 289 by 348 with gaps of 30 and 40 repeat every 319 across and 388 down. The left
  // padding of 70 puts the third column at 70 + 2 * 319 = 708 from the left edge.
  content->SetGridLayoutParams(289, 348, 30, 40, Anchor::MiddleLeft).SetGridPadding(70, 0, 0, 0);
}

template <class T>
void PCBElements<T>::Populate() {
  Populate(collection->size());
}

template <class T>
void PCBElements<T>::Populate(int limit) {
  // A limit of 5 with 3 items gives 3 cards, and a limit of zero or less gives none.
  const int count = std::min(limit, collection->size());
  // Cards are appended, so filling again calls for ClearItems or a new model first. An item
  // without a card still adds a null entry, which keeps later positions in step and is why the
  // loops below test each card.
  for (int i = 0; i < count; ++i) Add(Create(collection->get(i)));
}

template <class T>
void PCBElements<T>::Add(const Ref<IMCollectable>& card) {
  elements.push_back(card);
}

template <class T>
Ref<IMCollectable> PCBElements<T>::Create(const Ref<T>& item) {
  // Made without a command at first, because the catalogue's command needs the finished card
  // itself. An elixir keeps the info command that the other overload has set.
  const Ref<IMCollectable> card = Create(item, nullptr);
  if (card && !item->isElixir()) card->SetScriptedEvent(content_box::ElementBegin(card, item, Box()));
  return card;
}

template <class T>
Ref<IMCollectable> PCBElements<T>::Create(const Ref<T>& item, const Ref<AMScriptableEvent>& scriptableEvent) {
  this->CheckState();
  // Each card gets a holder of its own under the content, so the grid must have been rendered.
  const Ref<IMCollectable> card = content_box::MakeCard(MFactory::NULL_RECT(content), item);
  if (!card) return nullptr;
  // The switches are read when the card is made; changing them on the grid later does not alter
  // cards already there.
  content_box::ApplySwitches(card, this->showAdditionalData, this->showLocked, this->showNew, this->showBackground);
  // For an elixir the event passed in is ignored.
  card->SetScriptedEvent(item->isElixir() ? content_box::ItemInfo(item, nullptr) : scriptableEvent);
  return card;
}

template <class T>
void PCBElements<T>::OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall) {
  for (const Ref<IMCollectable>& card : elements) {
    // This replaces an elixir's info command too, unlike Create.
    if (card) card->SetScriptedEvent(eventToCall);
  }
}

template <class T>
PCBElements<T>& PCBElements<T>::SetUseScriptedEvent() {
  for (int i = 0; i < Size(); ++i) {
    // The item is looked up by the card's position, so the cards must still match the collection.
    if (elements[i]) elements[i]->SetScriptedEvent(content_box::ItemUse(collection->get(i), Box(), -1));
  }
  return *this;
}

template <class T>
void PCBElements<T>::SetCharacterScriptedEvent() {
  for (const Ref<IMCollectable>& card : elements) {
    // The item comes from the card and is cast to a character, as T may be another item type and
    // this body is compiled for all four.
    if (card) card->SetScriptedEvent(content_box::CharacterEquip(card->GetSharedData().To<Character>(), Box()));
  }
}

template <class T>
void PCBElements<T>::SetAbilitiesScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground) {
  for (int i = 0; i < Size(); ++i) {
    if (elements[i]) {
      // The same row goes into every card's command; only the item differs.
      elements[i]->SetScriptedEvent(content_box::AbilityChosen(row, collection->get(i), Box(), equipBackground));
    }
  }
}

template <class T>
void PCBElements<T>::SetAbilitiesInfoScriptedEvent() {
  for (int i = 0; i < Size(); ++i) {
    // Unlike the info command that Create gives an elixir, this one is made with the box.
    if (elements[i]) elements[i]->SetScriptedEvent(content_box::ItemInfo(collection->get(i), Box()));
  }
}

template <class T>
void PCBElements<T>::Update() {
  for (const Ref<IMCollectable>& card : elements) {
    // Each card has to be updatable as well as collectable, since the cast is used directly.
    if (card) card.template To<IMUpdatable>()->Update();
  }
}

template <class T>
void PCBElements<T>::ClearItems() {
  for (const Ref<IMCollectable>& card : elements) {
    if (card) card->Destroy();
  }
  // Emptying the list after the cards are destroyed keeps later loops from reaching them. The
  // content and the collection stay, so the grid can be filled again without a new Render.
  elements.clear();
}

template <class T>
Ref<IMCollectable> PCBElements<T>::GetElement(int row) const {
  // With 3 cards, row 2 gives the last, row 3 gives null and row -1 throws. Null may also mean
  // that the item at that position has no card.
  if (row < 0) throw std::out_of_range("A grid has no card " + std::to_string(row));
  return row < Size() ? elements[row] : nullptr;
}

template <class T>
PCBElements<T>& PCBElements<T>::SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY,
                                                    host::Anchor alignment) {
  // Like the other layout setters, this acts on the rendered content and so belongs after Render.
  content->SetGridLayoutParams(cellSizeX, cellSizeY, spacingX, spacingY, alignment);
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::SetGridLayoutConstraint(int columnSize) {
  content->SetGridColumnCount(columnSize);
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::SetGridLayoutStartCorner(host::GridCorner corner) {
  content->SetGridLayoutStartCorner(corner);
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::SetGridPadding(float left, float right, float top, float bottom) {
  content->SetGridPadding(left, right, top, bottom);
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::DisableAction() {
  content->RemoveRaycaster();
  return *this;
}

template <class T>
PCBElements<T>& PCBElements<T>::DisableActionSingleElement(int i) {
  // A negative position also throws, as it turns into a huge unsigned index.
  const Ref<IMCollectable> card = elements.at(i);
  card->DisableIcon();
  return *this;
}

template <class T>
bool PCBElements<T>::IsOn() const {
  // A grid that was never rendered counts as off.
  return content && content->IsActive();
}

template <class T>
void PCBElements<T>::OnToggleOff() {
  if (this->root) content->Disable();
}

template <class T>
void PCBElements<T>::OnToggleOn() {
  if (this->root) content->Enable();
}

// The section.

template <class T>
PCBSection<T>& PCBSection<T>::SetSharedData(Ref<SimpleSection<T>> model) {
  // Read when the section renders; UpdateElements is the way to refill one that is already built.
  collection = std::move(model);
  return *this;
}

template <class T>
PCBSection<T>& PCBSection<T>::SetContentBox(const Ref<IMStackable>& box) {
  contentBox = box;
  return *this;
}

template <class T>
void PCBSection<T>::RenderPipeline() {
  section = content_box::StackOn(this->root);
  section->SetVerticalLayoutParams(Anchor::MiddleCenter, 0);
  // The grid is built inside the section's stack, so destroying the stack takes the grid along.
  elements = New<PCBElements<T>>(section);
  // Everything set ahead of Render and Populate matters to them: the items and switches shape the
  // cards, and the box goes into their commands.
  elements->SetSharedData(collection)
      .SetContentBox(contentBox.Lock())
      .ShowAdditionalData(this->showAdditionalData)
      .ShowLocked(this->showLocked)
      .ShowNew(this->showNew)
      .ShowBackground(this->showBackground)
      .Render()
      .Populate();
}

template <class T>
void PCBSection<T>::Update() {
  // The box is passed on again before the refresh, as a box set after rendering would otherwise
  // not reach the grid.
  elements->SetContentBox(contentBox.Lock()).Update();
}

template <class T>
PCBSection<T>& PCBSection<T>::SetUseScriptedEvent() {
  elements->SetContentBox(contentBox.Lock()).SetUseScriptedEvent();
  return *this;
}

template <class T>
PCBSection<T>& PCBSection<T>::SetAbilitiesCBScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground) {
  elements->SetContentBox(contentBox.Lock()).SetAbilitiesScriptedEvent(row, equipBackground);
  return *this;
}

template <class T>
PCBSection<T>& PCBSection<T>::SetAbilitiesInfoCBScriptedEvent() {
  elements->SetContentBox(contentBox.Lock()).SetAbilitiesInfoScriptedEvent();
  return *this;
}

template <class T>
void PCBSection<T>::SetCharacterScriptedEvent() {
  // Uses the box that the grid was last given.
  elements->SetCharacterScriptedEvent();
}

template <class T>
void PCBSection<T>::OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall) {
  elements->OverrideScriptedEvent(eventToCall);
}

template <class T>
void PCBSection<T>::AddElement(const Ref<T>& item, const Ref<AMScriptableEvent>& scriptableEvent) {
  // Only a card is added, at the end of the grid; the model is left as it is.
  elements->Add(elements->Create(item, scriptableEvent));
}

template <class T>
Ref<IMCollectable> PCBSection<T>::GetElement(int row) const {
  return elements->GetElement(row);
}

template <class T>
PCBSection<T>& PCBSection<T>::DisableSingeElement(int i) {
  elements->DisableActionSingleElement(i);
  return *this;
}

template <class T>
void PCBSection<T>::ClearItems() {
  elements->ClearItems();
}

template <class T>
void PCBSection<T>::UpdateElements(const Ref<SimpleSection<T>>& simpleSection, bool showAdditionalData, bool showNew,
                                   bool showLocked, bool showBackground) {
  SetTitle(simpleSection->getId());
  // SetSharedData forgets the old cards, Render swaps the old content for a new one, and Populate
  // fills that. No ClearItems is needed before it.
  elements->SetSharedData(simpleSection)
      .SetContentBox(contentBox.Lock())
      .ShowAdditionalData(showAdditionalData)
      .ShowLocked(showLocked)
      .ShowNew(showNew)
      .ShowBackground(showBackground)
      .Render()
      .Populate();
}

template <class T>
void PCBSection<T>::DestroySection() {
  // The test allows this call on a section that was never rendered.
  if (section) section->Destroy();
}

// As the bodies are in this source file, a further item type needs a line below before other files
// can link to its grid or section.
#define QUILLMAR_SIMPLE_SECTIONS(T) \
  template class PCBElements<T>;    \
  template class PCBSection<T>;

QUILLMAR_SIMPLE_SECTIONS(Ability)
QUILLMAR_SIMPLE_SECTIONS(Character)
QUILLMAR_SIMPLE_SECTIONS(Elixir)
QUILLMAR_SIMPLE_SECTIONS(Skin)
