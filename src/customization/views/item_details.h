// What every popup about an item says of it.
#pragma once

#include "host/core/ref.h"

class Item;
class MEntity;
class MText;
class PCardsBarNew;
class PCardStats;

/// The title, rarity, stats and cards bar, laid out for the small stone panel. The popup adds the card and its buttons.
struct ItemDetails {
  void Render(const Ref<MEntity>& root, const Ref<Item>& item);
  /// Leaves the stat bars as they are.
  void Update(const Ref<Item>& item);

  Ref<MText> name;
  Ref<MText> rarity;
  Ref<PCardStats> stats;
  Ref<PCardsBarNew> cardsBar;
};
