/*
 * Shows an item's fire, wind and water values as rows with a bar, a number and the gain of the
 * next level. The panel hands its item to each row, which keeps rounded copies of the values and
 * draws from those, so a change in the item appears only after the data is set again. Texts and
 * bars are refreshed apart: `Update` redraws the texts, and the fill calls then run the bars up to
 * the stored fill. Both classes need their item before `Render`.
 */
#include "customization/views/card_stats.h"

#include "domain/constants/constants.h"
#include "domain/items/item.h"
#include "framework/view_kit.h"
#include "framework/widgets/bars/fillable.h"
#include "host/core/string_utils.h"
#include "host/scene/node.h"

namespace {

/// The part of a bar that holds its element's emblem.
constexpr float kAlwaysFilled = 0.288f;

/// A half goes to the even digit.
double RoundToTenths(double value) { return RoundToInt(value * 10) / 10.0; }

}  // namespace

PCardStat& PCardStat::SetSharedData(const Ref<Item>& value, std::string element) {
  item = value;
  type = std::move(element);
  hasCards = item->hasCards();
  // Rounding comes before the tests against zero, so 0.04 becomes 0 and is treated as no value. As
  // halves go to the even digit, 12.25 becomes 12.2.
  currentLvlValue = RoundToTenths(item->getCurrentStat(type));
  nextLvlValue = RoundToTenths(item->getNextStat(type));
  currentFill = item->getStatFill(type);
  return *this;
}

void PCardStat::RenderPipeline() {
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_stats_bg"), "statbg", 16.2f, -21.3f, 1);
  // The bar's sprite is chosen only here, so a row has to keep the element it was rendered with.
  stat = New<PFillable>(root)->Render().SetImage(MSpriteCache::Get("Bar_" + type)).SetName("stat");
  statCurrent = MFactory::CreateMText(root, strings::FromNumber(currentLvlValue), "statCurrent", 25, 0, 35);
  statNext = MFactory::CreateMText(root, "", "statNext", 180, -10, 35)->SetFont(FontID::GREEN);
  DrawNextValue();
  if (currentLvlValue == 0) bg->Disable();
  if (currentLvlValue < 0) stat->Hide();

  root->EnableAnimations().Animations().AddPreMadeAnimation("stats/statUpgrade").PlayAutomatically(false);
  AnimateFill();
}

PCardStat& PCardStat::Update() {
  // A value of 0 keeps its number but loses the background behind it; a negative one loses both.
  statCurrent->SetText(currentLvlValue).GetNode().SetActive(currentLvlValue >= 0);
  bg->GetNode().SetActive(currentLvlValue > 0);
  DrawNextValue();
  return *this;
}

void PCardStat::DrawNextValue() {
  const std::string increase = strings::FromNumber(nextLvlValue);
  // The length is taken without the plus sign: "12" has two characters and gets size 35, while
  // "1.5" has three and shrinks to 28 to fit.
  statNext->SetText("+" + increase).SetFontSize(increase.size() < 3 ? 35 : 28);
  statNext->GetNode().SetActive(hasCards && nextLvlValue > 0);
}

PCardStat& PCardStat::AnimateFill() {
  // The fill starts past the emblem and is shifted by the same part, so a stored fill of 0.5 runs
  // from 0.288 to 0.788, and one of 0 shows the emblem's part alone.
  return After(stat->AnimateFill(kAlwaysFilled, currentFill + kAlwaysFilled, true, 0.02f));
}

PCardStat& PCardStat::Animate() { return After(root->Animations().Play("statUpgrade")); }

void PCardStat::RemoveMaterial() {
  bg->RemoveMaterial();
  stat->RemoveMaterial();
  statCurrent->RemoveMaterial();
  statNext->RemoveMaterial();
}

PCardStats& PCardStats::SetSharedData(Ref<Item> value) { return After(item = std::move(value)); }

void PCardStats::RenderPipeline() {
  // The background comes first because the rows are created as its children.
  bg = MFactory::CreateMImage(root, MSpriteCache::Get(item->getStatsBg()), "statsBg", 0, 0, 1);
  fire = CreateRow(CONSTANTS::FIRE, 94);
  wind = CreateRow(CONSTANTS::WIND, 2);
  water = CreateRow(CONSTANTS::WATER, -95);
  for (const Row& row : Rows()) {
    if (!row.isShown) row.view.Hide();
  }
}

Ref<PCardStat> PCardStats::CreateRow(const char* element, float y) {
  const Ref<PCardStat> row = New<PCardStat>(MFactory::NULL_WORLD(bg))->SetSharedData(item, element).Render();
  return row->SetName(strings::Capitalized(element)).SetPosition(18, y);
}

// Each call asks the item anew which elements it shows. The entries refer to the row views
// themselves, so this works only once all three rows exist. Their order has no effect on the
// layout, which `CreateRow` sets through `y`.
std::array<PCardStats::Row, 3> PCardStats::Rows() const {
  return {{{*fire, CONSTANTS::FIRE, item->showFireStat()},
           {*water, CONSTANTS::WATER, item->showWaterStat()},
           {*wind, CONSTANTS::WIND, item->showWindStat()}}};
}

PCardStats& PCardStats::Update() {
  bg->SetSprite(MSpriteCache::Get(item->getStatsBg()));
  for (const Row& row : Rows()) {
    // Hidden rows get the item too, so no row keeps the values of an earlier one.
    row.view.SetSharedData(item, row.element).Update();
    row.isShown ? row.view.Show() : row.view.Hide();
  }
  return *this;
}

PCardStats& PCardStats::AnimateStats() {
  for (const Row& row : Rows()) {
    if (row.isShown) row.view.Animate();
  }
  return *this;
}

PCardStats& PCardStats::AnimateFills(std::string_view enchantType) {
  const bool all = !strings::IsOneOf(enchantType, {CONSTANTS::FIRE, CONSTANTS::WATER, CONSTANTS::WIND});
  for (const Row& row : Rows()) {
    // `enchantType` is a string view, so this compares the text and not the pointers.
    if (all || row.element == enchantType) row.view.AnimateFill();
  }
  return *this;
}

PCardStats& PCardStats::RemoveMaterial() {
  bg->RemoveMaterial();
  for (const Row& row : Rows()) row.view.RemoveMaterial();
  return *this;
}
