// The tabs of the rankings popup: players, the player's country, countries; and weekly or all time.
#pragma once

#include "framework/view_kit.h"
#include "social/model/rank.h"

class PRankingsPopup;
class PRankingsTabs;
class PRankingsTop3Previous;

class PRankingsChooser final : public AMPrefab<PRankingsChooser> {
 public:
  using AMPrefab::AMPrefab;

  PRankingsChooser& SetScriptedEvents(const Ref<PRankingsPopup>& popup, const Ref<PRankingsTabs>& rankingsTabs,
                                      const Ref<PRankingsTop3Previous>& top3Previous);
  PRankingsChooser& SetSharedData(RanksCategory shownCategory, RanksType shownType);
  /// Binds the periods to the category shown, and sets the toggles.
  PRankingsChooser& Update(const Ref<PRankingsPopup>& popup, const Ref<PRankingsTabs>& rankingsTabs,
                           const Ref<PRankingsTop3Previous>& top3Previous);

  /// Writes the country tab's label from the player's country as it is now, as building the chooser does.
  PRankingsChooser& WriteCountryLabel();

  RanksCategory Category() const { return category; }
  RanksType Type() const { return type; }

 private:
  void RenderPipeline() override;
  Ref<MButton> Toggle(const char* sprite, const std::string& name, float x, float y);

  Ref<MButton> players;
  Ref<MText> playersTxt;
  Ref<MButton> inCountry;
  Ref<MText> inCountryTxt;
  Ref<MButton> countries;
  Ref<MText> countriesTxt;
  Ref<MButton> weekly;
  Ref<MText> weeklyTxt;
  Ref<MButton> allTime;
  Ref<MText> allTimeTxt;
  RanksCategory category = RanksCategory::PLAYERS;
  RanksType type = RanksType::WEEKLY;
};
