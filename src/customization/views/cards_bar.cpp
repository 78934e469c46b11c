/*
 * Draws an item's card count as a fill bar with text, and offers the bouncing arrow to other views
 * through two free functions. SetSharedData copies the counts and flags out of the item, and the
 * drawing works from those copies, so it must run before Render and again whenever the item
 * changes. Update then redraws the text, the fill's colour and the arrow, and ends in AnimateBar,
 * which moves the fill.
 */
#include "customization/views/cards_bar.h"

#include "domain/items/item.h"
#include "framework/view_kit.h"
#include "framework/widgets/bars/fillable.h"
#include "host/core/string_utils.h"

namespace {

constexpr float kFillPerFrame = 0.02f;
constexpr float kTextY = 16;
constexpr int kLargestFont = 100;
constexpr const char* kPlainFill = "Cards_Bar_Fill";

}  // namespace

Ref<MImage> CreateUpgradeArrow(const Ref<MEntity>& parent) {
  const Ref<MImage> arrow =
      MFactory::CreateMImage(parent, MSpriteCache::Get("Upgrade_Arrow"), "arrow", -251, 31, 0.67f);
  // The clip is registered by its path but played by the last part alone, in ShowUpgradeArrow, so
  // the two strings must change together.
  arrow->RemoveMaterial().EnableAnimations().Animations().AddPreMadeAnimation("arrow/arrowUpgrade");
  arrow->Disable();
  return arrow;
}

void ShowUpgradeArrow(MImage& arrow, bool shown) {
  if (shown) {
    arrow.Enable();
    arrow.Animations().Play("arrowUpgrade", WrapMode::Loop);
  } else {
    arrow.Disable();
  }
}

PCardsBarNew& PCardsBarNew::SetSharedData(const Ref<Item>& value) {
  // The other overload settles hasCards by comparing the counts. The item's own answer then
  // replaces it, so it has to come second.
  SetSharedData(value, value->getCurrentCards());
  hasCards = item->hasCards();
  return *this;
}

PCardsBarNew& PCardsBarNew::SetSharedData(const Ref<Item>& value, int cards) {
  item = value;
  currentLvlCards = float(cards);
  nextLvlCards = float(item->getNextLevelCards());
  hasCards = currentLvlCards >= nextLvlCards;
  cantUpgradeFurther = item->cantUpgradeFurther();
  locked = item->isLocked();
  return *this;
}

void PCardsBarNew::RenderPipeline() {
  fillBg = MFactory::CreateMImage(root, MSpriteCache::Get("Cards_Bar_Empty"), "fillBg", 0, 0, 1)->RemoveMaterial();
  fillable = New<PFillable>(MFactory::NULL_WORLD(root))->Render().SetImage(MSpriteCache::Get(kPlainFill));
  fillable->SetName("Fill").SetFillAmount(Progress()).RemoveMaterial();
  amount = MFactory::CreateMText(root, "", "amount", 0, kTextY, kLargestFont);
  arrow = CreateUpgradeArrow(root);

  if (IsClosed()) {
    DrawClosed();
    amount->SetColor(174, 174, 174, 255);
    return;
  }
  DrawCount();
  // The fill starts out plain and the arrow hidden, so only the ready case needs more drawing. The
  // empty background stays off until AnimateBar enables it again.
  if (hasCards) {
    DrawUpgradable();
    fillBg->Disable();
  }
}

PCardsBarNew& PCardsBarNew::Update() {
  if (IsClosed()) {
    DrawClosed();
    return AnimateBar();
  }
  DrawCount();
  amount->SetColor(255, 255, 255, 255);
  fillable->Show();
  DrawUpgradable();
  return AnimateBar();
}

void PCardsBarNew::DrawCount() {
  amount->SetText(strings::FromNumber(currentLvlCards) + "/" + strings::FromNumber(nextLvlCards));
  // Up to 5 characters keep size 100 at x 0. A count of 7 gets size 90 at x 33, and one of 9 gets
  // size 70 at the same x.
  const int length = amount->GetLength();
  // A long count moves aside, to clear the arrow.
  amount->SetFontSize(length > 8 ? 70 : length > 5 ? 90 : kLargestFont).SetPosition(length > 5 ? 33 : 0, kTextY);
}

void PCardsBarNew::DrawClosed() {
  fillable->Hide();
  amount->SetText(cantUpgradeFurther ? "max" : "locked").SetFontSize(kLargestFont).SetPosition(0, kTextY);
  arrow->Disable();
}

void PCardsBarNew::DrawUpgradable() {
  fillable->Fillable()->SetSprite(MSpriteCache::Get(hasCards ? "Cards_Bar_Fill_Green" : kPlainFill));
  ShowUpgradeArrow(*arrow, hasCards);
}

PCardsBarNew& PCardsBarNew::AnimateBar() {
  fillBg->Enable();
  return After(Progress() < 1 ? fillable->AnimateFill(Progress(), kFillPerFrame) : fillable->SetFillAmount(1));
}

// The counts are floats so that 30 of 40 gives 0.75 and not 0. A next level that needs no cards
// counts as full, which also avoids a division by zero.
float PCardsBarNew::Progress() const { return nextLvlCards == 0 ? 1 : currentLvlCards / nextLvlCards; }

PCardsBarNew& PCardsBarNew::IncreaseByOne() { return After(++currentLvlCards); }

PCardsBarNew& PCardsBarNew::SetZero() {
  // The stored count is left alone, so the next Update brings the real one back.
  amount->SetText("0/" + strings::FromNumber(nextLvlCards));
  return After(fillable->SetFillAmount(0));
}

PCardsBarNew& PCardsBarNew::ForceHideArrow() {
  // This lasts until the next Update, which shows the arrow again for an open item with enough
  // cards.
  arrow->Disable();
  return *this;
}

PCardsBarNew& PCardsBarNew::RemoveMaterial() { return After(amount->RemoveMaterial()); }

PCardsBarNew& PCardsBarNew::LoadBlinkAnimation() {
  root->EnableAnimations().Animations().AddPreMadeAnimation("cardBar/cardBarNotEnughCards").PlayAutomatically(false);
  return *this;
}

PCardsBarNew& PCardsBarNew::BlinkAmount() { return After(root->Animations().Play("cardBarNotEnughCards")); }
