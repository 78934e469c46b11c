// The rows of a ranking, as the rankings popup and the full previous list show them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/view_kit.h"
#include "social/model/rank.h"

class MScrollView;

/// One entry. A player's row opens that player's profile; a country's row does nothing.
class PRankingsTab final : public AMPrefab<PRankingsTab> {
 public:
  using AMPrefab::AMPrefab;

  PRankingsTab& SetSharedData(Ref<Rank> shown, int place, RanksCategory shownCategory);
  PRankingsTab& Update();
  /// The popup that is hidden while the profile shows, and opened again after.
  PRankingsTab& SetScriptedEvent(Ref<IMStaticPopup> popup);
  PRankingsTab& ShowTab();
  PRankingsTab& HIdeTab();

  bool IsMeOrMyCountry() const { return meOrMyCountry; }
  const Ref<MButton>& Button() const { return bg; }
  const Ref<Rank>& Entry() const { return rank; }

 private:
  void RenderPipeline() override;

  Ref<MButton> bg;
  Ref<MImage> placingImg;
  Ref<MText> placingNumber;
  Ref<MImage> flag;
  Ref<MText> name;
  Ref<MText> belt;
  Ref<MImage> beltImg;
  Ref<MText> medalCount;
  Ref<Rank> rank;
  RanksCategory category = RanksCategory::PLAYERS;
  std::string subtitle;
  Color subtitleColor;
  bool meOrMyCountry = false;
  std::string placingImgTxt;
  std::string placingNumTxt;
  std::string flagSprite;
  std::string beltSprite;
  /// The names of the sprites that the row's background, badge, flag and belt show.
  std::array<std::string, 4> shownSprites;
  /// What the profile command bound to the row's button was made with.
  Ref<IMStaticPopup> profilePopup;
  std::string profileId;
  std::string profileServer;
};

/// Rows are built as a longer list needs them, and hidden, never destroyed, when a shorter one is shown.
class PRankingsTabs final : public AMPrefab<PRankingsTabs> {
 public:
  using AMPrefab::AMPrefab;

  static constexpr float kWidth = 992;

  PRankingsTabs& SetShareData(Ref<Ranks> shown, RanksCategory shownCategory);
  PRankingsTabs& Populate(const Ref<IMStaticPopup>& popup);
  /// Builds the next row that `Populate` would build; false when every entry has its row.
  bool PopulateOne(const Ref<IMStaticPopup>& popup);
  PRankingsTabs& Update(const Ref<IMStaticPopup>& popup);
  PRankingsTabs& ResetScrollPos();
  PRankingsTabs& SetScrollSize(float height);
  /// Loads the sprites that rows bound to that list show, so that a tab that shows it first loads none.
  static void ReadSpritesAhead(const Ranks& shown, RanksCategory shownCategory);
  /// Those of the row of one entry.
  static void ReadRowSpritesAhead(const Ranks& shown, int index, RanksCategory shownCategory);

  /// The list that the rows were last bound to.
  const Ref<Ranks>& Shown() const { return ranks; }
  int BuiltRows() const { return static_cast<int>(rankingsTabs.size()); }
  const std::vector<Ref<PRankingsTab>>& Rows() const { return rankingsTabs; }

 private:
  void RenderPipeline() override;
  void AddRow(int index, const Ref<IMStaticPopup>& popup);

  Ref<MScrollView> rankingsScrollView;
  /// Grows with the longest list shown.
  std::vector<Ref<PRankingsTab>> rankingsTabs;
  Ref<Ranks> ranks;
  RanksCategory category = RanksCategory::PLAYERS;
};
