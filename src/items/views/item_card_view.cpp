/*
 * Draws an item card as an icon with its level and, if additional data is wanted, a cards bar. The
 * item must be bound before rendering, and binding another one shows only after `Update`.
 */
#include "items/views/item_card_view.h"

#include "customization/views/cards_bar.h"
#include "domain/items/item_card.h"
#include "items/views/card_face.h"

PItemCard& PItemCard::SetSharedData(const Ref<BaseObject>& sharedData) {
  itemCard = sharedData.To<ItemCard>();
  return After(item = itemCard);
}

void PItemCard::RenderPipeline() {
  icon = CreateCardIcon(root, *item, item->getName());
  // The level hangs on the icon, so the icon has to exist first.
  level = CreateCardLevel(icon, *item, "lvl", IconSize::Doubled);
  AMCardPrefab::RenderPipeline();
}

void PItemCard::Update() {
  SetIcon(item->getIcon());
  DrawCardLevel(*level, *item, IconSize::Doubled);
  UpdateCardsBar();
  RenderNew();
  RenderAdditionalData();
  RenderLocked();
  RenderBackground();
}

PItemCard& PItemCard::RenderAdditionalData() {
  if (!showAdditionalData) return *this;
  // The bar is built on the first call that wants it; later calls refresh that same bar.
  return cardsBar ? UpdateCardsBar() : CreateCardsBar();
}

PItemCard& PItemCard::CreateCardsBar() { return After(cardsBar = CreateCardsBarUnder(icon, item)); }

PItemCard& PItemCard::UpdateCardsBar() {
  if (cardsBar) cardsBar->SetSharedData(item).Update();
  return *this;
}

PItemCard& PItemCard::AnimateFill() { return After(cardsBar->AnimateBar()); }

PItemCard& PItemCard::SetIcon(const std::string& sprite) {
  DrawCardIcon(*icon, sprite);
  return *this;
}
