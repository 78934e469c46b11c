/*
 * Builds the tabs of the rankings popup and keeps their toggles and commands in step with the
 * chosen category and period. Rendering makes the buttons and labels, SetScriptedEvents gives each
 * button a refresh command, and SetSharedData stores a choice that Update turns into toggles and
 * period bindings. A tap that changes the choice runs such a command, which stores the new choice
 * here and calls Update again. Update must therefore follow SetSharedData, and it needs the
 * widgets that rendering made.
 */
#include "social/rankings/rankings_chooser.h"

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "social/rankings/rankings_popup.h"

namespace {

// The limit covers the whole label, so the prefix "In " uses three of the ten.
constexpr int kCountryLabelLimit = 10;

void SetToggle(MButton& button, bool on) {
  if (on) {
    button.ToggleOn();
  } else {
    button.ToggleOff();
  }
}

}  // namespace

Ref<MButton> PRankingsChooser::Toggle(const char* sprite, const std::string& buttonName, float x, float y) {
  const auto button = MFactory::CreateMButton(root, MSpriteCache::Get(sprite), buttonName, nullptr, x, y, 1);
  button->EnableBloopAndTrackHolding("cardOnSelect").ActivateToggable();
  return button;
}

void PRankingsChooser::RenderPipeline() {
  players = Toggle("Rankings_Section_Tab", "sectionTabPlayers", -314, 318.5f);
  playersTxt = MFactory::CreateMText(players, "Players", "playersTxt", 0, 4.5f, 50);
  inCountry = Toggle("Rankings_Section_Tab", "sectionTabInCountry", 0, 318.5f);
  inCountryTxt = MFactory::CreateMText(inCountry, "", "inCountryTxt", 0, 4.5f, 50);
  // Writes into inCountryTxt, so it cannot come before that text is made.
  WriteCountryLabel();
  countries = Toggle("Rankings_Section_Tab", "sectionTabCountries", 314, 318.5f);
  countriesTxt = MFactory::CreateMText(countries, "Countries", "countriesTxt", 0, 4.5f, 50);
  weekly = Toggle("Rankings_Type_Btn", "weekly", -222, 209);
  weeklyTxt = MFactory::CreateMText(weekly, "WEEKLY", "weeklyTxt", 2, 6, 35);
  allTime = Toggle("Rankings_Type_Btn", "allTime", 222, 209);
  allTimeTxt = MFactory::CreateMText(allTime, "ALL TIME", "allTimeTxt", 2, 3, 35);
  players->ToggleOn();
  weekly->ToggleOn();
}

PRankingsChooser& PRankingsChooser::WriteCountryLabel() {
  inCountryTxt->SetText(MText::Limited("In " + MDomainCache::player->getCountryName(), kCountryLabelLimit));
  return *this;
}

PRankingsChooser& PRankingsChooser::SetSharedData(RanksCategory shownCategory, RanksType shownType) {
  category = shownCategory;
  type = shownType;
  return *this;
}

// The category tabs carry a fixed period: countries open on all time, the other two on weekly. The
// periods are bound to players here, so when another category is shown Update has to run
// afterwards and bind them to it.
PRankingsChooser& PRankingsChooser::SetScriptedEvents(const Ref<PRankingsPopup>& popup,
                                                      const Ref<PRankingsTabs>& rankingsTabs,
                                                      const Ref<PRankingsTop3Previous>& top3Previous) {
  const auto inputs = [&](RanksCategory shownCategory, RanksType shownType) {
    return RankingsRefresh{popup, *this, rankingsTabs, top3Previous, shownCategory, shownType};
  };
  players->AddScriptedEvent(New<EVENT_RANKINGS_CATEGORY_REFRESH>(inputs(RanksCategory::PLAYERS, RanksType::WEEKLY)));
  inCountry->AddScriptedEvent(
      New<EVENT_RANKINGS_CATEGORY_REFRESH>(inputs(RanksCategory::IN_COUNTRY, RanksType::WEEKLY)));
  countries->AddScriptedEvent(
      New<EVENT_RANKINGS_CATEGORY_REFRESH>(inputs(RanksCategory::COUNTRIES, RanksType::ALL_TIME)));
  weekly->AddScriptedEvent(New<EVENT_RANKINGS_TABS_REFRESH>(inputs(RanksCategory::PLAYERS, RanksType::WEEKLY)));
  allTime->AddScriptedEvent(New<EVENT_RANKINGS_TABS_REFRESH>(inputs(RanksCategory::PLAYERS, RanksType::ALL_TIME)));
  return *this;
}

PRankingsChooser& PRankingsChooser::Update(const Ref<PRankingsPopup>& popup, const Ref<PRankingsTabs>& rankingsTabs,
                                           const Ref<PRankingsTop3Previous>& top3Previous) {
  weekly->AddScriptedEvent(New<EVENT_RANKINGS_TABS_REFRESH>(
      RankingsRefresh{popup, *this, rankingsTabs, top3Previous, category, RanksType::WEEKLY}));
  allTime->AddScriptedEvent(New<EVENT_RANKINGS_TABS_REFRESH>(
      RankingsRefresh{popup, *this, rankingsTabs, top3Previous, category, RanksType::ALL_TIME}));

  // Each toggle is set from the stored choice, not flipped, so a repeated call changes nothing:
  // for in country and weekly, those two are on and the other three off.
  SetToggle(*weekly, type == RanksType::WEEKLY);
  SetToggle(*allTime, type == RanksType::ALL_TIME);
  SetToggle(*players, category == RanksCategory::PLAYERS);
  SetToggle(*inCountry, category == RanksCategory::IN_COUNTRY);
  SetToggle(*countries, category == RanksCategory::COUNTRIES);
  // Countries are offered for all time only, and the button has to come back when another category
  // follows.
  if (category == RanksCategory::COUNTRIES) {
    weekly->Hide();
  } else {
    weekly->Show();
  }
  return *this;
}
