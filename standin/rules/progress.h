// Where a player stands in a story. The game steps these values on after each round; here they follow from the count.
#pragma once

#include "rules/account.h"

namespace standin {

class Progress {
 public:
  Progress(const Story& story, const StoryState& state, Time now) : story(story), state(state), now(now) {}

  /// The level to be played next.
  int LevelIndex() const;
  int TimesWon(int levelIndex) const;
  /// Each win of a level raises its opponents by one.
  std::vector<int> Opponents(int levelIndex) const;

  /// The story's rewards in turn; a currency grows each time that it comes round again.
  Rewards Laps() const;
  Reward CurrentReward() const;
  int LapGrowth() const;

  bool IsFinished() const;
  /// A closure that has just run out still shows as locked, although the story can be played.
  bool IsLocked() const;
  int SecondsLocked() const;

 private:
  int LastRest() const;

  const Story& story;
  StoryState state;
  Time now;
};

}  // namespace standin
