/*
 * Shows one medal in a popup, turns the pages of a medal list, and shows a medal count beside its
 * icon. The popup lives on a canvas of its own rather than under the given root, so closing it
 * means destroying that canvas. The page commands turn the page and then let
 * `medal_pages::SetArrows` bring both arrows up to date. `PMedalInfo` places its count and icon by
 * the number of digits.
 */
#include "social/medals/medal_popup.h"

#include <array>
#include <cstdlib>

#include "domain/constants/translation_defaults.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/medals/social_medals.h"
#include "social/model/medal.h"

namespace {

/// How an arrow looks while it cannot be used.
constexpr int kDisabledAlpha = 130;

}  // namespace

PMedalPopup& PMedalPopup::SetSharedData(const Ref<BaseObject>& shown) { return After(medal = shown.To<Medal>()); }

void PMedalPopup::RenderPipeline() {
  // Made without a parent and given its own sorting order, so the popup's layering does not follow
  // the view that opened it.
  container = MFactory::NULL_WORLD(nullptr)->AddRaycaster().SetName("container");
  container->OverrideSorting(3);
  // One event serves both the blocker and the X, so either closes the popup in the same way.
  const auto closeThis = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(container))->Render().SetName("blocker").SetScriptedEvent(closeThis);

  background = MFactory::CreateMImage(container, MSpriteCache::Get("Text_Box_Small"), "background", 0, -385, 1);
  background->BlockInput();
  medalImage = MFactory::CreateMImage(background, MSpriteCache::Get(medal->getIcon()), "medalImage", -318, 0, 1);
  title = MFactory::CreateMText(background, medal->getName(), "title", 225, 95, 70)->SetAlignment(Anchor::MiddleLeft);
  title->SetFont(FontID::YELLOW);
  const std::string weekText = TranslationDefaults::lblWeek + std::to_string(medal->getWeek());
  week = MFactory::CreateMText(background, weekText, "week", 225, 0, 60)->SetAlignment(Anchor::MiddleLeft);
  date = MFactory::CreateMText(background, medal->getDate(), "date", 22, -108, 60)->SetAlignment(Anchor::MiddleRight);
  date->SetFont(FontID::GREEN);
  // In the corner, clear of a long title.
  close = MFactory::CreateMButton(background, MSpriteCache::Get("Close"), "X", closeThis, 440, 150, -0.4f);
}

PMedalPopup& PMedalPopup::Close() {
  // The blocker and the background hang under the container, and so go with it.
  container->Destroy();
  return *this;
}

void EVENT_POPUP_MEDAL_OPEN::ScriptedEvent() {
  if (popup) popup->Close();
  popup = New<PMedalPopup>(root)->SetSharedData(medal).Render();
}

void medal_pages::SetArrows(MButton& leftArrow, MButton& rightArrow, const PSocialMedals& socialMedals) {
  // Both come on first, so that an arrow switched off on an earlier page recovers. On a list with
  // a single page, both end up off.
  leftArrow.TurnOn();
  rightArrow.TurnOn();
  if (socialMedals.CurrentIsMin()) leftArrow.TurnOff(kDisabledAlpha);
  if (socialMedals.CurrentIsMax()) rightArrow.TurnOff(kDisabledAlpha);
}

void EVENT_NEXT_PAGE_MEDALS::ScriptedEvent() {
  // The page turns first, because `SetArrows` judges by the page that is current when it is
  // called.
  socialMedals->NextPage();
  medal_pages::SetArrows(*leftArrow, *rightArrow, *socialMedals);
}

void EVENT_PREVIOUS_PAGE_MEDALS::ScriptedEvent() {
  socialMedals->PreviousPage();
  medal_pages::SetArrows(*leftArrow, *rightArrow, *socialMedals);
}

void PMedalInfo::RenderPipeline() {
  medalCount = MFactory::CreateMText(root, "", "medalCount", 0, 9.5f, 62);
  medalCount->SetColor(Color::FromBytes(229, 219, 91), 179);
  medalIcon = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Medal"), "medalImg", 53, 6, 0.3f);
  medalIcon->SetAlpha(211);
}

PMedalInfo& PMedalInfo::SetMedals(int medals) {
  medalCount->SetText(medals);
  return UpdatePositions(medals);
}

PMedalInfo& PMedalInfo::UpdatePositions(int medals) {
  struct Place {
    float countX;
    float iconX;
  };
  // Entry 0 is for one digit and entry 3 for four. A count of 128 has three digits, so it takes
  // entry 2: the count at -13 and the icon at 99.
  static constexpr std::array<Place, 4> kByDigits{{{-16, 54}, {-17, 71}, {-13, 99}, {-19, 110}}};
  // The sign is left out, so -42 counts as two digits. Zero has one digit, which keeps the index
  // below from falling under 0.
  const std::size_t digits = std::to_string(std::abs(static_cast<long>(medals))).size();
  // From 10000 on there is no entry, and count and icon stay where they were last placed.
  if (digits > kByDigits.size()) return *this;
  medalCount->SetPosition(kByDigits[digits - 1].countX, 9.5f);
  return After(medalIcon->SetPosition(kByDigits[digits - 1].iconX, 0));
}
