// The collectable card of a character or a skin.
#pragma once

#include "items/views/card_prefab.h"

class ItemCard;
class PCardsBarNew;

/// Its additional data is the cards bar.
class PItemCard final : public AMCardPrefab<PItemCard> {
 public:
  using AMCardPrefab::AMCardPrefab;

  /// Throws for a record that is no item card.
  PItemCard& SetSharedData(const Ref<BaseObject>& sharedData);
  PItemCard& SetModel(const Ref<BaseObject>& baseObject) override { return SetSharedData(baseObject); }
  void Update() override;
  PItemCard& RenderAdditionalData() override;

  PItemCard& CreateCardsBar();
  /// Without a cards bar the first does nothing, and the second throws.
  PItemCard& UpdateCardsBar();
  PItemCard& AnimateFill();
  /// Shows the sprite of that name until the next `Update`.
  PItemCard& SetIcon(const std::string& sprite);

  /// Lifts it above a dimmed screen; and back. Its root must be a canvas.
  PItemCard& FocusItemCard() { return SetLayer(10); }
  PItemCard& OutOfFocusItemCard() { return DisableLayerOrdering(); }

 private:
  void RenderPipeline() override;

  Ref<ItemCard> itemCard;
  Ref<PCardsBarNew> cardsBar;
};

using PCharacter = PItemCard;
using PSkin = PItemCard;
