// The collectable card of a move, or of the block.
#pragma once

#include "items/views/card_prefab.h"

class Ability;
class PCardsBarNew;

/// Its additional data is the cards bar, or for the block an arrow while the player can pay for its next level.
class PAbility final : public AMCardPrefab<PAbility> {
 public:
  using AMCardPrefab::AMCardPrefab;

  /// Throws for a record that is no ability.
  PAbility& SetSharedData(const Ref<BaseObject>& sharedData);
  PAbility& SetModel(const Ref<BaseObject>& baseObject) override { return SetSharedData(baseObject); }
  void Update() override;
  PAbility& RenderAdditionalData() override;

  /// Lifts it above a dimmed screen; and back to the order of its panel. Its root must be a canvas.
  PAbility& FocusAbility() { return SetLayer(10); }
  PAbility& OutOfFocusAbility() { return SetLayer(4); }
  /// Whether the tutorial can teach the first upgrade on this card.
  bool CanEnchantTutorial() const;

 private:
  void RenderPipeline() override;
  void RenderBlockArrow();

  Ref<Ability> ability;
  Ref<PCardsBarNew> cardsBar;
};
