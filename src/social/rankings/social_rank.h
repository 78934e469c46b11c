// Rank rows in a plainer style, for the last-week screens and the social windows.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class MSVContent;
class PLoadingCircles;
class Rank;
class Ranks;

class PSocialRank final : public AMPrefab<PSocialRank> {
 public:
  using AMPrefab::AMPrefab;

  PSocialRank& SetSharedData(Ref<Rank> shown);
  /// The place, a dot and the name.
  PSocialRank& SetRank(int number);
  PSocialRank& SetRank(const std::string& number);
  PSocialRank& SetIsCountry(bool value);
  PSocialRank& Lock();
  PSocialRank& BindLoading(Ref<PLoadingCircles> spinner);
  /// Numbers the row by its index, and moves it there among its siblings.
  PSocialRank& Update(int index);

  bool IsLocked() const { return locked; }

 private:
  void RenderPipeline() override;

  Ref<MButton> background;
  Ref<MImage> country;
  Ref<MText> medalCount;
  Ref<MImage> medalIcon;
  Ref<MText> name;
  Ref<Rank> rank;
  bool isCountry = false;
  Ref<PLoadingCircles> loading;
  bool locked = false;
};

/// The rows of one list. An all-time list of players that lacks the player ends with a row of the player's own.
class PSocialRankTab final : public AMPrefab<PSocialRankTab> {
 public:
  using AMPrefab::AMPrefab;

  PSocialRankTab& SetSharedData(Ref<Ranks> shown, bool country, bool weekly, Ref<MImage> hostWindow,
                                Ref<PLoadingCircles> spinner);
  PSocialRankTab& SetHighlightBtn(Ref<MButton> button);
  PSocialRankTab& Populate(bool shouldLock);
  PSocialRankTab& Show();
  PSocialRankTab& Hide();
  void Update();

  const std::vector<Ref<PSocialRank>>& Rows() const { return pRanks; }

 private:
  void RenderPipeline() override;

  bool isCountry = false;
  bool isWeekly = false;
  Ref<MImage> window;
  Ref<PLoadingCircles> loading;
  Ref<MSVContent> content;
  std::vector<Ref<PSocialRank>> pRanks;
  Ref<Ranks> ranks;
  Ref<MButton> highlightBtn;
  Ref<MText> refreshTime;
  Ref<MText> weeklyResetTime;
};
