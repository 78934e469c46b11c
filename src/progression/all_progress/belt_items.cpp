/*
 * Sums and gathers the items of one belt from its character, skin and ability sections, reading
 * them afresh on each call and keeping no totals in between.
 */
#include "progression/all_progress/belt_items.h"

#include "customization/model/set_section.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"

namespace {

void AddCounts(BeltItems::Tally& tally, const auto& section, Rareness rareness) {
  if (!section) return;
  tally.unlocked += section->getUnlocked(rareness);
  tally.size += section->getSizeOf(rareness);
}

// Goes set by set in the section's own order, and adds nothing for a missing section.
void AppendAll(std::vector<Ref<Item>>& items, const auto& section) {
  if (!section) return;
  for (const auto& set : *section) items.insert(items.end(), set->begin(), set->end());
}

}  // namespace

BeltItems::Tally BeltItems::Count() const {
  Tally total;
  for (int rarity = 0; rarity < kRarenessCount; ++rarity) {
    const Tally part = Count(Rareness(rarity));
    total.unlocked += part.unlocked;
    total.size += part.size;
  }
  return total;
}

BeltItems::Tally BeltItems::Count(Rareness rareness) const {
  Tally tally;
  AddCounts(tally, characters, rareness);
  AddCounts(tally, skins, rareness);
  AddCounts(tally, abilities, rareness);
  return tally;
}

std::vector<Ref<Item>> BeltItems::List() const {
  std::vector<Ref<Item>> items;
  if (characters) {
    for (const Ref<Set<Character>>& set : *characters) {
      // A character's set gives one entry, its first item, while a skin or ability set gives all
      // of its items. An empty set is skipped, as it has no first item.
      if (!set->isEmpty()) items.push_back(set->getFirst());
    }
  }
  AppendAll(items, skins);
  AppendAll(items, abilities);
  return items;
}
