#include "customization/views/content_box/card_commands.h"

#include "domain/items/item.h"
#include "framework/command_kit.h"
#include "framework/entities/factory.h"
#include "framework/entities/scroll_content.h"
#include "items/views/ability_view.h"
#include "items/views/item_card_view.h"

namespace content_box {

namespace {

/// Builds a card view of type `Card` and hands it back as the collectable it is.
template <class Card>
Ref<IMCollectable> Made(const Ref<MEntity>& root, const Ref<Item>& item) {
  const Ref<Card> card = New<Card>(root);
  card->SetSharedData(item).Render().RemoveMaterial();
  return card;
}

}  // namespace

Ref<MSVContent> NewStack(const Ref<MEntity>& parent) {
  return MFactory::CreateMSVContent(parent, "contentSection", Layout::VERTICAL, /*destroyFitter=*/false, 0, 0);
}

Ref<MSVContent> StackOn(const Ref<MEntity>& root) {
  const Ref<MSVContent> own = root.As<MSVContent>();
  return own && own->GetName() == "contentSection" ? own : NewStack(root);
}

Ref<IMCollectable> MakeCard(const Ref<MEntity>& root, const Ref<Item>& item) {
  if (item->isAbility()) return Made<PAbility>(root, item);
  if (item->isSkin()) return Made<PSkin>(root, item);
  if (item->isElixir()) {
    // TODO(shop): the elixir's card, PElixir
    return nullptr;
  }
  if (item->isCharacter()) return Made<PCharacter>(root, item);
  throw std::invalid_argument("No card shows an item of this kind: " + item->getId());
}

void ApplySwitches(const Ref<IMCollectable>& card, bool additionalData, bool locked, bool isNew, bool background) {
  card->ShowAdditionalData(additionalData).ShowLocked(locked).ShowNew(isNew).ShowBackground(background);
  card.To<IMUpdatable>()->Update();
}

Ref<AMScriptableEvent> ElementBegin(const Ref<IMCollectable>& /*card*/, const Ref<Item>& /*item*/,
                                    const Ref<IMStackable>& box) {
  [[maybe_unused]] const Ref<IMScrollable> scrollable =
      box.To<IMScrollable>();  // a box that is no list is a mistake of its maker
  // TODO(customization): EVENT_CBELEMENT_BEGIN(card, item, SCustomization's PCBOptions, scrollable)
  return nullptr;
}

Ref<AMScriptableEvent> ItemInfo(const Ref<Item>& /*item*/, const Ref<IMStackable>& /*box*/) {
  // TODO(customization): EVENT_MIDDLESCREEN_CHOOSE(item, box)
  return nullptr;
}

Ref<AMScriptableEvent> ItemUse(const Ref<Item>& /*item*/, const Ref<IMStackable>& /*box*/, int /*abRow*/) {
  // TODO(customization): EVENT_ITEM_USE(item, box, fromCB true, abRow)
  return nullptr;
}

Ref<AMScriptableEvent> CharacterEquip(const Ref<Character>& /*character*/, const Ref<IMStackable>& /*box*/) {
  // TODO(customization): EVENT_CHARACTER_EQUIP(nullptr, character, box, nullptr, false, true)
  return nullptr;
}

Ref<AMScriptableEvent> AbilityChosen(int /*row*/, const Ref<Item>& /*ability*/, const Ref<IMStackable>& /*box*/,
                                     const Ref<PEquipBackground>& /*equipBackground*/) {
  // TODO(customization): EVENT_ABILITY_CHOSEN(row, ability, box, equipBackground, fromActive false)
  return nullptr;
}

Ref<AMScriptableEvent> Close(const Ref<IMStackable>& /*box*/) {
  // TODO(customization): EVENT_CONTENTBOX_CLOSE(box)
  return nullptr;
}

Ref<AMScriptableEvent> DefaultTap(const Ref<IMCollectable>& card, const Ref<Item>& item, const Ref<IMStackable>& box) {
  return item->isElixir() ? ItemInfo(item, nullptr) : ElementBegin(card, item, box);
}

}  // namespace content_box
