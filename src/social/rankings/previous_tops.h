// The previous week's or season's ranking: its first three in the rankings popup, and the whole list behind them.
#pragma once

#include <vector>

#include "framework/view_kit.h"
#include "social/model/rank.h"

// Declares the panel, the full popup and the event that joins them. Both views store data in
// `SetSharedData` and draw it in `RenderPipeline` or `Update`, so the data must be set before the
// first rendering, and a later change needs both calls.
class PBlocker;
class PRankingsTabs;

/// A tap opens the whole list.
class PRankingsTop3Previous final : public AMPrefab<PRankingsTop3Previous>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  /// A missing list counts as an empty one.
  PRankingsTop3Previous& SetSharedData(Ref<Ranks> shown, RanksCategory shownCategory, RanksType shownType);
  PRankingsTop3Previous& Update();
  // Call it after rendering, when `bg` exists, and after `SetSharedData`, whose list the command
  // takes along.
  PRankingsTop3Previous& SetShowMoreEvent(Ref<IMStaticPopup> toHide);
  PRankingsTop3Previous& Open() override { return Show(); }
  PRankingsTop3Previous& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<MButton> bg;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> playerOne;
  Ref<MText> medalCountOne;
  Ref<MText> playerTwo;
  Ref<MText> medalCountTwo;
  Ref<MText> playerThree;
  Ref<MText> medalCountThree;
  Ref<Ranks> ranks;
  // The three places are read from `ranks` in `SetSharedData` and are null until then.
  Ref<Rank> first;
  Ref<Rank> second;
  Ref<Rank> third;
  RanksCategory category = RanksCategory::PLAYERS;
  RanksType type = RanksType::WEEKLY;
};

class PRankingsTopPrevious final : public AMPrefab<PRankingsTopPrevious>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  /// A title longer than this sits a little lower.
  static constexpr int kLongTitle = 23;

  PRankingsTopPrevious& SetSharedData(Ref<Ranks> shown, RanksCategory shownCategory, RanksType shownType);
  PRankingsTopPrevious& Update();
  PRankingsTopPrevious& SetCloseEvent(Ref<IMStaticPopup> toShow);
  PRankingsTopPrevious& Open() override { return Show(); }
  PRankingsTopPrevious& Close() override { return Hide(); }
  const Ref<PRankingsTabs>& Tabs() const { return rankingsTabs; }

 private:
  void RenderPipeline() override;
  // Shared by `RenderPipeline` and `Update`, so a reused popup is arranged by the same rules as a
  // new one.
  void Layout();

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MCanvas> scaledCanvas;
  Ref<MText> title;
  Ref<MButton> back;
  Ref<MText> rewards;
  // One badge for each rewarded place, with place 1 at index 0.
  std::vector<Ref<MImage>> rewardBtns;
  Ref<PRankingsTabs> rankingsTabs;
  Ref<Ranks> ranks;
  RanksCategory category = RanksCategory::PLAYERS;
  RanksType type = RanksType::WEEKLY;
};

class EVENT_SHOW_TOP_PREVIOUS final : public AMScriptableEvent {
 public:
  EVENT_SHOW_TOP_PREVIOUS(Ref<IMStaticPopup> popup, Ref<Ranks> ranks, RanksCategory category, RanksType type)
      : popup(std::move(popup)), ranks(std::move(ranks)), category(category), type(type) {}

  // One popup serves all events of this type. It is empty until the first opening.
  static inline Ref<PRankingsTopPrevious> topPrevious;

 private:
  void ScriptedEvent() override;

  // Hidden when the event runs, and then handed to `SetCloseEvent` as the popup to return to.
  Ref<IMStaticPopup> popup;
  Ref<Ranks> ranks;
  RanksCategory category;
  RanksType type;
};
