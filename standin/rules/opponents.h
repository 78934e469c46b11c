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
  OwnedCharacter character;
  std::vector<EquippedMove> moves;
  bool bossRoutine = false;
};

/// The same arguments always give the same opponent. `element` may be empty.
Opponent MakeOpponent(const World& world, const Story& story, const OpponentLevel& level, int progress,
                      const std::string& element);

}  // namespace standin
