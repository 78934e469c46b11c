/*
 * Works out a story's level, rewards and lock from the count of finished rounds, without changing
 * the account. Levels and rewards each cycle by the length of their own list, so the two need not
 * keep step.
 */
#include "rules/progress.h"

namespace standin {
namespace {

constexpr int kLapGrowthPerBelt = 10;

}  // namespace

int Progress::LevelIndex() const { return state.rounds % story.levels.size(); }

int Progress::TimesWon(int levelIndex) const {
  // After 7 rounds of 3 levels, level 0 has been won 3 times and the others twice.
  return state.rounds / story.levels.size() + (levelIndex < LevelIndex() ? 1 : 0);
}

std::vector<int> Progress::Opponents(int levelIndex) const {
  std::vector<int> opponents = story.levels.at(levelIndex).opponents;
  for (int& level : opponents) level = std::min(level + TimesWon(levelIndex), kTopOpponentLevel);
  return opponents;
}

Rewards Progress::Laps() const {
  Rewards laps = story.rewards;
  const int count = laps.size();
  for (int index = 0; index < count && index <= state.rounds; ++index) {
    // With 3 rewards after 7 rounds, the first two have grown twice and the third once.
    if (laps[index].Kind() == RewardKind::kCurrency) laps[index].count += (state.rounds - index) / count * LapGrowth();
  }
  return laps;
}

Reward Progress::CurrentReward() const { return Laps().at(state.rounds % story.rewards.size()); }

int Progress::LapGrowth() const { return story.belt * kLapGrowthPerBelt; }

bool Progress::IsFinished() const { return state.locked && LastRest() == kNeverReopens; }

bool Progress::IsLocked() const { return IsFinished() || (state.locked && state.lockedAt + LastRest() >= now); }

int Progress::SecondsLocked() const { return IsLocked() && !IsFinished() ? state.lockedAt + LastRest() - now : 0; }

// The round is counted before its rest begins, so the rest belongs to the level before the current
// one.
int Progress::LastRest() const { return story.levels.at(std::max(0, state.rounds - 1) % story.levels.size()).rest; }

}  // namespace standin
