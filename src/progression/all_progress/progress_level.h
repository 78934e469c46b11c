// One belt on the all-progress screen, and its parts.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"
#include "progression/all_progress/belt_items.h"

class TournamentInfo;

/// The belt in its colour, with its name and the medals from which it starts.
class PAllProgressBelt final : public AMPrefab<PAllProgressBelt> {
 public:
  using AMPrefab::AMPrefab;

  PAllProgressBelt& SetSharedData(std::string newBelt, int newMedals);
  PAllProgressBelt& SetTapeColor(Color color);

 private:
  void RenderPipeline() override;

  Ref<MImage> belt;
  Ref<MImage> beltTape1;
  Ref<MImage> beltTape2;
  Ref<MText> beltName;
  Ref<MText> medals;
  std::string beltData;
  int medalsData = 0;
};

/// A kind of tournament and how many there are of it. A tap explains the kind.
class PAllProgressStory final : public AMPrefab<PAllProgressStory> {
 public:
  using AMPrefab::AMPrefab;

  PAllProgressStory& SetSharedData(std::string newTypeIcon, int newCount);

 private:
  void RenderPipeline() override;

  Ref<MButton> story;
  Ref<MText> countTxt;
  int count = 0;
  std::string typeIcon;
};

/// The row of the kinds that a belt has.
class PActiveStoriesPreview final : public AMPrefab<PActiveStoriesPreview> {
 public:
  using AMPrefab::AMPrefab;

  PActiveStoriesPreview& SetSharedData(Ref<TournamentInfo> info) { return After(tournaments = std::move(info)); }
  PActiveStoriesPreview& Populate();

 private:
  void RenderPipeline() override;
  void Add(const std::string& typeIcon, int count);

  Ref<MSVContent> storiesHolder;
  std::vector<Ref<PAllProgressStory>> stories;
  Ref<TournamentInfo> tournaments;
};

/// The belt, its kinds of tournament, and a bar that counts its items and opens their popup.
class PAllProgressPreviewLevel final : public AMPrefab<PAllProgressPreviewLevel> {
 public:
  static constexpr float kHeight = 850;

  using AMPrefab::AMPrefab;

  /// `newIndex` is the belt's place, from 0 for white.
  PAllProgressPreviewLevel& SetSharedData(Ref<TournamentInfo> info, BeltItems newItems, int newIndex, int newMedals);
  /// Redraws only the bar.
  PAllProgressPreviewLevel& Update();
  PAllProgressPreviewLevel& CustomizeBelt(Color tapeColor) { return After(progressBelt->SetTapeColor(tapeColor)); }

 private:
  void RenderPipeline() override;

  Ref<MImage> bgHolder;
  Ref<PAllProgressBelt> progressBelt;
  Ref<PActiveStoriesPreview> storiesPreview;
  Ref<MButton> itemsCollectedBar;
  Ref<MText> itemsCollectedBarTxt;

  Ref<TournamentInfo> tournamentInfo;
  BeltItems items;
  std::string belt;
  int medals = 0;
  int itemsCollected = 0;
  int maxItems = 0;
  int index = 0;
};
