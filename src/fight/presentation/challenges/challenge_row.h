// One challenge with its check boxes, in the fight and on the end screens.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/view_kit.h"

class ChallengeOnTournament;

/// A box for a tick or a cross. New marks appear one after another, over all boxes.
class PChallengeCheck final : public AMPrefab<PChallengeCheck> {
 public:
  using AMPrefab::AMPrefab;

  /// The next new mark is the first in the queue again.
  static void ResetTimeSinceLastUpdated() { timeSinceLastScaled = kFirstDelay; }

  PChallengeCheck& SetSharedData(bool completed);
  PChallengeCheck& UpdateCheck();
  PChallengeCheck& UpdateX();
  /// Both empty the box.
  PChallengeCheck& UpdateNeutral();
  PChallengeCheck& Reset();
  /// Makes the mark a cross, whether it is shown or not.
  PChallengeCheck& SetXCheck();

 private:
  static constexpr float kFirstDelay = 0.4f;

  void RenderPipeline() override;
  PChallengeCheck& ShowMark(const char* sprite);
  PChallengeCheck& HideMark(const char* sprite);
  Routine iShowMark();

  static inline float timeSinceLastScaled = kFirstDelay;

  Ref<MImage> checkHolder;
  Ref<MImage> check;
  bool isCompleted = false;
  /// Whether the mark is shown, or about to be.
  bool scaled = false;
};

class PChallenges final : public AMPrefab<PChallenges> {
 public:
  using AMPrefab::AMPrefab;

  PChallenges& SetSharedData(Ref<ChallengeOnTournament> challenge);
  /// Makes the boxes. Like `Reset`, it starts the challenge's count afresh.
  PChallenges& Populate();
  PChallenges& Reset();

  /// That many crosses, or ticks.
  PChallenges& UpdateFullRecieve(int border);
  PChallenges& UpdateFullPerfect(int border);
  /// A tick for each point of the player's lead, or a cross for each of the opponent's.
  PChallenges& UpdateScoreDifference(int lastScoreL, int lastScoreR);
  /// The final judgement, which marks every box.
  PChallenges& UpdateAll(bool won, int perfectBlocks, int recievedHits, const std::map<std::string, int>& hitsWith);

  PChallenges& SetHeaderPosition(float x, float y);
  PChallenges& SetTitleFont(FontID font);
  PChallenges& SetTitleAllignement(Anchor anchor);
  PChallenges& SetFontSize(int size);
  PChallenges& SetColumnCount(int columnSize);
  PChallenges& SetGridAlignment(Anchor anchor);
  PChallenges& SetGridPosition(float x, float y);
  PChallenges& SetGridPadding(float left, float top);
  /// Of the boxes only.
  PChallenges& SetScale(float x);

 private:
  using Mark = PChallengeCheck& (PChallengeCheck::*)();

  void RenderPipeline() override;
  /// Gives the boxes below `border` one mark, and the others another.
  PChallenges& MarkBoxes(int border, Mark below, Mark others);

  Ref<MText> title;
  Ref<MSVContent> grid;
  std::vector<Ref<PChallengeCheck>> checks;
  Ref<ChallengeOnTournament> challenges;
};
