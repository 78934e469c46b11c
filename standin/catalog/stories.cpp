#include "catalog/stories.h"

#include <ranges>

namespace standin {
namespace {

constexpr int kNormalFinalMedals = 1000;
constexpr int kScoreDifferenceFinalMedals = 2000;
/// The game's walk over the earlier normal stories ends at this one.
constexpr std::string_view kNormalFinal = "normal_boss_final";

int FirstRoundMedals(const Story& story) { return story.levels.front().opponents.size(); }

std::vector<const Story*> StoriesOf(const Belt& belt, StoryKind kind) {
  std::vector<const Story*> stories;
  for (const Story& story : belt.stories) {
    if (story.Kind() == kind) stories.push_back(&story);
  }
  return stories;
}

/// The medals of one pass over all stories of a kind.
int AllMedals(const Belt& belt, StoryKind kind) {
  int medals = 0;
  for (const Story& story : belt.stories) {
    if (story.Kind() != kind) continue;
    for (const StoryLevel& level : story.levels | std::views::take(story.medalRounds)) medals += level.opponents.size();
  }
  return medals;
}

/// The first round of one pass over all stories of a kind.
int FirstRoundsMedals(const Belt& belt, StoryKind kind) {
  int medals = 0;
  for (const Story* story : StoriesOf(belt, kind)) medals += FirstRoundMedals(*story);
  return medals;
}

/// A final that comes first is passed over when another story follows it.
int FirstStoryMedals(const Belt& belt, StoryKind kind) {
  const std::vector<const Story*> stories = StoriesOf(belt, kind);
  if (stories.empty()) return 0;
  return FirstRoundMedals(*stories.at(stories.front()->IsFinal() && stories.size() > 1 ? 1 : 0));
}

int EarlierSiblingsMedals(const Belt& belt, const Story& story) {
  int medals = 0;
  for (const Story& other : belt.stories) {
    if (other.id == story.id) break;
    if (other.Kind() != story.Kind()) continue;
    if (other.id == kNormalFinal) break;
    medals += other.IsBoss() ? kBossMedals : FirstRoundMedals(other);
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
  // The normal stories open after the first round of each lesson, the later kinds after all the lessons pay.
  if (story.Kind() == kNormal) return medals + FirstRoundsMedals(*this, kTutorial);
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
