// The "Ranks" button of the main page and the rankings popup that it opens.
#pragma once

#include "framework/view_kit.h"
#include "social/model/rank.h"

class PBlocker;
class PRankingsChooser;
class PRankingsTabs;
class PRankingsTop3Previous;

class PRankings final : public AMPrefab<PRankings> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override;
  /// Once the menus are up, loads the sprites that the popup's first showing would load, one a frame, and then
  /// builds the popup hidden and its first list's rows, one a frame.
  static Routine iReadPopupAhead(Ref<PRankings> self);

  Ref<MButton> rankings;
  Ref<MText> name;
};

/// Built once and shown again with fresh lists.
class PRankingsPopup final : public AMPrefab<PRankingsPopup>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  PRankingsPopup& SetSharedData(Ref<Ranks> current, Ref<Ranks> previous, RanksCategory shownCategory,
                                RanksType shownType);
  PRankingsPopup& Update();
  PRankingsPopup& Animate();
  /// Shows it again, bound to the domain cache's lists of the choice shown if a reload has replaced them since.
  PRankingsPopup& Open() override;
  PRankingsPopup& Close() override;
  /// From now on while it is shown: a reload that comes binds it to the lists that the reload has loaded.
  PRankingsPopup& FollowReloads();
  /// Over the next frames while it is shown: loads the sprites of the rows of every list that its tabs show.
  PRankingsPopup& ReadRowsAhead();
  /// Before `Render`: the list's rows are left to `BuildRowAhead`, or to the first showing.
  PRankingsPopup& LeaveRowsForLater();
  /// One more row of the list it was built with, while it has not been shown; false once there is none to build.
  bool BuildRowAhead();
  /// Shows a popup that was built ahead as building it at this tap would have shown it: the previous tops always,
  /// bound to the previous list or to an empty one, and the list in the room beside them.
  PRankingsPopup& ShowFirst();
  bool ShownBefore() const { return shownBefore; }

  const Ref<PRankingsTabs>& Tabs() const { return rankingsTabs; }
  const Ref<PRankingsTop3Previous>& TopPrevious() const { return topPrevious; }

 private:
  void RenderPipeline() override;
  Routine iFollowReloads();
  Routine iReadRowsAhead();

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MButton> close;
  Ref<PRankingsChooser> rankingsChooser;
  Ref<PRankingsTabs> rankingsTabs;
  Ref<PRankingsTop3Previous> topPrevious;
  Ref<Ranks> startingRanks;
  Ref<Ranks> lastWeek;
  RanksCategory category = RanksCategory::PLAYERS;
  RanksType type = RanksType::WEEKLY;
  bool followingReloads = false;
  bool readingAhead = false;
  bool rowsLater = false;
  bool shownBefore = false;
};

class EVENT_RANKINGS_SHOW final : public AMScriptableEvent {
 public:
  EVENT_RANKINGS_SHOW(Ref<PRankings> rankings, RanksCategory category, RanksType type)
      : rankings(std::move(rankings)), category(category), type(type) {}

  static inline Ref<PRankingsPopup> rankingsPopup;
  /// Builds the one popup hidden, bound to the players' weekly lists, without rows, unless it is built or there is
  /// no such list to show: nothing of it is seen before the first tap.
  static void BuildPopupAhead(const Ref<PRankings>& rankings);

 private:
  void ScriptedEvent() override;
  static Ref<PRankingsPopup> MakePopup(const Ref<PRankings>& rankings, Ref<Ranks> current, Ref<Ranks> previous,
                                       RanksCategory category, RanksType type, bool rowsLater);

  Ref<PRankings> rankings;
  RanksCategory category;
  RanksType type;
};

/// The inputs of both refresh commands.
struct RankingsRefresh {
  Ref<PRankingsPopup> popup;
  Ref<PRankingsChooser> rankingsChooser;
  Ref<PRankingsTabs> rankingsTabs;
  Ref<PRankingsTop3Previous> top3Previous;
  RanksCategory category;
  RanksType type;
};

/// A category tab: scrolls to the top, and switches only to another category.
class EVENT_RANKINGS_CATEGORY_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_RANKINGS_CATEGORY_REFRESH(RankingsRefresh inputs) : inputs(std::move(inputs)) {}

 private:
  void ScriptedEvent() override;

  RankingsRefresh inputs;
};

/// A period, or a category from its tab.
class EVENT_RANKINGS_TABS_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_RANKINGS_TABS_REFRESH(RankingsRefresh inputs) : inputs(std::move(inputs)) {}

 private:
  void ScriptedEvent() override;

  RankingsRefresh inputs;
};

namespace rankings_layout {

/// Shows the previous tops above the list, or gives the list their room when there are none.
void PlacePreviousTop(const Ref<PRankingsPopup>& popup, const Ref<PRankingsTabs>& rankingsTabs,
                      const Ref<PRankingsTop3Previous>& top3Previous, RanksCategory category, RanksType type);

}  // namespace rankings_layout
