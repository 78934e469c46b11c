/*
 * Turns items into card views and builds the commands that cards and boxes run, so that callers
 * need not know the concrete card and event types. MakeCard picks the view by the item's kind,
 * ApplySwitches sets its display flags, and DefaultTap chooses between two of the command
 * builders. The functions keep no state between calls.
 */
#include "customization/views/content_box/card_commands.h"

#include "customization/commands/card_tap_commands.h"
#include "customization/commands/content_box_commands.h"
#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "domain/items/item.h"
#include "framework/command_kit.h"
#include "framework/entities/factory.h"
#include "framework/entities/scroll_content.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/character_commands.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/views/ability_view.h"
#include "items/views/equip_background.h"
#include "items/views/item_card_view.h"
#include "shop/elixirs/elixir_card.h"

namespace content_box {

namespace {

/// Builds a card view of type `Card` and hands it back as the collectable it is.
template <class Card>
Ref<IMCollectable> Made(const Ref<MEntity>& root, const Ref<Item>& item) {
  const Ref<Card> card = New<Card>(root);
  // The item is bound before Render, so that it is there when the card draws itself.
  card->SetSharedData(item).Render().RemoveMaterial();
  return card;
}

}  // namespace

Ref<MSVContent> NewStack(const Ref<MEntity>& parent) {
  // StackOn recognises a stack by this very name, so the two strings must stay equal.
  return MFactory::CreateMSVContent(parent, "contentSection", Layout::VERTICAL, /*destroyFitter=*/false, 0, 0);
}

Ref<MSVContent> StackOn(const Ref<MEntity>& root) {
  const Ref<MSVContent> own = root.As<MSVContent>();
  // The type alone is not enough: a scroll content with another name, such as the list itself,
  // gets a new stack under it.
  return own && own->GetName() == "contentSection" ? own : NewStack(root);
}

// The item is questioned at once, so it must not be null. A new kind of item needs a line here
// before it can be shown.
Ref<IMCollectable> MakeCard(const Ref<MEntity>& root, const Ref<Item>& item) {
  if (item->isAbility()) return Made<PAbility>(root, item);
  if (item->isSkin()) return Made<PSkin>(root, item);
  if (item->isElixir()) return Made<PElixir>(root, item);
  if (item->isCharacter()) return Made<PCharacter>(root, item);
  throw std::invalid_argument("No card shows an item of this kind: " + item->getId());
}

void ApplySwitches(const Ref<IMCollectable>& card, bool additionalData, bool locked, bool isNew, bool background) {
  card->ShowAdditionalData(additionalData).ShowLocked(locked).ShowNew(isNew).ShowBackground(background);
  // The redraw comes after all four switches, so the card is drawn once with the final set.
  card.To<IMUpdatable>()->Update();
}

Ref<AMScriptableEvent> ElementBegin(const Ref<IMCollectable>& card, const Ref<Item>& item,
                                    const Ref<IMStackable>& box) {
  // A box that is no list is a mistake of its maker.
  const Ref<IMScrollable> scrollable = box.To<IMScrollable>();
  // The page builds its boxes after its options; a box built without the page finds them at the tap.
  const Ref<PCBOptions> options = SCustomization::HasInstance() ? SCustomization::Instance().PCBOptions : nullptr;
  return New<EVENT_CBELEMENT_BEGIN>(card, item, options, scrollable);
}

Ref<AMScriptableEvent> ItemInfo(const Ref<Item>& item, const Ref<IMStackable>& box) {
  return New<EVENT_MIDDLESCREEN_CHOOSE>(item, box);
}

Ref<AMScriptableEvent> ItemUse(const Ref<Item>& item, const Ref<IMStackable>& box, int abRow) {
  return New<EVENT_ITEM_USE>(item, box, /*fromCB=*/true, abRow);
}

Ref<AMScriptableEvent> CharacterEquip(const Ref<Character>& character, const Ref<IMStackable>& box) {
  return New<EVENT_CHARACTER_EQUIP>(character, box, nullptr, /*fromFight=*/false, /*callServer=*/true);
}

Ref<AMScriptableEvent> AbilityChosen(int row, const Ref<Item>& ability, const Ref<IMStackable>& box,
                                     const Ref<PEquipBackground>& equipBackground) {
  // The ability arrives as a plain item and is cast, so the caller must pass one that really is an
  // Ability.
  return New<EVENT_ABILITY_CHOSEN>(row, ability.To<Ability>(), box, equipBackground, /*fromActive=*/false);
}

Ref<AMScriptableEvent> Close(const Ref<IMStackable>& box) { return New<EVENT_CONTENTBOX_CLOSE>(box); }

Ref<AMScriptableEvent> DefaultTap(const Ref<IMCollectable>& card, const Ref<Item>& item, const Ref<IMStackable>& box) {
  // An elixir's box is ignored. For other items it goes to ElementBegin, which needs it to be
  // scrollable.
  return item->isElixir() ? ItemInfo(item, nullptr) : ElementBegin(card, item, box);
}

}  // namespace content_box
