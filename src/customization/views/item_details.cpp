/*
 * Builds the views that describe an item and later binds them to another one. Render must run
 * before Update, which reuses the views stored in the fields.
 */
#include "customization/views/item_details.h"

#include "customization/views/card_stats.h"
#include "customization/views/cards_bar.h"
#include "domain/items/item.h"
#include "framework/view_kit.h"

void ItemDetails::Render(const Ref<MEntity>& root, const Ref<Item>& item) {
  stats =
      New<PCardStats>(MFactory::NULL_WORLD(root))->SetSharedData(item).Render().SetName("stats").SetPosition(144, 4);
  name = MFactory::CreateMText(root, item->getDisplayTitle(), "skinName", 0, 252, 56);
  rarity = MFactory::CreateMText(root, item->getRarenessPreview(), "rarity", 0, 196, 45);
  rarity->SetColor(item->getRarityColor(), 255);
  cardsBar = New<PCardsBarNew>(MFactory::NULL_WORLD(root))->SetSharedData(item).Render().SetName("CardsBar");
  cardsBar->SetPosition(-274, -139).SetScale(0.44f);
}

// Text, colour and bound data change, while the positions and scales given in Render stay. The
// rarity colour is set along with its text, so the two can't disagree.
void ItemDetails::Update(const Ref<Item>& item) {
  name->SetText(item->getDisplayTitle());
  rarity->SetText(item->getRarenessPreview()).SetColor(item->getRarityColor(), 255);
  stats->SetSharedData(item).Update();
  cardsBar->SetSharedData(item).Update();
}
