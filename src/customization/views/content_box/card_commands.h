// The cards of the content boxes, and the commands that their taps run. Each command is made in one place only.
#pragma once

#include "framework/views/collectable.h"
#include "framework/views/interfaces.h"

class AMScriptableEvent;
class Character;
class MEntity;
class PEquipBackground;

class MSVContent;

namespace content_box {

/// A section's vertical stack, "contentSection", under the list `parent`. The box builds each section on a stack of
/// its own, so that destroying the stack also lets the section go; a section built on anything else makes its
/// stack itself.
Ref<MSVContent> NewStack(const Ref<MEntity>& parent);
Ref<MSVContent> StackOn(const Ref<MEntity>& root);

/// The card view of an item's kind, built on `root`, bound, rendered and without its special material. An item of
/// no known kind throws.
Ref<IMCollectable> MakeCard(const Ref<MEntity>& root, const Ref<Item>& item);

/// Gives a card its holder's switches, in the order additional data, locked, new, background, and redraws it.
void ApplySwitches(const Ref<IMCollectable>& card, bool additionalData, bool locked, bool isNew, bool background);

/// What a tap on a catalogue's card does: a locked message, a scroll or the card's options.
Ref<AMScriptableEvent> ElementBegin(const Ref<IMCollectable>& card, const Ref<Item>& item, const Ref<IMStackable>& box);
/// The item's information screen; an elixir's opens with no box.
Ref<AMScriptableEvent> ItemInfo(const Ref<Item>& item, const Ref<IMStackable>& box);
/// Uses the item from a content box.
Ref<AMScriptableEvent> ItemUse(const Ref<Item>& item, const Ref<IMStackable>& box, int abRow);
/// Equips the character and tells the server.
Ref<AMScriptableEvent> CharacterEquip(const Ref<Character>& character, const Ref<IMStackable>& box);
/// Puts the move into an equipped slot.
Ref<AMScriptableEvent> AbilityChosen(int row, const Ref<Item>& ability, const Ref<IMStackable>& box,
                                     const Ref<PEquipBackground>& equipBackground);
/// Closes the box.
Ref<AMScriptableEvent> Close(const Ref<IMStackable>& box);

/// The default command of a card of a catalogue: an elixir's info, or else `ElementBegin`.
Ref<AMScriptableEvent> DefaultTap(const Ref<IMCollectable>& card, const Ref<Item>& item, const Ref<IMStackable>& box);

}  // namespace content_box
