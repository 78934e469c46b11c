// Who the player meets in a match.
#pragma once

#include "rules/account.h"

namespace standin {

struct EquippedMove {
  const Move& move;
  int row = 0;
  MoveCopy copy;
};

struct Opponent {
  const OpponentLevel& level;
  OwnedCharacter character;  ///< What it wears decides its strength.
  Outfit look;               ///< What it is seen to wear, with its own belt.
  std::vector<EquippedMove> moves;
  bool bossRoutine = false;
};

/// The place of a match in a pass through the story: the matches of the levels before it, and then its progress.
int RoundOf(const Story& story, const StoryState& state, int progress);

/// The same arguments always give the same opponent. `element` may be empty. Within a story, each `round` up to the
/// number of its possible opponents brings another face and another outfit.
Opponent MakeOpponent(const World& world, const Story& story, const OpponentLevel& level, int progress,
                      const std::string& element, int round);

}  // namespace standin
