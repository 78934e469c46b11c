/*
 * Draws the collectable card of one ability and redraws it in place after a change. The record has
 * to be set before rendering, as each drawing step reads it. The icon and the level are made
 * first, then the base pipeline runs and comes back to RenderAdditionalData, which chooses between
 * the cards bar and the block's arrow.
 */
#include "items/views/ability_view.h"

#include "customization/views/cards_bar.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/ability.h"
#include "items/views/card_face.h"

namespace {

/// The most particles that the tutorial's upgrade may cost.
constexpr int kTutorialBudget = 100;

}  // namespace

// The record is kept twice, as `ability` for this class and as `item` for the badges of the base,
// so the two must change together.
PAbility& PAbility::SetSharedData(const Ref<BaseObject>& sharedData) {
  ability = sharedData.To<Ability>();
  return After(item = ability);
}

void PAbility::RenderPipeline() {
  icon = CreateCardIcon(root, *ability, "abFrame");
  level = CreateCardLevel(icon, *ability, "lvl", IconSize::Doubled);
  SetName("ability");
  AMCardPrefab::RenderPipeline();
}

// Runs the base pipeline again without making a second icon or level; a bar, arrow or badge that
// exists is reused.
void PAbility::Update() {
  ability->calculateOther();
  DrawCardIcon(*icon, ability->getIcon());
  DrawCardLevel(*level, *ability, IconSize::Doubled);
  AMCardPrefab::RenderPipeline();
}

PAbility& PAbility::RenderAdditionalData() {
  if (!showAdditionalData) return *this;
  if (cardsBar) {
    cardsBar->SetSharedData(ability).Update().AnimateBar();
  } else if (!ability->isBlock()) {
    cardsBar = CreateCardsBarUnder(icon, ability)->LoadBlinkAnimation();
  } else {
    RenderBlockArrow();
  }
  return *this;
}

void PAbility::RenderBlockArrow() {
  if (!arrow) {
    arrow = CreateUpgradeArrow(MFactory::NULL_WORLD(root)->SetScale(0.8f).SetPosition(0, -185).SetName("blockParent"));
  }
  const Player& player = *MDomainCache::player;
  ShowUpgradeArrow(*arrow, !player.isBlockMax() && player.hasMoney(player.getBlockCost(), CONSTANTS_VALUTE::ROCK));
}

// The limit is inclusive: a cost of 100 passes and 101 does not.
bool PAbility::CanEnchantTutorial() const {
  return !ability->isEnchanted() && ability->getEnchantmentCost() <= kTutorialBudget;
}
