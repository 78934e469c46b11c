#include "catalog/stories.h"

#include <ranges>

namespace standin {
namespace {

constexpr int kNormalFinalMedals = 1000;
constexpr int kScoreDifferenceFinalMedals = 2000;

int FirstRoundMedals(const Story& story) { return story.levels.front().opponents.size(); }

/// The medals of one pass over all stories of a kind.
int AllMedals(const Belt& belt, StoryKind kind) {
  int medals = 0;
  for (const Story& story : belt.stories) {
    if (story.Kind() != kind) continue;
    for (const StoryLevel& level : story.levels | std::views::take(story.medalRounds)) medals += level.opponents.size();
  }
  return medals;
}

int FirstStoryMedals(const Belt& belt, StoryKind kind) {
  const auto first = std::ranges::find(belt.stories, kind, &Story::Kind);
  return first == belt.stories.end() ? 0 : FirstRoundMedals(*first);
}

int EarlierSiblingsMedals(const Belt& belt, const Story& story) {
  int medals = 0;
  for (const Story& other : belt.stories) {
    if (other.id == story.id) break;
    if (other.Kind() == story.Kind()) medals += other.IsBoss() ? kBossMedals : FirstRoundMedals(other);
  }
  return medals;
}

}  // namespace

int Belt::MedalsToReveal(const Story& story) const {
  using enum StoryKind;
  if (story.IsEndless()) return 0;
  if (story.IsFinal()) {
    return bottomBorder + (story.Kind() == kNormal ? kNormalFinalMedals : kScoreDifferenceFinalMedals);
  }

  int medals = bottomBorder + EarlierSiblingsMedals(*this, story);
  if (story.Kind() == kTutorial) return medals;
  medals += AllMedals(*this, kTutorial);
  if (story.IsBoss()) {
    return medals + AllMedals(*this, kNormal) + AllMedals(*this, kElement) + AllMedals(*this, kChallenge);
  }
  // The other kinds open in this order, each after the first round of those before it.
  for (const StoryKind earlier : {kNormal, kElement, kGoldenProgress, kChallenge}) {
    if (earlier == story.Kind()) break;
    medals += FirstStoryMedals(*this, earlier);
  }
  return medals;
}

const Story& Belt::LastBoss() const {
  for (const Story& story : stories | std::views::reverse) {
    if (story.IsBoss()) return story;
  }
  throw std::runtime_error("The " + id + " belt has no boss");
}

}  // namespace standin
